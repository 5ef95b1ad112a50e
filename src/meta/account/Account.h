#pragma once

#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendError.h"
#include "platform/base/Resettable.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// The player's one backend account, keyed by this device's identifier and made by the first login. A service on
// "Services"; what it learns is shared by the whole process, which stays logged in from its first successful login.
//
// The game logs in through BackendLogin, which merges the answer into the progress whatever becomes of the menu that
// asked.
class Account : public Component {
public:
    static inline Resettable<bool> isLoggedIn;
    static inline Resettable<std::string> playerID; // Empty until a login has been answered.
    // True once a login's answer has been merged into the progress. Until then nothing pushes the progress, which may
    // be a fresh install's and would overwrite the backend's copy.
    static inline Resettable<bool> hasMergedProgress;

    // Raised at each login answer, before the caller's success handler.
    static inline Resettable<Event<>> LoggedIn;
    // Raised with the title data of each login answer, after the caller's success handler.
    static inline Resettable<Event<const TextMap&>> TitleDataRecieved;

    // Opens this device's account, making it when it is new, with the user data, inventory and title data in the
    // answer. Every call sends a login, even while another is under way; a failed one is not tried again.
    static void LoginWithDeviceId(Handler<const LoginAnswer&> success, Handler<const BackendError&> failure);
    // Has the backend record the call as a player event, and run the revision of its functions that the test used.
    static void GetABTestingData(const std::string& titleKey, Handler<const FunctionAnswer&> success,
                                 Handler<const BackendError&> failure);
    void UpdateUserDisplayName(const std::string& name, Handler<const DisplayNameAnswer&> success,
                               Handler<const BackendError&> failure) const;

    // Logs the player out of customer support.
    void OnQuit() override;

private:
    static void OnLoginAnswer(const LoginAnswer& answer, const Handler<const LoginAnswer&>& success);
};
