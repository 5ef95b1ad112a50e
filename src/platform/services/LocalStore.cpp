/*
 * Sells products without a payment: a purchase issues a receipt, saves it to a JSON file and is
 * reported to the listener on a later step. Initialize reads that file, builds `products` from the
 * offers and the receipts, and hands out a controller and extensions that pass their calls on to
 * Purchase and Restore. A product's id stays in `unfinished` from the purchase until Deliver has
 * told the listener, so a purchase cut short by a crash is reported at the next start.
 */
#include "platform/services/LocalStore.h"

#include "platform/base/Log.h"
#include "platform/data/JsonMapping.h"
#include "platform/device/Device.h"
#include "platform/scene/Answers.h"
#include "platform/scene/Engine.h"

#include <fstream>
#include <random>
#include <sstream>

namespace {

struct ReceiptsFile {
    std::map<std::string, std::string> receipts;
    std::vector<std::string> unfinished;
};
DESCRIBE_FIELDS(ReceiptsFile, receipts, unfinished)

std::string PriceText(int cents) {
    // The cents are padded to two digits: 1999 gives "$19.99", and 5 gives "$0.05".
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

std::string NewReceipt(const std::string& productId) {
    std::random_device source;
    return fmt::format("sandbox:{}:{:08x}{:08x}", productId, source(), source());
}

} // namespace

class LocalStore::Controller : public StoreController {
public:
    explicit Controller(LocalStore& store) : store(store) {}

    const std::vector<StoreProduct>& Products() const override { return store.products; }
    const StoreProduct* FindProduct(std::string_view id) const override { return store.Find(id); }
    void BeginPurchase(const StoreProduct& product) override { store.Purchase(product); }

private:
    LocalStore& store;
};

class LocalStore::Extensions : public StoreExtensions {
public:
    explicit Extensions(LocalStore& store) : store(store) {}

    void RestoreTransactions(Handler<bool> done) override { store.Restore(std::move(done)); }

private:
    LocalStore& store;
};

LocalStore::LocalStore(std::filesystem::path receiptsFile)
    : file(std::move(receiptsFile)),
      controller(std::make_unique<Controller>(*this)),
      extensions(std::make_unique<Extensions>(*this)) {}

// Defined here because deleting the controller and the extensions needs their complete types,
// which the header only declares.
LocalStore::~LocalStore() = default;

void LocalStore::Initialize(const std::vector<ProductOffer>& offers, StoreListener storeListener) {
    listener = std::move(storeListener);
    if (!Load()) {
        Answers::Post(listener.initializeFailed, StoreStartFailure::ReceiptsUnreadable);
        return;
    }
    if (offers.empty()) {
        Answers::Post(listener.initializeFailed, StoreStartFailure::NoProducts);
        return;
    }
    const char* store = Engine::Get<Device>().RunsOn() == Platform::IPhone ? iphoneStore : androidStore;
    // A second Initialize builds the list anew, so pointers to products handed out earlier no
    // longer hold.
    products.clear();
    for (const ProductOffer& offer : offers) {
        // An offer without an id for this store goes by its own id. Receipts are looked up by the
        // offer's own id in either case.
        const auto specific = offer.idsByStore.find(store);
        const auto receipt = receipts.find(offer.id);
        products.push_back({.id = offer.id,
                            .storeSpecificId = specific == offer.idsByStore.end() ? offer.id : specific->second,
                            .localizedPrice = PriceText(offer.priceCents),
                            .receipt = receipt == receipts.end() ? "" : receipt->second});
    }
    Answers::Post(Action(this, [this] {
        // Comes before the deliveries, so that the game has the controller by the time they
        // arrive. The loop below walks a copy because Deliver erases from `unfinished`.
        listener.initialized(*controller, *extensions);
        // What was bought while the game was not there to hear it.
        for (const std::string& id : std::vector(unfinished))
            Deliver(id);
    }));
}

void LocalStore::ClearTransactionLog() {
    unfinished.clear();
    Save();
}

bool LocalStore::Recognises(std::string_view receipt) const {
    return !receipt.empty() &&
           std::ranges::any_of(receipts, [&](const auto& entry) { return entry.second == receipt; });
}

bool LocalStore::Load() {
    std::ifstream in(file);
    if (!in)
        return true; // Nothing was bought on this machine yet.
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<ReceiptsFile> read = TryFromJsonText<ReceiptsFile>(text.str());
    isUnreadable = !read;
    if (!read) {
        LogWarning("The store's receipts in {} cannot be read", file.string());
        return false;
    }
    receipts = read->receipts;
    unfinished = read->unfinished;
    return true;
}

void LocalStore::Save() const {
    if (isUnreadable)
        return;
    // Written beside and then moved over, so that a crash leaves either the old receipts or the new.
    std::filesystem::path written = file;
    written += ".new";
    {
        // The inner scope closes the stream before the rename, which Windows can refuse for a file
        // that is still open.
        std::ofstream out(written, std::ios::trunc);
        out << ToJson(ReceiptsFile{receipts, unfinished}).Dump(2);
        // Flushing brings out a failed write while the old file is still in place, and returning
        // here keeps it.
        if (!out.flush()) {
            LogWarning("The store's receipts could not be written to {}", file.string());
            return;
        }
    }
    std::error_code failure;
    std::filesystem::rename(written, file, failure);
    if (failure)
        LogWarning("The store's receipts could not be written to {}: {}", file.string(), failure.message());
}

void LocalStore::Purchase(const StoreProduct& asked) {
    // Looked up by id, because the receipt has to be written to the store's own entry and the
    // caller may hold a copy.
    StoreProduct* product = Find(asked.id);
    if (!product) {
        Answers::Post(listener.purchaseFailed, asked, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (pendingPurchase || nextFailure) {
        // A pending purchase is the reason given first, and it leaves `nextFailure` for a later
        // attempt. Otherwise `nextFailure` is used up here.
        const PurchaseFailureReason reason =
            pendingPurchase ? PurchaseFailureReason::ExistingPurchasePending : *std::exchange(nextFailure, {});
        Answers::Post(listener.purchaseFailed, *product, reason);
        return;
    }
    // Something bought once is kept: buying it again hands over the same receipt.
    if (product->receipt.empty())
        product->receipt = receipts[product->id] = NewReceipt(product->id);
    if (std::ranges::find(unfinished, product->id) == unfinished.end())
        unfinished.push_back(product->id);
    // Saved before the answer is posted, so that a crash in between still leaves the purchase to
    // be reported.
    Save();
    pendingPurchase = product->id;
    Answers::Post(Action(this, [this, id = product->id] {
        // Cleared before the listener is told, so that its handler can begin the next purchase.
        pendingPurchase.reset();
        Deliver(id);
    }));
}

void LocalStore::Restore(Handler<bool> done) {
    Answers::Post(Action(this, [this, done = std::move(done)] {
        // Walks a copy, since a listener may change `products` from its handler. Find then gives
        // the pointer to the store's own entry.
        for (const StoreProduct& product : std::vector(products))
            if (!product.receipt.empty())
                listener.purchased(Find(product.id));
        done(true);
    }));
}

void LocalStore::Deliver(const std::string& productId) {
    if (!listener.purchased)
        return; // Reported again at the next start.
    // A product that is no longer on offer is reported as null, and its id is struck off all the
    // same.
    listener.purchased(Find(productId));
    // Struck off only after the listener has returned, so a crash in its handler means that the
    // purchase is reported again.
    std::erase(unfinished, productId);
    Save();
}

StoreProduct* LocalStore::Find(std::string_view id) {
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}
