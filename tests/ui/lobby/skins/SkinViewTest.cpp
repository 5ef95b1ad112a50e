/*
 * Tests the skins screen: swiping through the sharks, previewing colours, and what selecting or
 * closing stores, announces or undoes. Open() builds the whole screen once and afterwards just
 * activates it again, so a test closes with SetActive(false) and reopens the same objects. Results
 * are read from Prefs, from the materials on the models, and from the lobby messages that the
 * fixture records. Ownership comes from the inventory set up in the constructor, while the loadout
 * is shared between test and view.
 */
#include "ui/lobby/skins/SkinView.h"
#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "flow/services/Service.h"
#include "meta/progress/CatalogItem.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/Progress.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/Toggle.h"
#include "support/EngineTest.h"
#include "ui/lobby/skins/ColorSwapMenu.h"

namespace {

constexpr Color abyss = Color::Hex(0x3F558C);
constexpr Color coral = Color::Hex(0x8C483F);

// Each call makes a separate material, so comparing pointers tells whether a shark wears its very
// own one again, and comparing palette[1] tells which colour it shows. The starting colour is the
// same as that of the "Original" swap in Open().
std::shared_ptr<Material> Own(std::string name) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->palette[1] = Color::Hex(0x5E6E7A);
    return material;
}

// Three sharks (the free default, one owned, one not) and two boats, with the default shark's and the hammerhead's
// colours: the original and "abyss" owned, "coral" locked.
class SkinViewTest : public EngineTest {
protected:
    SkinViewTest() {
        SceneObject& services = SceneObject::Create("Services");
        Progress& progress = services.Add<Progress>();
        Service::SetProgress(progress);
        // Color_1 is abyss and Color_2 is coral in the menu below. Color_2 is left out of both
        // lists, which is what locks it.
        progress.colorSwapInventory.swaps = {
            {SharkSkinType::Mordax, {ColorSwapSlotId::Default, ColorSwapSlotId::Color_1}},
            {SharkSkinType::Hammerhead, {ColorSwapSlotId::Default, ColorSwapSlotId::Color_1}}};
        // The same id that Open() gives to the Hammerhead item. Tiger's id is not added, so that
        // shark counts as not owned.
        Progress::AddInventoryItem(ProductId(CatalogID::_03454_sharkskin03_hammer_tier01));
        LobbyEvents::Init();
        // The pointer stays null until a shark is announced, which lets a test tell silence from a
        // message.
        LobbyEvents::Receive<SkinSelectEvents::SelectedSharkSkin>().Subscribe(
            &services, [this](const SkinSelectEvents::SelectedSharkSkin& selected) { announced = selected.mat; });
        LobbyEvents::Receive<SkinSelectEvents::SkinsSelected>().Subscribe(&services,
                                                                          [this](const auto&) { ++selections; });
    }

    // The first call builds the screen, and later calls reactivate it, which is what counts as
    // opening again. References taken from an earlier call stay valid, and so does anything the
    // view or its materials kept from before.
    SkinView& Open() {
        if (view) {
            view->Object().SetActive(true);
            return *view;
        }
        SceneObject& root = Spawn("skins", [this](SceneObject& skins) {
            skins.Add<WidgetRect>();
            // The parts are built in the order they need each other: the menu, then the manager
            // that holds it, then the view that holds the manager.
            auto& colors = skins.AddChild("colorSwapMenu").AddWith<ColorSwapMenuView>([&](ColorSwapMenuView& menu) {
                SceneObject& row = menu.Object().AddChild("group");
                menu.radioButtonGroup = row.Add<ToggleGroup>();
                // The toggles have to be added in the order of the slot values, since Choose()
                // uses the slot's number as an index into them.
                for (const ColorSwapSlotId slot :
                     {ColorSwapSlotId::Default, ColorSwapSlotId::Color_1, ColorSwapSlotId::Color_2}) {
                    SceneObject& option = row.AddChild(EnumName(slot));
                    option.Add<WidgetRect>();
                    menu.toggles.emplace_back(
                        option.AddWith<Toggle>([&](Toggle& toggle) { toggle.group = *menu.radioButtonGroup; }));
                    option.Add<ColorSwapOption>().id = slot;
                }
            });
            auto& manager = skins.AddWith<ColorSwapMenuManager>([&](ColorSwapMenuManager& made) {
                made.ui = colors;
                // Tiger gets no colours, so the colour tests stay with these two sharks.
                for (const SharkSkinType skin : {SharkSkinType::Mordax, SharkSkinType::Hammerhead})
                    made.colSwapConfig.colorSwaps[skin].colorSwap = {
                        {ColorSwapSlotId::Default, {{Color::Hex(0x5E6E7A)}, {}, "Original"}},
                        {ColorSwapSlotId::Color_1, {{abyss}, abyss, "Abyss"}},
                        {ColorSwapSlotId::Color_2, {{coral}, coral, "Coral"}}};
            });
            skins.AddWith<SkinView>([&](SkinView& made) {
                made.colorSwapManager = manager;
                // The view and the test hold the same loadout, so a colour that a test writes
                // there is found at the next opening.
                made.loadout = loadout;
                made.sharkNameText = skins.AddChild("sharkName").Add<WidgetRect>().Object().Add<TextWidget>();
                made.sharkOwnedSprite = skins.AddChild("sharkOwned");
                made.closeButton = skins.AddChild("close").Add<WidgetRect>().Object().Add<Button>();
                made.selectButton = skins.AddChild("select").Add<WidgetRect>().Object().Add<Button>();
                made.sharkSkinsContent = skins.AddChild("sharks").Add<WidgetRect>();
                made.boatSkinsContent = skins.AddChild("boats").Add<WidgetRect>();
                // CatalogID::None marks a skin that needs no purchase.
                const std::pair<SharkSkinType, CatalogID> sharks[] = {
                    {SharkSkinType::Mordax, CatalogID::None},
                    {SharkSkinType::Hammerhead, CatalogID::_03454_sharkskin03_hammer_tier01},
                    {SharkSkinType::Tiger, CatalogID::_03454_sharkskin06_tiger_tier01}};
                // Skin i stands at i times the distance, so the strip has to move left by that
                // much to bring it into view. Skin 1 is in view at -560, as the swipe test checks.
                for (size_t i = 0; i < std::size(sharks); ++i)
                    made.sharkSkins.emplace_back(Item(*made.sharkSkinsContent, EnumName(sharks[i].first),
                                                      sharks[i].second, i * made.sharkSkinDistance));
                for (const auto& [boat, id] :
                     {std::pair{BoatSkinType::RedFishingBoat, CatalogID::None},
                      std::pair{BoatSkinType::MotorBoat, CatalogID::_03454_boatskin01_motor_tier01}})
                    made.boatSkins.emplace_back(Item(*made.boatSkinsContent, EnumName(boat), id, 0));
            });
        });
        view = root.Get<SkinView>();
        return *view;
    }

    // The item's name does double duty: it is the skin's name in Prefs and the key that Worn()
    // searches by. The renderer sits on a child, so it has to be looked up with FindInChildren().
    static SceneObject& Item(WidgetRect& strip, const std::string& name, CatalogID id, size_t x) {
        SceneObject& item = strip.Object().AddChild(name);
        item.Add<WidgetRect>().SetAnchoredPosition({static_cast<float>(x), 0});
        item.Add<CatalogItem>().itemId = id;
        item.AddChild("model").Add<MeshRenderer>().material = Own(name);
        return item;
    }

    // Returns the material on the model at this moment, not a copy, or null if no shark has that
    // name.
    static std::shared_ptr<Material> Worn(SkinView& skins, std::string_view name) {
        for (const Handle<SceneObject>& item : skins.sharkSkins)
            if (item->name == name)
                return item->FindInChildren<MeshRenderer>()->material;
        return nullptr;
    }

    // Plays a whole swipe as one drag event and its end, pressed at x 500 and released at 500 +
    // dx. A negative dx is a swipe to the left, towards the next skin.
    static void Swipe(SkinView& skins, float dx) {
        PointerData pointer{.position = {500 + dx, 500}, .delta = {dx, 0}, .pressPosition = {500, 500}};
        skins.OnSharkDrag(pointer);
        skins.OnEndSharkDrag(pointer);
    }

    // The view must be open first, since the toggles are reached through it.
    void Choose(ColorSwapSlotId slot) {
        view->colorSwapManager->ui->toggles.at(static_cast<size_t>(slot))->SetOn(true);
    }

    std::shared_ptr<PlayerLoadout> loadout = std::make_shared<PlayerLoadout>();
    Handle<SkinView> view;
    std::shared_ptr<Material> announced;
    int selections = 0;
};

// Nothing is stored beforehand, so the names in Prefs can come from the opening alone.
TEST_F(SkinViewTest, AFirstOpeningStoresTheDefaultsAndShowsThem) {
    SkinView& skins = Open();
    EXPECT_EQ(Prefs::GetString("SelectedSharkSkin"), "Mordax");
    EXPECT_EQ(Prefs::GetString("SelectedBoatSkin"), "RedFishingBoat");
    EXPECT_EQ(skins.ClosestSharkSkin(), 0);
    EXPECT_EQ(skins.ClosestBoatSkin(), 0);
    EXPECT_EQ(skins.sharkNameText->text, "Mordax");
    EXPECT_TRUE(skins.sharkOwnedSprite->IsActiveSelf());
}

TEST_F(SkinViewTest, AStoredNameThatIsNoSkinShowsTheDefault) {
    for (const char* stored : {"Megalodon", "Whale"}) { // No skin at all, and a skin that this carousel lacks.
        // Stored before Open(), because the name is read at the opening. The screen is hidden at
        // the end of each round so that the next one opens it afresh.
        Prefs::SetString("SelectedSharkSkin", stored);
        SkinView& skins = Open();
        EXPECT_EQ(skins.CurrentSharkSkin(), "Mordax") << stored;
        skins.Object().SetActive(false);
    }
}

TEST_F(SkinViewTest, EachSwipeMovesOneSkinAtMostAndStopsAtTheEnds) {
    SkinView& skins = Open();
    const std::pair<float, int> swipes[] = {
        {300, 0},   // Right on the first skin.
        {-40, 1},   // Left.
        {0, 1},     // Ending where it began.
        {-2000, 2}, // Across every skin, which still moves one.
        {-300, 2},  // Left on the last.
        {300, 1},
    };
    // The swipes build on each other, so each expected index follows from the one before: 0, 1, 1,
    // 2, 2, 1. The index is right as soon as the swipe ends, without waiting for the strip.
    for (const auto& [dx, index] : swipes) {
        Swipe(skins, dx);
        EXPECT_EQ(skins.ClosestSharkSkin(), index) << dx;
        EXPECT_EQ(skins.CurrentSharkSkin(), skins.sharkSkins.at(static_cast<size_t>(index))->name);
    }
    // The strip needs time to glide into place. The last swipe went back to skin 1, one distance
    // to the left of the start.
    RunFor(2);
    EXPECT_NEAR(skins.sharkSkinsContent->AnchoredPosition().x, -560, 1);
}

TEST_F(SkinViewTest, ALockedColourIsUndoneOnClosingWhateverTheShark) {
    Prefs::SetString("SelectedSharkSkin", "Hammerhead");
    SkinView& skins = Open();
    // Kept before the preview, to check later that this same object is put back and not just a
    // material of the same colour.
    const std::shared_ptr<Material> own = Worn(skins, "Hammerhead");
    Choose(ColorSwapSlotId::Color_2);
    EXPECT_EQ(Worn(skins, "Hammerhead")->palette[1], coral) << "a preview";
    skins.closeButton->clicked.Invoke();
    EXPECT_EQ(Worn(skins, "Hammerhead"), own);

    // Selecting undoes it too, and announces the colour that the shark owns.
    skins.Object().SetActive(false);
    Open();
    Choose(ColorSwapSlotId::Color_2);
    skins.SaveSelectedSkins();
    EXPECT_EQ(Worn(skins, "Hammerhead"), own);
    EXPECT_EQ(announced, own);
}

TEST_F(SkinViewTest, AnOwnedColourIsTheOneSelectedAndWornOnTheNextOpening) {
    SkinView& skins = Open();
    Choose(ColorSwapSlotId::Color_1);
    skins.SaveSelectedSkins();
    // Stops the test here if nothing was announced, as the next line dereferences the pointer.
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->palette[1], abyss);
    EXPECT_EQ(Worn(skins, "Mordax")->palette[1], abyss);

    // The lobby keeps the colour in the loadout; the shark wears it again after a preview was left on it.
    loadout->colorSwap.assign(announced->palette.begin(), announced->palette.end());
    skins.Object().SetActive(false);
    // A fresh material takes away the abyss left by the selection, so the colour seen after Open()
    // has to come from the loadout.
    skins.sharkSkins.front()->FindInChildren<MeshRenderer>()->material = Own("Mordax");
    Open();
    EXPECT_EQ(Worn(skins, "Mordax")->palette[1], abyss);
    EXPECT_TRUE(skins.colorSwapManager->ui->toggles.at(1)->IsOn()) << "the worn colour is the one ticked";
}

TEST_F(SkinViewTest, OpeningAgainOrHidingTheColourMenuLeavesOneChoiceOneMessage) {
    SkinView& skins = Open();
    // Together with the first, this makes three openings. If each of them added its own listener,
    // one choice would send three messages instead of one.
    for (int i = 0; i < 2; ++i) {
        skins.Object().SetActive(false);
        Open();
    }
    int messages = 0;
    // Subscribed after the openings, so that messages sent during them are not counted.
    LobbyEvents::Receive<ColorSwapEvents::ColorChanged>().Subscribe(&skins.Object(), [&](const auto&) { ++messages; });
    Choose(ColorSwapSlotId::Color_1);
    EXPECT_EQ(messages, 1);

    // Hiding the menu while a colour is chosen leaves that colour's toggle working.
    ColorSwapMenuView& menu = *skins.colorSwapManager->ui;
    menu.Hide();
    menu.Show();
    // Color_1 is still chosen here, so the test goes to Color_2 and back to find out whether both
    // toggles work. That adds two messages to the first one.
    Choose(ColorSwapSlotId::Color_2);
    Choose(ColorSwapSlotId::Color_1);
    EXPECT_EQ(messages, 3);
}

TEST_F(SkinViewTest, SelectingKeepsOnlyOwnedSkins) {
    SkinView& skins = Open();
    Swipe(skins, -100);
    Swipe(skins, -100); // Tiger, not owned.
    skins.SaveSelectedSkins();
    EXPECT_EQ(Prefs::GetString("SelectedSharkSkin"), "Mordax");
    // The unowned shark is neither stored nor announced, yet the selection itself still goes out
    // once.
    EXPECT_FALSE(announced);
    EXPECT_EQ(selections, 1);
    // Selecting disables the button until the next opening.
    EXPECT_FALSE(skins.selectButton->interactable);

    skins.Object().SetActive(false);
    Open();
    EXPECT_TRUE(skins.selectButton->interactable);
    // Reopening goes back to the stored Mordax at index 0, so one swipe reaches index 1. Had the
    // strip stayed on Tiger, the last skin, this swipe would have gone nowhere.
    Swipe(skins, -100); // Hammerhead, owned.
    skins.SaveSelectedSkins();
    EXPECT_EQ(Prefs::GetString("SelectedSharkSkin"), "Hammerhead");
    EXPECT_EQ(selections, 2);
}

} // namespace
