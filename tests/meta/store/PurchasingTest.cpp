/*
 * Runs the purchasing component against a local store and an embedded backend, and follows
 * products from a grant, a purchase or a restore to the player's inventory. Each launch builds a
 * new engine over the same folder, so receipts and backend data survive while the game's own state
 * starts afresh. Answers from the store and the backend arrive in later steps, so tests step the
 * engine or wait for the backend to be idle before they look. What the device holds and what the
 * backend holds are compared separately, since they may differ.
 */
#include "meta/store/Purchasing.h"

#include "content/backend/GameBackend.h"
#include "content/backend/ProductCatalogue.h"
#include "meta/account/Account.h"
#include "meta/progress/Progress.h"
#include "meta/services/Analytics.h"
#include "meta/store/CatalogID.h"
#include "platform/backend/EmbeddedLink.h"
#include "platform/base/TempFolder.h"
#include "platform/device/Settings.h"
#include "platform/services/AttributionService.h"
#include "platform/services/BackendClient.h"
#include "platform/services/LocalStore.h"
#include "support/EngineTest.h"

namespace {

const std::string motorBoat = ProductId(CatalogID::_03454_boatskin01_motor_tier01);
const std::string mechaShark = ProductId(CatalogID::_03454_sharkskin01_mecha_tier01);
const std::string noAds(Progress::NoAdsItemId);

// Keeps the tracked events for the test to read and ignores the rest of the service.
struct HeardAttribution : AttributionService {
    void Start(AttributionSetup) override {}
    void SetPaused(bool) override {}
    void Track(AttributionEvent event) override { tracked.push_back(std::move(event)); }
    void AddSessionPartnerParameter(const std::string&, const std::string&) override {}

    std::vector<AttributionEvent> tracked;
};

// One launch of the game with its store and its backend, both kept in a folder that outlives the launch.
class PurchasingTest : public EngineTest {
protected:
    PurchasingTest() { Launch(); }

    // Starts the counts again, so `granted` and `failures` cover the current launch alone. The
    // platform and the services must be in place before the component is spawned.
    void Launch(const std::string& platform = "android") {
        Restart();
        granted = 0;
        failures.clear();
        Engine::Get<Settings>().Set("platform", platform);
        Engine::Install<BackendClient>(
            std::make_unique<EmbeddedLink>(GameBackendTitle(LoadProductCatalogue()), folder.Path() / "backend.db"));
        store = &Engine::Install<StoreService, LocalStore>(folder.Path() / "receipts.json");
        attribution = &Engine::Install<AttributionService, HeardAttribution>();
        purchasing = &Spawn("Services", [](SceneObject& object) { object.Add<Purchasing>(); }).Get<Purchasing>();
        // Subscribed before the initialization, so that nothing announced during it is missed.
        purchasing->PurchaseGranted.Add([this] { ++granted; });
        purchasing->PurchaseFailed.Add([this](const std::string& id, PurchaseFailureReason reason) {
            failures.push_back(id + " " + EnumName(reason));
        });
        purchasing->InitializePurchasing();
        // The store becomes ready over several steps, and a test may not buy or look up products
        // before that.
        ASSERT_TRUE(RunUntil([&] { return purchasing->IsInitialized(); }));
    }

    void LogIn() {
        // Unlike setting the flag alone, this opens a real session with the embedded backend,
        // which it needs in order to accept grants and inventory reads. The account flags are set
        // from its answer.
        Backend().Send(BackendCall::LogIn{.identifier = "device", .createsAccount = true},
                       [](const LoginAnswer& answer) {
                           Account::isLoggedIn = true;
                           Account::playerID = answer.playerId;
                       });
        Settle();
    }

    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return Backend().IsIdle(); }));
    }

    // Asks the backend itself, in contrast to Owns, which looks at the device's list. The answer
    // is written into a local variable, so the wait must come before the return.
    std::vector<std::string> BackendInventory() {
        std::vector<std::string> items;
        Backend().Send(BackendCall::ReadInventory{}, [&](const InventoryAnswer& answer) {
            for (const OwnedItem& item : answer.items)
                items.push_back(item.itemId);
        });
        Settle();
        return items;
    }

    static bool Owns(const std::string& id) {
        return std::ranges::find(*Progress::InventoryIds, id) != Progress::InventoryIds->end();
    }
    static BackendClient& Backend() { return Engine::Get<BackendClient>(); }

    TempFolder folder;
    LocalStore* store = nullptr;
    HeardAttribution* attribution = nullptr;
    Purchasing* purchasing = nullptr;
    int granted = 0;
    std::vector<std::string> failures;
};

} // namespace

TEST_F(PurchasingTest, TheProductTableFollowsTheCatalogue) {
    ASSERT_EQ(purchasing->itemInfos.size(), 28u);
    EXPECT_EQ(purchasing->itemInfos[9].id, noAds);
    EXPECT_EQ(purchasing->itemInfos[9].price, 299);
    EXPECT_EQ(purchasing->priceCatalog.at(mechaShark), 99);
    EXPECT_EQ(ProductId(CatalogID::_03454_sharkskin01_mecha_tier01), "03454_sharkskin01_mecha_tier01");
    EXPECT_EQ(static_cast<int>(CatalogID::_03454_sharkskin01_mecha_tier01), 12);
    // The numbers of the enumeration are not positions in the table: this one is 29, and the table
    // has 28 entries.
    EXPECT_EQ(static_cast<int>(CatalogID::_03454_sharkskin14_bone_tier01), 29);
}

TEST_F(PurchasingTest, AFreeItemIsOwnedAtOnceAndConfirmedByTheBackendOnlyWhileLoggedIn) {
    int successes = 0, refusals = 0;
    const Action success([&] { ++successes; }), failure([&] { ++refusals; });

    // Logged out, the item is granted on the device, and success is reported before the call
    // returns.
    purchasing->GrantItem(motorBoat, true, success, failure, "FinishFirst");
    EXPECT_TRUE(Owns(motorBoat));
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(Backend().IsIdle()) << "nothing is asked of the backend while logged out";

    LogIn();
    // Names a new item twice and one that is already owned. What remains to be granted is a single
    // item, so the inventory gains one entry.
    purchasing->GrantItems({mechaShark, mechaShark, motorBoat}, true, success, failure);
    EXPECT_EQ(successes, 2) << "at once";
    EXPECT_EQ(std::ranges::count(*Progress::InventoryIds, mechaShark), 1);
    Settle();
    EXPECT_EQ(successes, 3) << "and again when the backend has it";
    // The boat is missing because it was granted while logged out. Being owned on the device
    // already, it was not sent with this later grant either.
    EXPECT_EQ(BackendInventory(), std::vector<std::string>{mechaShark});

    // An owned id: success once, nothing added, nothing asked.
    purchasing->GrantItem(mechaShark, true, success, failure);
    EXPECT_EQ(successes, 4);
    // Two calls have added something, the first grant and the list. The call for an owned item
    // does not count.
    EXPECT_EQ(granted, 2);
    EXPECT_TRUE(Backend().IsIdle());

    // What the backend refuses stays granted on the device, and is reported.
    purchasing->GrantItem("03454_not_a_product", true, success, failure);
    Settle();
    EXPECT_TRUE(Owns("03454_not_a_product"));
    EXPECT_EQ(refusals, 1);
    // The listener joins the id and the reason, so the id reported here is the text "Null" and not
    // the id of the refused item.
    EXPECT_EQ(failures, std::vector<std::string>{"Null Unknown"});
    EXPECT_TRUE(Logged("Server Function Error"));
}

TEST_F(PurchasingTest, ABoughtProductIsOwnedTrackedAndKeptOffTheBackend) {
    LogIn();
    Analytics::CanLog = true;
    purchasing->OnPurchaseClicked(noAds);
    // The click merely starts the purchase. The store's answer, and with it the item, comes in the
    // next step.
    EXPECT_FALSE(Progress::PurchasedNoAds());
    Step();
    EXPECT_TRUE(Progress::PurchasedNoAds());
    EXPECT_EQ(granted, 1);
    ASSERT_EQ(attribution->tracked.size(), 1u);
    const AttributionEvent& event = attribution->tracked[0];
    EXPECT_EQ(event.token, "qa2wxp");
    // The catalogue price of 299 is in cents, so 299 / 100 gives the revenue.
    EXPECT_EQ(event.revenue, 2.99);
    EXPECT_EQ(event.currency, "USD");
    EXPECT_TRUE(store->Recognises(event.transactionId));
    EXPECT_EQ(event.partnerParameters.at("backend_id"), std::string(Account::playerID));
    // A bought product is recorded by the device and the store's receipt. The backend's inventory
    // stays empty even though the player is logged in.
    EXPECT_TRUE(BackendInventory().empty());

    // Applies to the purchase that follows. The item is then not granted, and the failure names
    // the product.
    store->nextFailure = PurchaseFailureReason::PaymentDeclined;
    purchasing->OnPurchaseClicked(motorBoat);
    Step();
    EXPECT_FALSE(Owns(motorBoat));
    EXPECT_EQ(failures, std::vector<std::string>{motorBoat + " PaymentDeclined"});
}

TEST_F(PurchasingTest, APurchaseThatNobodyAskedForWaitsForARestore) {
    purchasing->OnPurchaseClicked(motorBoat);
    Step();
    ASSERT_TRUE(Owns(motorBoat));

    // A new launch that has lost the stored settings, and hears of the purchase again without having asked.
    Launch();
    const StoreProduct* product = purchasing->controller->FindProduct(motorBoat);
    // Hands the purchase over directly, as a store does when it repeats an old one. With no click
    // and no restore under way, it is not granted.
    purchasing->ProcessPurchase(product);
    EXPECT_FALSE(Owns(motorBoat));

    int successes = 0;
    const auto restore = [&] {
        // The restore runs as a coroutine over several frames, so it has to be started on the
        // component and given steps to finish.
        purchasing->Start(purchasing->RestorePurchases([&] { ++successes; }, {}));
        Step(3);
    };
    restore();
    EXPECT_TRUE(Owns(motorBoat));
    EXPECT_EQ(successes, 1);
    // The flag that lets unasked purchases through must fall again, or later ones would be granted
    // as well.
    EXPECT_FALSE(*Purchasing::isRestoringPurchases);

    // With everything restored already, success once and nothing changes.
    restore();
    EXPECT_EQ(successes, 2);
    // Counted since the second launch: the first restore granted the boat, and the second found
    // nothing to add.
    EXPECT_EQ(granted, 1);
}

TEST_F(PurchasingTest, ARestoreEndsInSuccessOnEveryPlatform) {
    // Bought under the fixture's first launch, on "android". The receipt stays in the folder, so
    // both launches below start with the same purchase on record.
    purchasing->OnPurchaseClicked(mechaShark);
    Step();

    for (const char* platform : {"iphone", "editor"}) {
        SCOPED_TRACE(platform);
        Launch(platform);
        int successes = 0, refusals = 0;
        purchasing->Start(purchasing->RestorePurchases([&] { ++successes; }, [&] { ++refusals; }));
        Step(3);
        // Success means that the restore has ended, not that something came back: the editor
        // reports it too, with nothing restored.
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(refusals, 0);
        EXPECT_FALSE(*Purchasing::isRestoringPurchases);
        // The phone's store replays what was bought; elsewhere nothing is restored.
        EXPECT_EQ(Owns(mechaShark), std::string(platform) == "iphone");
    }
}
