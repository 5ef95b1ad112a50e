#pragma once

#include "platform/services/StoreService.h"

#include <filesystem>
#include <optional>

// The desktop's store: a sandbox that takes no money. Receipts are kept in a file of their own, apart from the stored
// settings, so that purchases outlive a player's lost settings as a real store's do.
class LocalStore : public StoreService {
public:
    // The file need not exist. One that cannot be read is left as it is, and the store does not start.
    explicit LocalStore(std::filesystem::path receiptsFile);
    ~LocalStore() override;

    void Initialize(const std::vector<ProductOffer>& offers, StoreListener listener) override;
    void ClearTransactionLog() override;
    bool Recognises(std::string_view receipt) const override;

    // How the next purchase ends instead of being bought, for tests and playtests.
    std::optional<PurchaseFailureReason> nextFailure;

private:
    class Controller;
    class Extensions;

    bool Load();
    void Save() const;
    void Purchase(const StoreProduct& product);
    void Restore(Handler<bool> done);
    // Tells the listener, and forgets the transaction once the listener was there to hear it.
    void Deliver(const std::string& productId);
    StoreProduct* Find(std::string_view id);

    std::filesystem::path file;
    std::map<std::string, std::string> receipts; // By product id.
    std::vector<std::string> unfinished;         // Bought, but the game has not heard of it yet.
    StoreListener listener;
    std::vector<StoreProduct> products;
    std::unique_ptr<Controller> controller;
    std::unique_ptr<Extensions> extensions;
    std::optional<std::string> pendingPurchase;
    bool isUnreadable = false; // Then the file is never written over.
};
