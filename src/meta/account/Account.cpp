/*
 * Asks the backend to run its A/B test function for one title key and passes the caller's two
 * handlers on with the request. It keeps no answer itself, so whatever comes back reaches the
 * caller through those handlers alone.
 */
#include "meta/account/Account.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

void Account::GetABTestingData(const std::string& titleKey, Handler<const FunctionAnswer&> success,
                               Handler<const BackendError&> failure) {
    LogInfo("Called the ab testing data merthod");
    // The tests were written against this revision of the functions, not the latest.
    constexpr int abTestingRevision = 80;
    // Both handlers are moved into the call and must not be used here afterwards.
    Engine::Get<BackendClient>().Send(BackendCall::RunFunction{.function = "GetTitleDataAB",
                                                               .argument = Json(Json::Object{{"TitleKey", titleKey}}),
                                                               .recordsEvent = true,
                                                               .revision = abTestingRevision},
                                      std::move(success), std::move(failure));
}
