/*
 * Checks that the inventory view shows the stats which the backend stores for an item, from the
 * purchase to the texts and the bar. Stats travel as custom data of the item: the test writes them
 * through a backend function, fetches the inventory, and initializes the view, which passes the
 * item to its rows. A row builds its keys from its stat name, so the data has to follow that
 * naming. The other tests feed a row directly or leave the inventory empty.
 */
#include "ui/inventory/InventoryView.h"
#include "meta/progress/Inventory.h"
#include "meta/progress/WalletFixture.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/inventory/StatWithProgressBar.h"

using namespace Qeld::BackendInventory;

namespace {

class InventoryViewTest : public WalletTest {
protected:
    // A view of the "Empty" class with one row for the stat "Speed".
    InventoryView& MakeView() {
        SceneObject& root = Spawn("InventoryView", [](SceneObject& object) {
            auto& inventory = object.Add<Qeld::Inventory>();
            auto& row = object.AddChild("speedRow").Add<StatWithProgressBar>();
            // The row and the view get the same inventory component, the one the test later fills.
            row.inventory = inventory;
            row.statKey = "Speed";
            row.statName = row.Object().AddChild("statName").Add<TextWidget>();
            row.statValue = row.Object().AddChild("statValue").Add<TextWidget>();
            row.statLevel = row.Object().AddChild("statLevel").Add<TextWidget>();
            row.statMaxLevel = row.Object().AddChild("statMaxLevel").Add<TextWidget>();
            row.statProgress = row.Object().AddChild("statProgress").Add<Slider>();
            auto& view = object.Add<InventoryView>();
            view.inventory = inventory;
            view.components = {row};
        });
        return root.Get<InventoryView>();
    }

    // Uses at(), so a view without rows ends in an exception instead of an invalid reference.
    static StatWithProgressBar& Row(InventoryView& view) { return *view.components.at(0); }
};

} // namespace

TEST_F(InventoryViewTest, TheViewShowsTheStatsThatTheBackendKeepsForTheFirstItemOfItsClass) {
    // The purchase comes first, because the stats are stored on an item that the player owns.
    Ask(BackendCall::BuyItem{.itemId = "Empty", .currency = "Empty", .price = 100});
    // For the key "Speed" the row reads three entries: "Speed" for the level, "SpeedValue" for the
    // value text and "SpeedMaxLevel" for the maximum.
    const Json stats = Json::Object{{"Speed", "3"}, {"SpeedValue", "12 knots"}, {"SpeedMaxLevel", "3"}};
    EXPECT_FALSE(Ask(BackendCall::RunFunction{.function = "UpdateItemCustomData",
                                              .argument = Json::Object{{"ItemId", "Empty"}, {"Data", stats}}})
                     .scriptError);
    InventoryView& view = MakeView();
    view.inventory->FetchBackendInventory({{Qeld::ItemType::Item, "Empty"}});
    // Lets the fetch finish; the view looks for its first item during Initialize, so the inventory
    // must be filled by then.
    Settle();

    view.Initialize();
    EXPECT_TRUE(Logged("BEGIN!!!"));
    EXPECT_TRUE(Logged("BIND AND UPDATE"));
    EXPECT_TRUE(Logged("STATS UPDATED!!!"));
    const StatWithProgressBar& row = Row(view);
    EXPECT_EQ(row.statName->text, "Speed");
    EXPECT_EQ(row.statLevel->text, "3");
    EXPECT_EQ(row.statValue->text, "12 knots");
    EXPECT_EQ(row.statMaxLevel->text, "3");
    EXPECT_EQ(row.statProgress->Value(), 1);

    // The one item of the class is both the next and the previous.
    view.NextItem();
    view.PrevItem();
    EXPECT_EQ(view.currentItem->Value(), ItemId::Empty);
}

TEST_F(InventoryViewTest, TheBarShowsTheLevelAsAFractionOfTheMaximum) {
    InventoryView& view = MakeView();
    struct Case {
        const char *level, *maxLevel;
        float fraction;
    };
    // The levels arrive as text and are divided as fractions: "1" of "3" fills a third of the bar,
    // where whole-number division would give 0. A maximum of 0 gives an empty bar and no division
    // by zero.
    for (const Case& test : {Case{"3", "3", 1}, {"1", "3", 1 / 3.0f}, {"2", "4", 0.5f}, {"0", "4", 0}, {"2", "0", 0}}) {
        SCOPED_TRACE(fmt::format("{} of {}", test.level, test.maxLevel));
        Row(view).UpdateStatFields(
            {.itemId = "Empty",
             .customData = {{"Speed", test.level}, {"SpeedValue", "x"}, {"SpeedMaxLevel", test.maxLevel}}});
        EXPECT_FLOAT_EQ(Row(view).statProgress->Value(), test.fraction);
    }
    // The value and the maximum are missing here. A row does not fall back to defaults, so whoever
    // supplies custom data must fill in all three entries.
    EXPECT_THROW(Row(view).UpdateStatFields({.itemId = "Empty", .customData = {{"Speed", "1"}}}), std::out_of_range);
}

TEST_F(InventoryViewTest, AViewWithNoItemOfItsClassShowsNothingAndStepsNowhere) {
    // Nothing was bought or fetched, so the view finds no first item; currentItem stays null and
    // both steps have to cope with that.
    InventoryView& view = MakeView();
    view.Initialize();
    EXPECT_TRUE(Logged("holds no item of the class Empty"));
    EXPECT_EQ(Row(view).statName->text, "");
    view.NextItem();
    view.PrevItem();
    EXPECT_EQ(view.currentItem, nullptr);
}
