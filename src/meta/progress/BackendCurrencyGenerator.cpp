/*
 * Sends a ReadInventory call and passes the currency amounts of its answer to Generate; a call
 * that fails goes to OnError, which logs it as a warning.
 */
#include "meta/progress/BackendCurrencyGenerator.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

namespace Qeld::BackendCurrencyGenerator {

void Run() {
    Engine::Get<BackendClient>().Send(
        BackendCall::ReadInventory{}, [](const InventoryAnswer& answer) { Generate(answer.currencies); }, &OnError);
}

void Generate(const CurrencyAmounts&) {}

void OnError(const BackendError& error) {
    LogWarning("{}", error.Report());
}

} // namespace Qeld::BackendCurrencyGenerator
