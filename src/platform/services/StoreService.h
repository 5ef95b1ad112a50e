#pragma once

#include "platform/base/Describe.h"
#include "platform/events/Handler.h"

#include <map>

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
              SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

enum class StoreStartFailure { NoProducts, ReceiptsUnreadable };

// Something that is bought once and kept.
struct ProductOffer {
    std::string id;
    std::map<std::string, std::string> idsByStore;
    int priceCents = 0; // In US dollars.
};

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    std::string localizedPrice; // As it is shown: "$0.99".
    std::string receipt;        // Empty until it has been bought.
};

class StoreController {
public:
    virtual ~StoreController() = default;

    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    // The listener hears the outcome.
    virtual void BeginPurchase(const StoreProduct& product) = 0;
};

// What only some stores can do.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;

    // Reports every earlier purchase to the listener again, and then says whether that worked.
    virtual void RestoreTransactions(Handler<bool> done) = 0;
};

struct StoreListener {
    Handler<StoreStartFailure> initializeFailed;
    Handler<const StoreProduct*> purchased; // Null for a product that the store cannot name.
    Handler<const StoreProduct&, PurchaseFailureReason> purchaseFailed;
    Handler<StoreController&, StoreExtensions&> initialized; // Both last as long as the game.
};

// In-app purchases. A system of the engine.
class StoreService : public Tracked {
public:
    static constexpr const char* iphoneStore = "AppleAppStore";
    static constexpr const char* androidStore = "GooglePlay";

    virtual void Initialize(const std::vector<ProductOffer>& offers, StoreListener listener) = 0;
    // A purchase that the listener never got to hear of is logged, and reported at the next start. This forgets them.
    virtual void ClearTransactionLog() = 0;
    // Whether this store issued the receipt.
    virtual bool Recognises(std::string_view receipt) const = 0;
};
