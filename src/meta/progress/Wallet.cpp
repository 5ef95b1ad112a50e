/*
 * Asks the backend for the player's inventory, copies the known currencies into the reactive map,
 * and then reports the outcome to observers.
 */
#include "meta/progress/Wallet.h"

#include "meta/progress/BackendIds.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

namespace Qeld {

void Wallet::FetchBackendWallet() {
    Engine::Get<BackendClient>().Send(BackendCall::ReadInventory{}, {this, &Wallet::OnInventory},
                                      {this, &Wallet::OnError});
}

void Wallet::OnInventory(const InventoryAnswer& answer) {
    for (const auto& [codeText, amount] : answer.currencies)
        if (const auto code = ParseBackendId<BackendCurrency::CurrencyCode>(codeText))
            Currencies.Set(BackendCurrency::GetCurrencyName(*code), amount);
    // Comes after the loop, so that an observer finds the amounts already set.
    fetched.Signal({});
}

void Wallet::OnError(const BackendError& error) {
    fetched.Fail(error.Report());
}

} // namespace Qeld
