#pragma once

#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"
#include "platform/services/PushService.h"

// Starts the push service, and registers its token with the backend as soon as there is both a token and a login.
class Messaging : public Component {
public:
    std::string pushToken;
    bool loggedIn = false;
    static inline Resettable<bool> registered; // The push service was started.

    void OnStart() override;

    void OnLoggedIn();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    Routine WaitForToken();

private:
    void OnDependenciesChecked(PushAvailability status);
    void RegisterToken() const;
};
