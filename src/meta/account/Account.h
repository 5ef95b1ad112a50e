#pragma once

#include "platform/base/Resettable.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

#include <string>

// The player's backend account. Its state is shared by the whole process: logged out from the start, logged in from
// the first successful answer.
class Account : public Component {
public:
    static inline Resettable<bool> isLoggedIn;
    static inline Resettable<std::string> playerID;
    // Raised at each login answer.
    static inline Resettable<Event<>> LoggedIn;
};
