/*
 * Runs the backend function GetCatalogue and passes the items it returns to Generate; a failed
 * call goes to OnError, which logs it.
 */
#include "meta/progress/BackendInventoryGenerator.h"

#include "platform/base/Log.h"
#include "platform/data/JsonMapping.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

namespace Qeld::BackendInventoryGenerator {

void Run() {
    Engine::Get<BackendClient>().Send(
        BackendCall::RunFunction{.function = "GetCatalogue"},
        [](const FunctionAnswer& answer) {
            // A script that failed still arrives as an answer and not through OnError, so it is
            // told apart here before the result is read.
            if (answer.scriptError)
                LogWarning("The catalogue was refused: {}", *answer.scriptError);
            else
                Generate(FromJson<std::vector<CatalogueItem>>(answer.result));
        },
        &OnError);
}

void Generate(const std::vector<CatalogueItem>&) {}

void OnError(const BackendError& error) {
    LogWarning("{}", error.Report());
}

} // namespace Qeld::BackendInventoryGenerator
