/*
 * Brings a push token and a login together and sends the token to the backend once both exist.
 * OnStart asks the push service to check its dependencies and listens for logins. Only an
 * available service gets the token and message callbacks. Token and login can come in either
 * order, since both handlers end in RegisterToken.
 */
#include "meta/services/Messaging.h"

#include "meta/account/Account.h"
#include "meta/account/BackendExt.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

void Messaging::OnStart() {
    // The flag is static, so one instance does the start for all: a later one returns here and
    // does not listen for logins either.
    if (registered)
        return;
    registered = true;
    if (auto* push = Engine::Find<PushService>())
        push->CheckDependencies({this, &Messaging::OnDependenciesChecked});
    else
        LogWarning("Push messaging is missing on this device");
    Event<>& loggedInEvent = Account::LoggedIn;
    loggedInEvent.Add(this, &Messaging::OnLoggedIn);
}

void Messaging::OnDependenciesChecked(PushAvailability status) {
    // Any other status leaves the callbacks unattached, so pushToken stays empty and a login sends
    // nothing.
    if (status != PushAvailability::Available) {
        LogError("Push messaging cannot start: {}", EnumName(status));
        return;
    }
    LogInfo("Registering the push messaging callbacks");
    auto& push = Engine::Get<PushService>();
    push.tokenReceived.Add(this, &Messaging::OnTokenReceived);
    push.messageReceived.Add(this, &Messaging::OnMessageReceived);
}

void Messaging::OnLoggedIn() {
    loggedIn = true;
    RegisterToken();
}

void Messaging::OnTokenReceived(const std::string& token) {
    // The token addresses this device, so the log only says that one came.
    LogInfo("Received a push registration token");
    // A later token replaces the stored one and, after a login, is sent straight away.
    pushToken = token;
    RegisterToken();
}

void Messaging::OnMessageReceived(const PushMessage& message) {
    LogInfo("Received a push message from {}", message.sender);
}

Routine Messaging::WaitForToken() {
    co_return;
}

void Messaging::RegisterToken() const {
    // The first of the two events stops here and the second gets through. A token before login
    // waits in pushToken, and a login before the token waits in loggedIn.
    if (pushToken.empty() || !loggedIn)
        return;
    auto* backend = Engine::Find<BackendClient>();
    if (!backend)
        return;
    LogInfo("Sending the push token to the backend");
    backend->Send(BackendCall::RegisterForPush{.platform = PushPlatform::Android,
                                               .deviceToken = pushToken,
                                               .sendsConfirmation = true,
                                               .confirmationMessage = "Push notifications registered successfully"},
                  {this, [] { LogInfo("Android push registration succeeded"); }},
                  {this, [](const BackendError& error) { LogWarning("{}", BackendExt::GetFormattedError(error)); }});
}
