#pragma once

#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendError.h"
#include "platform/base/Resettable.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// The device's one backend account. Its state is shared by the whole process.
class Account : public Component {
public:
    // Set once a login answer arrives, and never cleared.
    static inline Resettable<bool> isLoggedIn;
    static inline Resettable<std::string> playerID;
    static inline Resettable<Event<>> LoggedIn;

    // Runs the backend's A/B function for one key of the title data.
    static void GetABTestingData(const std::string& titleKey, Handler<const FunctionAnswer&> success,
                                 Handler<const BackendError&> failure);
};
