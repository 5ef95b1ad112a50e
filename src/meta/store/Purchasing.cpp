/*
 * Sells the products of the product table and grants them to the player. InitializePurchasing
 * offers the table to the store, which hands back the controller that purchases need. A click
 * starts a purchase, and the store answers through ProcessPurchase or OnPurchaseFailed. Purchases
 * and restores both end in GrantItems, which updates the inventory on the device and asks the
 * backend to grant only what was not bought. The flags isPurchasing and isRestoringPurchases tell
 * ProcessPurchase why the store is calling.
 */
#include "meta/store/Purchasing.h"

#include "core/settings/Prefs.h"
#include "meta/account/Account.h"
#include "meta/progress/Progress.h"
#include "meta/services/Analytics.h"
#include "meta/store/CatalogID.h"
#include "platform/base/Log.h"
#include "platform/data/DataFile.h"
#include "platform/device/Settings.h"
#include "platform/scene/Engine.h"
#include "platform/services/AttributionService.h"
#include "platform/services/BackendClient.h"

#include <cmath>

namespace {

// data/products.json, which the backend's catalogue is read from as well.
struct ProductTable {
    std::vector<Purchasing::ItemInfo> products;

    // Skin items and achievements name products by CatalogID, so the rows must follow it.
    void Check(const JsonPlace& place) const {
        const auto& ids = enumerators<CatalogID>;
        // None has no row, hence the one extra: 29 enumerators call for 28 products. The count
        // comes before the loop because the loop indexes the enumerators by row + 1.
        place.Require(products.size() + 1 == ids.size(), "products", fmt::format("{} products", ids.size() - 1));
        for (size_t row = 0; row < products.size(); ++row) {
            // Row index 0 is compared with enumerator 1, the first after None. The message counts
            // rows from 1.
            place.Require(products[row].id == ProductId(ids[row + 1].value), "products",
                          fmt::format("\"{}\" in row {}", ProductId(ids[row + 1].value), row + 1));
            place.Require(products[row].price > 0, "products", "prices in cents above 0");
        }
    }
};
DESCRIBE_FIELDS(ProductTable, products)

bool Owns(const std::string& id) {
    return std::ranges::find(*Progress::InventoryIds, id) != Progress::InventoryIds->end();
}

} // namespace

std::vector<Purchasing::ItemInfo> Purchasing::LoadProductTable() {
    return LoadDataFile<ProductTable>("products.json").products;
}

void Purchasing::OnStart() {
    restoredItems.clear();
    SetPrices();
}

void Purchasing::SetPrices() {
    // Overwrites the price of an id already in the catalogue, so running it again is harmless.
    for (const ItemInfo& item : itemInfos)
        priceCatalog[item.id] = item.price;
}

void Purchasing::InitializePurchasing() {
    // Keeps a store that is already running from being initialized a second time.
    if (IsInitialized())
        return;
    auto* store = Engine::Find<StoreService>();
    if (!store) {
        LogWarning("IAP Initialization Failed: the game has no store");
        return;
    }
    std::vector<ProductOffer> offers;
    // Both stores know a product by the same id as the table, which lets ProcessPurchase grant
    // product->id without translating it.
    for (const ItemInfo& item : itemInfos)
        offers.push_back({.id = item.id,
                          .idsByStore = {{StoreService::iphoneStore, item.id}, {StoreService::androidStore, item.id}},
                          .priceCents = item.price});
    store->Initialize(offers, {.initializeFailed = {this, &Purchasing::OnInitializeFailed},
                               .purchased = {this, &Purchasing::ProcessPurchase},
                               .purchaseFailed = {this, &Purchasing::OnPurchaseFailed},
                               .initialized = {this, &Purchasing::OnInitialized}});
    LogInfo("IAP Initialized");
}

// The controller serves purchases and the Android restore, the extensions the iOS restore. Both
// are kept as pointers to objects that the store owns.
void Purchasing::OnInitialized(StoreController& readyController, StoreExtensions& readyExtensions) {
    controller = &readyController;
    extensions = &readyExtensions;
}

void Purchasing::OnInitializeFailed(StoreStartFailure reason) {
    LogWarning("IAP Initialization Failed");
}

void Purchasing::OnPurchaseClicked(const std::string& productId) {
    LogInfo("trying to purchase (Purchasing)");
    if (!IsInitialized()) {
        LogInfo("Purchase Failed. Store not initialized.");
        return;
    }
    const StoreProduct* product = controller->FindProduct(productId);
    // Both flags must be set before BeginPurchase, or ProcessPurchase would take the answer for a
    // restore or for a call nobody asked for.
    isPurchasing = true;
    isRestoringPurchases = false;
    if (!product) {
        LogInfo("Purchase Failed. The product '{}' was either not found or is not available for purchasing.",
                productId);
        return;
    }
    LogInfo("Purchasing product asynchronously: '{}'", productId);
    controller->BeginPurchase(*product);
}

void Purchasing::ProcessPurchase(const StoreProduct* product) {
    LogInfo("Process Purchase Called");
    // The restore is tested first, so a replayed product is only collected here, and
    // RestoreByReplay grants the whole list at the end.
    if (isRestoringPurchases) {
        LogInfo("We are in the process of restoring purchases");
        if (product)
            restoredItems.push_back(product->id);
    } else if (!isPurchasing) {
        // Granted by the next restore instead.
        LogInfo("We're likely getting called without the user's permission");
    } else if (!IsInitialized()) {
        LogInfo("Purchasing is not initialized, oddly enough");
    } else if (!product) {
        LogWarning("Attempted to process purchase with unknown product. Ignoring");
    } else if (product->receipt.empty()) {
        LogWarning("Attempted to process purchase with no receipt: ignoring");
    } else {
        LogInfo("Is product null? {}", product->id);
        // The false marks a real purchase, which GrantItems keeps on the device without calling
        // the backend.
        GrantItem(product->id, false);
        // Purchases made on other platforms, such as a desktop build, are granted but not tracked.
        if (const Platform platform = Engine::Get<Device>().RunsOn();
            platform == Platform::IPhone || platform == Platform::Android)
            TrackPurchase(*product, platform);
    }
}

void Purchasing::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    // Listeners receive the store's own id for the product, which need not be the id used in the
    // table.
    PurchaseFailed.Invoke(product.storeSpecificId, reason);
    Analytics::Purchases::PurchaseFailed(EnumName(reason));
    LogInfo("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
            EnumName(reason));
}

void Purchasing::GrantItem(const std::string& productId, bool isANonPurchase, const Action& success,
                           const Action& failure, const std::optional<std::string>& achievementName) {
    GrantItems({productId}, isANonPurchase, success, failure, achievementName);
}

void Purchasing::GrantItems(const std::vector<std::string>& ids, bool isANonPurchase, const Action& success,
                            const Action& failure, const std::optional<std::string>& achievementName) {
    LogInfo("IDS {}", ids.size());
    // Runs before the filtering below, so an empty list, or one whose items are all owned, still
    // reports success. RestoreFromReceipts relies on this when it finds nothing to restore.
    success();

    std::vector<std::string> remaining;
    for (const std::string& id : ids) {
        LogInfo("{}", id);
        // Drops owned items and repeats while keeping the order: for a, b, a with b already owned,
        // only a remains.
        if (!Owns(id) && std::ranges::find(remaining, id) == remaining.end())
            remaining.push_back(id);
    }
    for (const std::string& id : remaining)
        LogInfo("ATTEMPTING TO GRANT {}", id);
    LogInfo("Length of Owned {}", remaining.size());
    if (remaining.empty())
        return;

    for (const std::string& id : remaining) {
        Progress::AddInventoryItem(id);
        LogInfo("GOING TO GRANT {}", id);
    }
    // Raised once for the whole batch and after the items are in the inventory, so a listener that
    // looks there finds all of them.
    PurchaseGranted.Invoke();

    LogInfo("Asking the backend to grant {} items, isANonPurchase {}", remaining.size(), isANonPurchase);
    // A bought product stays on the device: the store's receipt, not the backend, is its proof.
    if (!isANonPurchase || !Account::isLoggedIn)
        return;
    // The first id is copied because `remaining` is gone by the time the backend answers. An
    // achievement that grants several items is reported with that one only.
    const Action confirmed(this, [success, achievementName, first = remaining.front()] {
        success();
        if (achievementName)
            Analytics::Achievements::Unlocked(*achievementName, first, Prefs::GetInt("TotalMatches"));
    });
    GrantOnBackend(remaining, confirmed, failure);
}

// Exactly one of the two actions follows an answer or an error. With no backend client neither
// runs.
void Purchasing::GrantOnBackend(const std::vector<std::string>& ids, const Action& confirmed, const Action& failure) {
    auto* backend = Engine::Find<BackendClient>();
    if (!backend)
        return;
    // Shared by both ways of failing. It holds a copy of `failure`, as the reference would not
    // outlast this call. No store product is involved, so listeners get the placeholder "Null" as
    // the id.
    const auto refused = [this, failure] {
        failure();
        PurchaseFailed.Invoke("Null", PurchaseFailureReason::Unknown);
    };
    backend->Send(BackendCall::RunFunction{.function = "GrantPurchasedItem", .argument = ToJson(ids)},
                  {this,
                   [confirmed, refused](const FunctionAnswer& answer) {
                       // The request can arrive and the function still fail on the server, so an
                       // answer alone does not prove the grant.
                       if (answer.scriptError) {
                           LogWarning("Server Function Error: {}", *answer.scriptError);
                           refused();
                           return;
                       }
                       LogInfo("Item succesfully granted");
                       confirmed();
                   }},
                  {this, [refused](const BackendError& error) {
                       refused();
                       LogWarning("Error Message: {} Http Status Code: {}", error.message, error.httpCode);
                   }});
}

// The actions are taken by value because the routine suspends at once, and the caller's originals
// may be gone when it resumes.
Routine Purchasing::RestorePurchases(Action success, Action failure) {
    co_await NextFrame();
    isRestoringPurchases = true;
    // Drops what an earlier restore collected, so that it is not granted again with this one.
    restoredItems.clear();
    switch (Engine::Get<Device>().RunsOn()) {
    case Platform::Android:
        RestoreFromReceipts(success, failure);
        break;
    case Platform::IPhone:
        RestoreByReplay(success, failure);
        break;
    default:
        // Nothing to restore, which is a success: the loading dialog waits for one of the two.
        isRestoringPurchases = false;
        success();
        break;
    }
}

// Needs no reply from the store: the controller's products already carry their receipts, so the
// restore is finished when this returns and the flag can be cleared at the end. Without a
// controller the list is simply empty.
void Purchasing::RestoreFromReceipts(const Action& success, const Action& failure) {
    LogInfo("[[Trying to restore on Android]]");
    std::vector<std::string> ids;
    if (controller)
        for (const StoreProduct& product : controller->Products())
            if (!Owns(product.id) && !product.receipt.empty())
                ids.push_back(product.id);
    // Passes true although the items were once bought, so the backend is asked to grant them as
    // well when the player is logged in.
    GrantItems(ids, true, success, failure);
    isRestoringPurchases = false;
}

void Purchasing::RestoreByReplay(const Action& success, const Action& failure) {
    LogInfo("<<<<<<[[Trying to restore on IOS]]>>>>>>>>");
    // Without extensions no callback would come to clear the flag, so it is cleared here before
    // the failure is reported.
    if (!extensions) {
        isRestoringPurchases = false;
        failure();
        return;
    }
    // The flag has to stay set until this callback runs, because ProcessPurchase adds to
    // restoredItems only while it is set.
    extensions->RestoreTransactions({this, [this, success, failure](bool restored) {
                                         if (restored) {
                                             // Called without actions, so that the caller's
                                             // success is reported below, after the items are in
                                             // the inventory.
                                             GrantItems(restoredItems, true);
                                             LogInfo("<<<<<<[[Successfully performed restore on IOS]]>>>>>>>> Size of "
                                                     "restoredItems {}",
                                                     restoredItems.size());
                                             success();
                                         } else {
                                             LogInfo("<<<<<<[[Failed to restore on IOS]]>>>>>>>>");
                                             failure();
                                         }
                                         isRestoringPurchases = false;
                                     }});
}

void Purchasing::TrackPurchase(const StoreProduct& product, Platform platform) const {
    const auto row = std::ranges::find(itemInfos, product.id, &ItemInfo::id);
    // Turns the table's cents into dollars: 199 becomes 1.99. An id missing from the table counts
    // as 0 instead of stopping the tracking.
    const double price = row == itemInfos.end() ? 0 : std::round(row->price) / 100;
    if (Analytics::CanLog)
        if (auto* attribution = Engine::Find<AttributionService>())
            attribution->Track({.token = Engine::Get<Settings>().Get("attributionPurchaseToken"),
                                .revenue = price,
                                .currency = "USD",
                                .transactionId = product.receipt,
                                .partnerParameters = {{"backend_id", std::string(Account::playerID)}}});
    // Outside the CanLog check, so this event is raised even when attribution is skipped.
    Analytics::Purchases::PurchaseSuccess(product.id);
}

// Clears the store's transaction log only. The inventory and restoredItems are left alone.
void Purchasing::ClearTransactions() {
    if (auto* store = Engine::Find<StoreService>())
        store->ClearTransactionLog();
}

void Purchasing::Initialize(StoreListener storeCallback) {
    // Only keeps the listener. Starting the store is the work of InitializePurchasing.
    callback = std::move(storeCallback);
    LogInfo("init storecallback");
}

void Purchasing::RetrieveProducts(const std::vector<ProductOffer>& products) {
    LogInfo("Retrieving products");
    for (const ProductOffer& product : products)
        LogInfo("From the product REetrieval {}", product.id);
}

void Purchasing::Purchase(const ProductOffer& product, std::string_view payload) {
    LogInfo("Purchasing products");
}

void Purchasing::FinishTransaction(const ProductOffer& product, std::string_view transactionId) {
    LogInfo("Finished Transaction ");
}
