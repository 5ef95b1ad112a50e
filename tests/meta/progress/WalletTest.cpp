/*
 * Tests the wallet, the catalogue and the inventory against an embedded backend filled by the
 * fixture. A component method sends the request, Settle lets the answer arrive, and the matching
 * stream reports success or failure. Collect must therefore come before the request, and Settle
 * before the results are read. Ask goes straight to the backend, which shows what it holds apart
 * from what the component believes. The wallet and the inventory log and skip names that the game
 * does not know.
 */
#include "meta/progress/Wallet.h"
#include "meta/progress/Catalog.h"
#include "meta/progress/Inventory.h"
#include "meta/progress/WalletFixture.h"

using namespace Qeld;
using namespace Qeld::BackendInventory;
using Qeld::BackendCurrency::CurrencyCode;
using Qeld::BackendCurrency::CurrencyName;

namespace {

// Each call instantiates a new object, so two components made in one test share no state.
template <class T>
T& Make() {
    return Template("Shop", [](SceneObject& object) { object.Add<T>(); }).Instantiate().Get<T>();
}

} // namespace

TEST_F(WalletTest, TheWalletTakesTheCurrenciesThatTheGameKnowsAndSaysWhenAFetchFails) {
    Wallet& wallet = Make<Wallet>();
    // Before the first fetch a currency is unknown rather than zero, and asking for it throws.
    EXPECT_THROW(wallet.GetCurrency(CurrencyName::Empty), std::out_of_range);
    const auto fetched = Collect(wallet.ObserveFetchInventory());
    wallet.FetchBackendWallet();
    Settle();
    ASSERT_EQ(fetched->size(), 1u);
    EXPECT_TRUE(fetched->at(0).Succeeded());
    EXPECT_EQ(wallet.GetCurrency(CurrencyName::Empty), 500);
    // The player also has 20 GD. An unknown currency is left out and logged, and the fetch still
    // counts as a success.
    EXPECT_EQ(wallet.Currencies.Size(), 1u);
    EXPECT_TRUE(Logged("\"GD\" names no"));

    // A new process that has not logged in yet.
    StartProcess();
    Wallet& later = Make<Wallet>();
    const auto failed = Collect(later.ObserveFetchInventory());
    later.FetchBackendWallet();
    Settle();
    // A failed fetch arrives as an outcome on the stream with its reason in the error text, so a
    // subscriber has to check Succeeded.
    ASSERT_EQ(failed->size(), 1u);
    EXPECT_FALSE(failed->at(0).Succeeded());
    EXPECT_THAT(failed->at(0).error, testing::HasSubstr("NotLoggedIn"));
}

TEST_F(WalletTest, TheCatalogueTellsBundlesAndContainersFromItems) {
    Catalog& catalog = Make<Catalog>();
    catalog.GetBackendCatalogue();
    Settle();
    // The type follows from which contents an entry has: a bundle alone for Pack, a container
    // alone for Crate. Oddity has both and is filed as a plain item, like the entries with
    // neither.
    EXPECT_EQ(catalog.items, (std::vector<CatalogEntry>{{ItemType::Item, "Empty"},
                                                        {ItemType::Item, "Mystery"},
                                                        {ItemType::Bundle, "Pack"},
                                                        {ItemType::Container, "Crate"},
                                                        {ItemType::Item, "Oddity"}}));
}

TEST_F(WalletTest, ABoughtItemIsOwnedAndLevelsUpFromLevelOne) {
    Inventory& inventory = Make<Inventory>();
    const auto purchased = Collect(inventory.ObservePurchaseItem());
    const auto levelledUp = Collect(inventory.ObserveLevelUp());
    inventory.PurchaseItem(ItemId::Empty, 100, CurrencyCode::Empty);
    Settle();
    ASSERT_EQ(purchased->size(), 1u);
    EXPECT_TRUE(purchased->at(0).Succeeded());
    ASSERT_TRUE(inventory.items.Contains(ItemId::Empty));
    // The backend itself took the price: 500 - 100 = 400.
    EXPECT_EQ(Ask(BackendCall::ReadInventory{}).currencies.at("Empty"), 400);

    inventory.LevelUpItem(ItemId::Empty, "Speed");
    Settle();
    // The first answer has settled by now, so this call starts from level 2.
    inventory.LevelUpItem(ItemId::Empty, "Speed");
    Settle();
    ASSERT_EQ(levelledUp->size(), 2u);
    // A bought item has no Speed entry yet, and a missing one counts as level 1.
    EXPECT_EQ(levelledUp->at(0).value->oldLevel, 1);
    EXPECT_EQ(levelledUp->at(0).value->newLevel, 2);
    EXPECT_EQ(levelledUp->at(1).value->oldLevel, 2);
    EXPECT_EQ(levelledUp->at(1).value->newLevel, 3);
    // Levels are kept as text in the custom data, and the instance in the outcome must agree with
    // what the backend holds.
    EXPECT_EQ(levelledUp->at(1).value->itemInstance.customData.at("Speed"), "3");
    EXPECT_EQ(Ask(BackendCall::ReadInventory{}).items.at(0).customData.at("Speed"), "3");
    EXPECT_EQ(inventory.GetGroupFromItems(ItemClass::Empty).size(), 1u);

    // An item that is not in the inventory throws at the call and does not go through the stream.
    EXPECT_THROW(inventory.LevelUpItem(ItemId{7}, "Speed"), std::out_of_range);
}

TEST_F(WalletTest, ARefusedPurchaseOrLevelUpFailsItsStreamAndChangesNothing) {
    Inventory& inventory = Make<Inventory>();
    const auto purchased = Collect(inventory.ObservePurchaseItem());
    inventory.PurchaseItem(ItemId::Empty, 90, CurrencyCode::Empty); // Not the catalogue's price.
    Settle();
    ASSERT_EQ(purchased->size(), 1u);
    EXPECT_THAT(purchased->at(0).error, testing::HasSubstr("WrongPrice"));
    EXPECT_EQ(inventory.items.Size(), 0u);
    EXPECT_EQ(Ask(BackendCall::ReadInventory{}).currencies.at("Empty"), 500);

    // An item that the backend no longer holds for the player.
    const auto levelledUp = Collect(inventory.ObserveLevelUp());
    // Set by hand without a purchase, so the inventory lists an item that the backend does not.
    // The level must still read "4" after the refusal: the local copy may not run ahead of the
    // answer.
    inventory.items.Set(ItemId::Empty, {.itemId = "Empty", .itemClass = "Empty", .customData = {{"Speed", "4"}}});
    inventory.LevelUpItem(ItemId::Empty, "Speed");
    Settle();
    ASSERT_EQ(levelledUp->size(), 1u);
    EXPECT_THAT(levelledUp->at(0).error, testing::HasSubstr("owns no"));
    EXPECT_EQ(inventory.items.At(ItemId::Empty).customData.at("Speed"), "4");

    // A level that is no number throws straight to the caller, unlike a backend refusal, which
    // reaches the stream.
    inventory.items.Set(ItemId::Empty, {.itemId = "Empty", .customData = {{"Speed", "fast"}}});
    EXPECT_THROW(inventory.LevelUpItem(ItemId::Empty, "Speed"), std::invalid_argument);
}

TEST_F(WalletTest, AFetchFilesEachOwnedInstanceByItsCatalogueTypeAndSkipsUnknownIds) {
    // Bought through the backend directly, so the inventories below learn of the items only by
    // fetching. The std::string makes the price test compare text, where two char pointers would
    // compare addresses.
    for (const char* id : {"Empty", "Mystery"})
        Ask(BackendCall::BuyItem{.itemId = id, .currency = "Empty", .price = id == std::string("Empty") ? 100 : 10});

    // The owned instances are the same in each row. Only the type in the catalogue handed to the
    // fetch changes, and it alone decides which collection receives them.
    struct Case {
        ItemType type;
        size_t items, bundles, containers;
    };
    for (const Case& test :
         {Case{ItemType::Item, 1, 0, 0}, Case{ItemType::Bundle, 0, 1, 0}, Case{ItemType::Container, 0, 0, 1}}) {
        SCOPED_TRACE(EnumName(test.type));
        // A new inventory for each row lets the counts start from zero.
        Inventory& inventory = Make<Inventory>();
        const auto fetched = Collect(inventory.ObserveFetchInventory());
        // "Crate" is in the catalogue but not owned; "Empty" and "Mystery" are owned, and the game knows "Empty" alone.
        inventory.FetchBackendInventory({{test.type, "Empty"}, {test.type, "Mystery"}, {ItemType::Container, "Crate"}});
        Settle();
        ASSERT_EQ(fetched->size(), 1u);
        EXPECT_TRUE(fetched->at(0).Succeeded());
        EXPECT_EQ(inventory.items.Size(), test.items);
        EXPECT_EQ(inventory.bundles.Size(), test.bundles);
        EXPECT_EQ(inventory.containers.Size(), test.containers);
        // The group is looked up in all three collections and summed, because the single known
        // instance moves from one to another with the row.
        EXPECT_EQ(inventory.GetGroupFromItems(ItemClass::Empty).size() +
                      inventory.GetGroupFromBundles(ItemClass::Empty).size() +
                      inventory.GetGroupFromContainers(ItemClass::Empty).size(),
                  1u);
    }
    EXPECT_TRUE(Logged("\"Mystery\" names no"));
}
