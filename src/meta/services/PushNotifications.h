#pragma once

#include "platform/scene/Component.h"

// Push registration by hand, for either platform. Messaging does it for the running game.
class PushNotifications : public Component {
public:
    bool isIOS = false;
    bool tokenSent = false;
    bool notificationsEnabled = false;

    void OnWake() override;

    void VerifyNotificationsEnabled();
    void RegisterForBackendAndroidPush(const std::string& token) const;
    void RegisterForBackendIOSPush(const std::string& token) const;
    void HandleLocalIOSNotification() {}

private:
    void OnLoggedIn() {}
};
