/*
 * Runs the local store through purchases, failures, restores and relaunches, with a listener that
 * writes down what it is told. Launch restarts the engine and opens a new store over the same
 * receipts file, so what one launch bought is there for the next. The listener gets its controller
 * and extensions only when the store reports that it is ready, and buying goes through that
 * controller. Purchases are answered on a later Step, which lets a test end the listener in
 * between.
 */
#include "platform/services/LocalStore.h"
#include "platform/base/TempFolder.h"
#include "support/EngineTest.h"

#include <fstream>

namespace {

// Hears the store as the game's purchasing does.
struct Listener : Tracked {
    // Null until the store has initialised, as is extensions below. Buy and Product use it
    // unchecked, so they may only follow a launch that reached "ready".
    StoreController* controller = nullptr;
    StoreExtensions* extensions = nullptr;
    std::vector<std::string> heard;

    // The handlers are bound to this listener, so once it is destroyed the store has nobody to
    // tell.
    StoreListener Handlers() {
        return {.initializeFailed = {this,
                                     [this](StoreStartFailure failure) {
                                         heard.push_back(failure == StoreStartFailure::NoProducts ? "no products"
                                                                                                  : "unreadable");
                                     }},
                .purchased = {this,
                              [this](const StoreProduct* product) {
                                  // The product may be null, which is written as "?".
                                  heard.push_back("bought " + (product ? product->id : "?"));
                              }},
                .purchaseFailed = {this,
                                   [this](const StoreProduct& product, PurchaseFailureReason reason) {
                                       heard.push_back("failed " + product.id + " " + EnumName(reason));
                                   }},
                .initialized = {this, [this](StoreController& ready, StoreExtensions& more) {
                                    controller = &ready;
                                    extensions = &more;
                                    heard.push_back("ready");
                                }}};
    }
};

// "skin" has an id of its own in one store and "noads" has none. The prices are in cents, so 299
// is shown as $2.99.
const std::vector<ProductOffer> offers = {
    {.id = "skin", .idsByStore = {{StoreService::androidStore, "skin.android"}}, .priceCents = 99},
    {.id = "noads", .priceCents = 299},
};

class LocalStoreTest : public EngineTest {
protected:
    // A store over the receipts that the last one left, as in a new launch.
    LocalStore& Launch() {
        Restart();
        // Replaces the old listener after the restart, so that its list and pointers start empty.
        listener.emplace();
        auto& store = Engine::Install<StoreService, LocalStore>(folder.Path() / "receipts.json");
        store.Initialize(offers, listener->Handlers());
        // Initialising is answered on a step, so the listener has heard the outcome before this
        // returns.
        Step(2);
        return store;
    }

    // The id must be one of the offers, because the result of FindProduct is dereferenced at once.
    void Buy(const std::string& id) { listener->controller->BeginPurchase(*listener->controller->FindProduct(id)); }

    const StoreProduct& Product(const std::string& id) { return *listener->controller->FindProduct(id); }

    TempFolder folder;
    std::optional<Listener> listener;
};

} // namespace

TEST_F(LocalStoreTest, APurchaseIsHeardOnALaterStepAndItsReceiptOutlivesTheLaunch) {
    Launch();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"ready"});
    EXPECT_EQ(Product("skin").storeSpecificId, "skin.android");
    EXPECT_EQ(Product("noads").localizedPrice, "$2.99");
    EXPECT_EQ(Product("skin").receipt, "");

    Buy("skin");
    EXPECT_EQ(listener->heard.size(), 1u);
    Step();
    EXPECT_EQ(listener->heard.back(), "bought skin");
    // Copied, because the next launch replaces the store that the product belongs to.
    const std::string receipt = Product("skin").receipt;
    EXPECT_FALSE(receipt.empty());

    LocalStore& again = Launch();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"ready"}); // Nothing left unfinished.
    EXPECT_EQ(Product("skin").receipt, receipt);
    EXPECT_TRUE(again.Recognises(receipt));
    // Naming a real product is not enough: only a receipt that the store gave out is recognised.
    EXPECT_FALSE(again.Recognises("sandbox:skin:forged"));
    EXPECT_FALSE(again.Recognises(""));

    // A restore replays what was bought, and then says that it worked.
    bool restored = false;
    listener->extensions->RestoreTransactions([&](bool worked) { restored = worked; });
    Step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ready", "bought skin"}));
    EXPECT_TRUE(restored);
}

TEST_F(LocalStoreTest, APurchaseThatNobodyHeardIsReportedAtTheNextLaunchUntilTheLogIsCleared) {
    Launch();
    Buy("noads");
    // The purchase has begun, and the step below completes it with no handler left to take the
    // answer.
    listener.reset(); // The game ends before the answer.
    Step();

    Launch();
    Step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ready", "bought noads"}));
    // The purchase was heard in the launch before, so it is not reported a second time.
    Launch();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"ready"});

    Buy("skin");
    listener.reset();
    Step();
    LocalStore& store = Launch();
    store.ClearTransactionLog();
    Launch();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"ready"});
    EXPECT_FALSE(Product("skin").receipt.empty()); // Forgotten as a transaction, still bought.
}

TEST_F(LocalStoreTest, RefusesWhatItCannotSell) {
    LocalStore& store = Launch();
    // Applies to the next purchase only, so the second attempt at "skin" goes through.
    store.nextFailure = PurchaseFailureReason::UserCancelled;
    Buy("skin");
    Step();
    Buy("skin");
    // Begun before the step that answers "skin". One purchase can be pending at a time, so this
    // one fails and the first is unharmed.
    Buy("noads");
    Step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ready", "failed skin UserCancelled", "bought skin",
                                                         "failed noads ExistingPurchasePending"}));
    // Built by hand and passed straight to the controller, since Buy would first have to find it
    // among the products.
    listener->controller->BeginPurchase({.id = "unknown"});
    Step();
    EXPECT_EQ(listener->heard.back(), "failed unknown ProductUnavailable");
}

TEST_F(LocalStoreTest, DoesNotStartWithoutProductsOrOnReceiptsItCannotRead) {
    Restart();
    listener.emplace();
    Engine::Install<StoreService, LocalStore>(folder.Path() / "receipts.json").Initialize({}, listener->Handlers());
    Step();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"no products"});

    // JSON that breaks off in the middle, as after a write that was cut short.
    const std::string damaged = "{\"receipts\": {\"skin\": ";
    std::ofstream(folder.Path() / "receipts.json") << damaged;
    // Clearing the log would normally change the file. After a failed read it must leave the file
    // alone, or the receipts in it would be lost.
    Launch().ClearTransactionLog();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"unreadable"});
    EXPECT_TRUE(Logged("cannot be read"));
    std::ifstream kept(folder.Path() / "receipts.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged); // Left for the player to mend.
}
