#pragma once

#include "platform/base/Resettable.h"
#include "platform/device/Device.h"
#include "platform/scene/Component.h"
#include "platform/services/StoreService.h"

#include <optional>

// The store service. Every product that a player comes to own, bought or earned, goes through its grant.
class Purchasing : public Component {
public:
    struct ItemInfo {
        std::string id; // The same on both stores.
        int price = 0;  // US cents.

        BOOST_DESCRIBE_CLASS(ItemInfo, (), (id, price), (), ())
    };
    static ItemInfo NewItemInfo(std::string id, int price) { return {std::move(id), price}; }

    Event<> PurchaseGranted;
    Event<const std::string&, PurchaseFailureReason> PurchaseFailed;

    std::vector<ItemInfo> itemInfos = LoadProductTable();
    std::vector<std::string> restoredItems;
    // Set once the store has reported that it is ready.
    StoreController* controller = nullptr;
    StoreExtensions* extensions = nullptr;
    std::map<std::string, int> priceCatalog;
    bool receiptReceived = false;
    bool goodToGo = false;
    StoreListener callback;

    static inline Resettable<bool> isRestoringPurchases;
    static inline Resettable<bool> isPurchasing; // A purchase was asked for since the game started.

    void OnStart() override;

    bool IsInitialized() const { return controller && extensions; }
    void InitializePurchasing();
    void OnPurchaseClicked(const std::string& productId);
    Routine RestorePurchases(Action success, Action failure);
    void ClearTransactions();

    // `success` is called at once, since the grant on the device cannot fail. What was not bought is also granted on
    // the backend while logged in, which then calls `success` again, or `failure`.
    void GrantItem(const std::string& productId, bool isANonPurchase, const Action& success = {},
                   const Action& failure = {}, const std::optional<std::string>& achievementName = {});
    void GrantItems(const std::vector<std::string>& ids, bool isANonPurchase, const Action& success = {},
                    const Action& failure = {}, const std::optional<std::string>& achievementName = {});

    void TrackPurchase(const StoreProduct& product, Platform platform) const;

    // What the store reports. A purchase is complete for the store once ProcessPurchase has seen it.
    void OnInitializeFailed(StoreStartFailure reason);
    void ProcessPurchase(const StoreProduct* product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);
    void OnInitialized(StoreController& readyController, StoreExtensions& readyExtensions);

    // The operations of a store. The service is never registered as one, so they only log.
    void Initialize(StoreListener storeCallback);
    void RetrieveProducts(const std::vector<ProductOffer>& products);
    void Purchase(const ProductOffer& product, std::string_view payload);
    void FinishTransaction(const ProductOffer& product, std::string_view transactionId);

    // data/products.json, checked against the catalogue's ids.
    static std::vector<ItemInfo> LoadProductTable();

private:
    void SetPrices();
    void GrantOnBackend(const std::vector<std::string>& ids, const Action& confirmed, const Action& failure);
    void RestoreFromReceipts(const Action& success, const Action& failure);
    void RestoreByReplay(const Action& success, const Action& failure);
};
