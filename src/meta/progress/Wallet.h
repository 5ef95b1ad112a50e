#pragma once

#include "core/functional/Unit.h"
#include "meta/progress/BackendCurrency.h"
#include "meta/progress/BackendStream.h"
#include "platform/events/ReactiveMap.h"
#include "platform/scene/Component.h"

struct BackendError;
struct InventoryAnswer;

namespace Qeld {

// The player's virtual currencies, as the backend last told them. Nothing in the game fetches them yet.
class Wallet : public Component {
public:
    ReactiveMap<BackendCurrency::CurrencyName, int32_t> Currencies;

    // One outcome for each fetch.
    Observable<BackendOutcome<Unit>> ObserveFetchInventory() { return fetched.Observe(); }

    // Throws std::out_of_range for a currency that no fetch has brought.
    int32_t GetCurrency(BackendCurrency::CurrencyName name) const { return Currencies.At(name); }

    // Reads the amounts from the player's inventory. A currency that the game does not know is skipped.
    void FetchBackendWallet();

private:
    void OnInventory(const InventoryAnswer& answer);
    void OnError(const BackendError& error);

    BackendStream<Unit> fetched;
};

} // namespace Qeld
