#include "meta/account/Account.h"

#include "core/io/DeviceIDManager.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"
#include "platform/services/SupportService.h"

namespace {

// The revision of the server-side functions that the ads test was written against.
constexpr int abTestingRevision = 80;

BackendCall::LogIn DeviceLogin() {
    const Device& device = Engine::Get<Device>();
    BackendCall::LogIn call{.identifier = DeviceIDManager::GetDeviceID(),
                            .createsAccount = true,
                            .wantsUserData = true,
                            .wantsInventory = true,
                            .wantsTitleData = true};
    switch (device.RunsOn()) {
    case Platform::IPhone:
        call.kind = LoginKind::IosDevice;
        call.deviceModel = device.Model();
        break;
    case Platform::Android:
        call.kind = LoginKind::AndroidDevice;
        call.deviceModel = device.Model(); // As the device's name.
        break;
    case Platform::Editor:
        call.kind = LoginKind::CustomId;
        break;
    }
    return call;
}

} // namespace

void Account::LoginWithDeviceId(Handler<const LoginAnswer&> success, Handler<const BackendError&> failure) {
    const BackendCall::LogIn call = DeviceLogin();
    LogInfo("<color=yellow> Created callback</color>");
    // The account's own state follows every answer, even when the one who asked has ended since.
    Engine::Get<BackendClient>().Send(
        call, [success = std::move(success)](const LoginAnswer& answer) { OnLoginAnswer(answer, success); },
        std::move(failure));
    if (call.kind == LoginKind::CustomId)
        LogInfo("<color=yellow> In Editor</color>");
}

void Account::OnLoginAnswer(const LoginAnswer& answer, const Handler<const LoginAnswer&>& success) {
    isLoggedIn = true;
    playerID = answer.playerId;
    LoggedIn->Invoke(); // Each subscriber on its own: one that fails keeps none of the others from hearing.
    success(answer);
    TitleDataRecieved->Invoke(answer.titleData);
    LogInfo("<color=yellow> Login Callback called</color>");
}

void Account::GetABTestingData(const std::string& titleKey, Handler<const FunctionAnswer&> success,
                               Handler<const BackendError&> failure) {
    LogInfo("Called the ab testing data merthod");
    Engine::Get<BackendClient>().Send(BackendCall::RunFunction{.function = "GetTitleDataAB",
                                                               .argument = Json::Object{{"TitleKey", titleKey}},
                                                               .recordsEvent = true,
                                                               .revision = abTestingRevision},
                                      std::move(success), std::move(failure));
}

void Account::UpdateUserDisplayName(const std::string& name, Handler<const DisplayNameAnswer&> success,
                                    Handler<const BackendError&> failure) const {
    Engine::Get<BackendClient>().Send(BackendCall::SetDisplayName{.displayName = name}, std::move(success),
                                      std::move(failure));
}

void Account::OnQuit() {
    if (auto* support = Engine::Find<SupportService>())
        support->LogOut();
}
