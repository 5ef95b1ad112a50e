/*
 * Registers a push token with the backend for whichever platform the caller names. The Android and
 * iOS methods differ only in platform and log text and share Register for the request. The token
 * comes from the caller and is not stored here.
 */
#include "meta/services/PushNotifications.h"

#include "meta/account/Account.h"
#include "meta/account/BackendExt.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

namespace {

void LogRegistrationError(const BackendError& error) {
    LogWarning("[[\n Error: {} Error Details: {} Http Code: {}\n]]", EnumName(error.code),
               BackendExt::GetFormattedError(error), error.httpCode);
}

// Sends nothing and logs nothing when there is no backend client. Otherwise the outcome is only
// logged, so callers get no result back.
void Register(const PushNotifications& owner, PushPlatform platform, const std::string& token,
              std::string_view successLine) {
    auto* backend = Engine::Find<BackendClient>();
    if (!backend)
        return;
    // The success line is copied into a string because the callback can run after this function
    // has returned, when a view might no longer point at live text.
    backend->Send(BackendCall::RegisterForPush{.platform = platform, .deviceToken = token},
                  {&owner, [line = std::string(successLine)] { LogInfo("{}", line); }},
                  {&owner, &LogRegistrationError});
}

} // namespace

void PushNotifications::OnWake() {
    Event<>& loggedInEvent = Account::LoggedIn;
    loggedInEvent.Add(this, &PushNotifications::OnLoggedIn);
}

void PushNotifications::VerifyNotificationsEnabled() {
    // Makes repeated calls harmless: only the first one logs and sets the flag.
    if (notificationsEnabled)
        return;
    LogInfo("[[ Registering for remote notifications ]]");
    notificationsEnabled = true;
}

void PushNotifications::RegisterForBackendAndroidPush(const std::string& token) const {
    Register(*this, PushPlatform::Android, token, "[[ Platform: Android | Success: Push Registration Successful ]]");
}

void PushNotifications::RegisterForBackendIOSPush(const std::string& token) const {
    LogInfo("Registering for iOS push with the backend");
    Register(*this, PushPlatform::Ios, token, "[[ Platform: IOS | Success: Push Registration Successful ]]");
}
