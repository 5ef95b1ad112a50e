/*
 * Builds the skins screen and the ad-removal prompt out of scene objects, then hands their parts
 * to the views that run them. `AddSkinsWindow` makes the two carousel frames first, next the
 * panels and buttons under them, and the skins last. The skins are added while `SkinView` is being
 * set up, because they read their spacing from it and write into its lists and into the
 * achievement panels. A skin's enum name links its item, its model and the achievement that earns
 * it. Once the view stands, drags are bound to it and the menu's button to the opening transition.
 */
#include "content/screens/SkinsWindow.h"

#include "content/models/BoatModels.h"
#include "content/models/SharkModels.h"
#include "content/screens/Builders.h"
#include "content/screens/LobbyMenu.h"
#include "content/screens/ThemeArt.h"
#include "meta/achievements/AchievementsConfig.h"
#include "meta/progress/CatalogItem.h"
#include "meta/progress/ColorSwaps.h"
#include "platform/localization/Localization.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ModelWidget.h"
#include "platform/widgets/PointerHandlers.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/display/StackOrientationToggler.h"
#include "ui/effects/Rotator.h"
#include "ui/lobby/skins/AchievementView.h"
#include "ui/lobby/skins/ColorSwapMenu.h"
#include "ui/lobby/skins/SkinView.h"
#include "ui/store/PurchasingButton.h"
#include "ui/store/RewardsWindow.h"

#include <fmt/format.h>

namespace {

// Shared by both sections, their carousels, the panels under them and the select button. The
// landscape sizes follow from it, but the width of `portraitWindow` is a plain number that has to
// be kept large enough by hand.
constexpr float sectionWidth = 904;
// A section holds a header of 90, the carousel from 96 down, and a space at the bottom of the
// height less 380 and 110. That space is 705 - 490 = 215 for the shark and 680 - 490 = 190 for the
// boat, with 14 left free above it in both.
constexpr float sharkSectionHeight = 705;
constexpr float boatSectionHeight = 680;
constexpr float sectionGap = 20;
constexpr Vec2 carouselSize = {sectionWidth, 380};
// One carousel above the other when the screen is held upright, side by side when it lies on its side.
constexpr Vec2 portraitWindow = {1000, 1820};
// Two sections and the gap take 2 * 904 + 20 = 1828, and the theme's padding is added on both
// sides.
constexpr Vec2 landscapeWindow = {2 * sectionWidth + sectionGap + 2 * mainTheme.padding, 1180};
constexpr Vec2 portraitCarousels = {sectionWidth, sharkSectionHeight + sectionGap + boatSectionHeight};
// Side by side, the taller section sets the height: the shark's 705 against the boat's 680.
constexpr Vec2 landscapeCarousels = {2 * sectionWidth + sectionGap, sharkSectionHeight};
// Far enough apart that the next look stays out of the carousel's window until it is dragged in.
constexpr int skinDistance = 700;
// At a distance of 700, the neighbour of a centred item begins 700 - 240 = 460 from the middle,
// just outside the carousel's half width of 452. A wider item or a shorter distance would let its
// edge show.
constexpr Vec2 itemSize = {480, 360};
// Layout units for each model unit: both kinds come out about as long as an item is wide.
constexpr float sharkScale = 290;
// Dividing an item's 480 by each scale gives the model length that it suits: about 1.7 units for a
// shark and 16 for a boat.
constexpr float boatScale = 30;
constexpr float turnSpeed = 40; // Degrees a second.
// Above the colour menu, which stands along the bottom of the shark carousel.
constexpr Vec3 sharkLift = {0, 40, 0};

// Looks up a text under the `Skins/` prefix, so `Txt_Owned` is read as `Skins/Txt_Owned`. The
// ad-removal prompt takes its texts from there too.
std::string Term(std::string_view id) {
    return Translate(fmt::format("Skins/{}", id));
}

// The product and the achievement of each skin that is earned, by the skin's name.
struct SkinReward {
    // `None` in both fields stands for a skin that no achievement gives; the item builders fall
    // back on such a default when a name is not in the table.
    CatalogID product = CatalogID::None;
    AchievementId achievement = AchievementId::None;
};

// Turns the list of achievements into a table by skin name, so that the item builders can ask for
// each enum name in turn. When two achievements lead to the same name, the later one in the list
// replaces the earlier.
std::map<std::string, SkinReward, std::less<>> SkinRewards() {
    std::map<std::string, SkinReward, std::less<>> rewards;
    for (const Achievement& achievement : AchievementsConfig::Load().achievements) {
        // A device-specific reward is read from its Android path whatever the device, because the
        // device shark's looks are folded into one name below.
        std::string_view path =
            achievement.rewardOption == RewardOption::DeviceSpecific ? achievement.androidSkin : achievement.rewardSkin;
        // Keeps what follows the last slash, so `a/b/Name` gives `Name`. A path without a slash is
        // kept whole: `rfind` returns `npos`, and adding 1 wraps it round to 0.
        std::string name(path.substr(path.rfind('/') + 1));
        // The device shark's two looks are one skin.
        if (name.starts_with(EnumName(SharkSkinType::DeviceMordax)))
            name = EnumName(SharkSkinType::DeviceMordax);
        rewards[name] = {achievement.reward, achievement.id};
    }
    return rewards;
}

// A turning model of a look inside an item of the carousel.
void AddModel(SceneObject& item, std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
              float scale, Vec3 offset) {
    // Spin and tilt sit on separate objects. The outer one has the place, the scale and the turn
    // about the upright axis; the inner one has a fixed tilt of 12 degrees, which is carried round
    // without the rotator having to allow for it.
    SceneObject& turning = item.AddChild(std::move(name), {.position = offset, .scale = Vec3::one * scale});
    // At 40 degrees a second, a full turn takes 9 seconds.
    turning.Add<Rotator>().rotationSpeed = {0, turnSpeed, 0};
    turning.AddChild("mesh", {.rotation = Quat::Euler(12, 0, 0)})
        .Add<MeshRenderer>(std::move(mesh), std::move(material));
}

// Makes a slot on the strip, to which the caller adds the model. Slot `index` stands `index *
// spacing` to the right of the strip's origin: with a spacing of 700, the first is at 0 and the
// fourth at 2100.
SceneObject& AddItem(SceneObject& strip, std::string name, int index, int spacing, const SkinReward& reward) {
    WidgetRect& rect = AddRect(strip, std::move(name), itemSize);
    rect.Pin(Anchor::center, {static_cast<float>(index * spacing), 0});
    rect.Object().Add<ModelWidget>();
    rect.Object().Add<CatalogItem>().itemId = reward.product;
    return rect.Object();
}

// The parts of one carousel that later steps need. `AddCarousel` sets every pointer before it
// returns. The objects belong to the scene, so this is a helper for the time of building and not
// something to keep.
struct Carousel {
    SceneObject* section = nullptr;
    WidgetRect* strip = nullptr;
    PointerEvents* pointer = nullptr;
    TextWidget* name = nullptr;
    ImageWidget* selectedMark = nullptr;
    SceneObject* owned = nullptr;
    SceneObject* offline = nullptr;
    SceneObject* belowCarousel = nullptr;
};

// The name over the carousel with the selected mark before it and the owned mark after it, the carousel, and the
// space under it for the achievement panel.
Carousel AddCarousel(SceneObject& body, const std::string& kind, float height) {
    Carousel carousel;
    SceneObject& section = AddRect(body, kind + "Section", {sectionWidth, height}).Object();
    carousel.section = &section;

    SceneObject& header = AddRect(section, "header", {sectionWidth, 90}).Pin(Anchor::top).Object();
    // Left empty here, as the text depends on which skin is showing; the view is given this label
    // to fill. Its 560 out of 904 leaves 172 at each end for the marks.
    carousel.name = &AddLabel(header, kind + "NameText", "", {560, 90}, mainTheme.headingSize * 0.8f);
    ImageWidget& mark = AddRoundedImage(header, kind + "SelectedCircle", mainTheme.accent, 34);
    mark.Rectangle().SetAnchors(Anchor::left, Anchor::left).SetSizeDelta({68, 68}).SetPivot(Anchor::left);
    mark.Rectangle().SetAnchoredPosition({12, 0});
    AddIcon(mark.Object(), "tick", Icons::check, 40);
    carousel.selectedMark = &mark;

    SceneObject& owned = AddRect(header, kind + "OwnedSprite", {170, 70}).Pin(Anchor::right, {-8, 0}).Object();
    AddRoundedImage(owned, "plate", mainTheme.accent, 30);
    AddLabel(owned, "label", Term("Txt_Owned"), {150, 60}, mainTheme.smallSize);
    carousel.owned = &owned;

    WidgetRect& view = AddRect(section, kind + "Carousel", carouselSize).Pin(Anchor::top, {0, -96});
    AddRoundedImage(view.Object(), "well", mainTheme.panelInset, mainTheme.buttonRadius);
    // With its items on it, the strip reaches far beyond the window, and the mask cuts off what
    // lies outside.
    view.Object().Add<ClipMask>();
    carousel.pointer = &view.Object().Add<PointerEvents>();
    AddIcon(view.Object(), "swipeLeft", Icons::chevronLeft, 56).Rectangle().Pin(Anchor::left, {28, 0});
    AddIcon(view.Object(), "swipeRight", Icons::chevronRight, 56).Rectangle().Pin(Anchor::right, {-28, 0});
    // The strip is only a small origin from which the items are placed, so moving it moves them
    // all. The arrows and the offline warning hang on the window instead and stay where they are.
    carousel.strip = &AddRect(view.Object(), kind + "SkinsContent", {10, 10});

    SceneObject& below =
        AddRect(section, "below", {sectionWidth, height - carouselSize.y - 110}).Pin(Anchor::bottom).Object();
    carousel.belowCarousel = &below;
    // Over the top of the carousel, clear of the achievement panel that shows with it.
    TextWidget& offline =
        AddLabel(view.Object(), "offlineWarning" + kind, Term("Txt_StoreOffline"), {560, 64}, mainTheme.smallSize);
    offline.Rectangle().Pin(Anchor::top, {0, -12});
    offline.color = mainTheme.danger;
    offline.Object().SetActive(false);
    carousel.offline = &offline.Object();
    return carousel;
}

// Fills the space under a carousel with the task at the top left, its progress along the bottom
// and the ad button on the right. `kind` names the objects and also chooses the type of skin that
// the view deals with.
AchievementView& AddAchievementPanel(SceneObject& below, const std::string& kind, const std::string& buttonName) {
    SceneObject& panel = AddRect(below, kind + "AchievementView", {sectionWidth, 0}).Stretch().Object();
    AddRoundedImage(panel, "plate", mainTheme.panel.WithAlpha(0.6f), mainTheme.buttonRadius);
    TextWidget& text = AddLabel(panel, "description", "", {sectionWidth - 300, 110}, mainTheme.smallSize);
    text.Rectangle().Pin(Anchor::topLeft, {24, -8});
    text.alignment = Anchor::left;

    // The row along the bottom is fitted by hand: the track runs from 24 to 448, the count from
    // 904 - 446 = 458 to 608, and the ad button from 618 to 888. Widening one of them means moving
    // or narrowing the others.
    SceneObject& track = AddRect(panel, "track", {sectionWidth - 480, 40}).Pin(Anchor::bottomLeft, {24, 22}).Object();
    AddRoundedImage(track, "groove", mainTheme.panelInset, 20);
    SceneObject& bar = AddRect(track, "bar", {0, 40}).Stretch().Object();
    ImageWidget& fill = AddRoundedImage(bar, "fill", mainTheme.mainAction, 20);
    Slider& slider = bar.AddWith<Slider>([&](Slider& made) { made.fill = fill.Rectangle(); });
    // The slider only displays progress: with the pointer turned off, the player can't drag it.
    bar.Add<CanvasGroup>().takesPointer = false;
    TextWidget& count = AddLabel(panel, "count", "", {150, 60}, mainTheme.smallSize);
    count.Rectangle().Pin(Anchor::bottomLeft, {sectionWidth - 446, 12});

    Button& watch = AddButton(panel, buttonName, fmt::format("{}  {}", Icons::video, Term("Btn_WatchAd")),
                              mainTheme.mainAction, {270, 120});
    watch.Rectangle().Pin(Anchor::right, {-16, 0});

    return panel.AddWith<AchievementView>([&](AchievementView& view) {
        // Every kind other than exactly `shark` is taken for a boat, so the spelling at the call
        // matters.
        view.skinType = kind == "shark" ? SkinType::Shark : SkinType::Boat;
        view.description = text;
        view.slider = slider;
        view.count = count;
        view.watchAdButton = watch;
    });
}

// The store's button, hidden once it has set up, with the price that it would show.
PurchasingButton& AddPurchaseButton(SceneObject& parent, const std::string& kind, TextWidget*& price) {
    Button& button = AddButton(parent, kind + "PurchaseButton", "", mainTheme.mainAction, {300, 120});
    // This is the same spot at the right edge where the achievement panel has its ad button, so
    // the two cover each other if both are shown.
    button.Rectangle().Pin(Anchor::right, {-16, 0});
    // The label is found by its object's name inside the button's face and handed back through
    // `price`. The result is used unchecked, so the button builder has to go on calling that child
    // `label`.
    price = &button.face->Object().FindChild("label")->Get<TextWidget>();
    return button.Object().Add<PurchasingButton>();
}

ColorSwapMenuView& AddColorMenu(SceneObject& carousel, ToggleGroup*& group) {
    // Wide enough for six options: 6 * 88 + 5 * 12 = 588, within the 600 that insets of 20 leave
    // of 640. More slots in the enum would need a wider menu.
    WidgetRect& menu = AddRect(carousel, "colorSwapMenu", {6 * 100 + 40, 110});
    menu.Pin(Anchor::bottom, {0, 10});
    AddRoundedImage(menu.Object(), "plate", mainTheme.outline.WithAlpha(0.75f), 50);
    StackLayout& row = AddRow(menu.Object(), "radioButtonGroup", 12);
    row.Rectangle().Stretch(Insets::Sides(20, 10));
    // Has to be set before the loop, since each toggle joins the group through this pointer.
    group = &row.Object().Add<ToggleGroup>();

    std::vector<Handle<Toggle>> toggles;
    for (const ColorSwapSlotId slot : EnumValues<ColorSwapSlotId>()) {
        SceneObject& option = AddRect(row.Object(), fmt::format("colorToggle_{}", EnumName(slot)), {88, 88}).Object();
        // Ring and pip are both circles, as their corner radii are half their sides: 44 for 88,
        // and 36 for the 72 that insets of 8 leave. The ring lies behind the pip and shows as a
        // band 8 wide around it when the toggle is on.
        ImageWidget& ring = AddRoundedImage(option, "ring", Color::white, 44);
        ring.Object().SetActive(false);
        ImageWidget& pip = AddRoundedImage(option, "pip", Color::white, 36);
        pip.Rectangle().Stretch(Insets::Sides(8, 8));
        TextWidget& lock = AddIcon(option, "lock", Icons::lock, 40);
        lock.color = mainTheme.outline;
        Toggle& toggle = option.AddWith<Toggle>([&](Toggle& made) {
            made.onMark = ring.Object();
            made.group = *group;
        });
        option.AddWith<ColorSwapOption>([&](ColorSwapOption& made) {
            made.id = slot;
            made.pip = pip;
            made.lockImg = lock.Object();
        });
        toggles.emplace_back(toggle);
    }
    menu.Object().SetActive(false);
    return menu.Object().AddWith<ColorSwapMenuView>([&](ColorSwapMenuView& view) {
        view.radioButtonGroup = *group;
        view.toggles = std::move(toggles);
    });
}

// Shark items in the order of their values; the device shark holds both of its looks.
void AddSharkItems(SkinView& view, SceneObject& strip, const std::map<std::string, SkinReward, std::less<>>& rewards,
                   AchievementView& panel) {
    // `view.sharkSkinDistance` must already be set, because the slots are placed by it. A shark's
    // slot number on the strip is also its index in `view.sharkSkins`, as both follow the enum.
    int index = 0;
    for (const SharkSkinType skin : EnumValues<SharkSkinType>()) {
        const std::string name = EnumName(skin);
        const auto reward = rewards.find(name);
        const SkinReward earned = reward == rewards.end() ? SkinReward{} : reward->second;
        SceneObject& item = AddItem(strip, name, index++, view.sharkSkinDistance, earned);
        // Unearned sharks are entered too, with `AchievementId::None`, so the panel has an entry
        // for each shark.
        panel.sharkAchievements[skin] = earned.achievement;
        if (skin == SharkSkinType::DeviceMordax) {
            // Both looks stand at the same place in one slot, and the view gets a handle to each.
            // The names given to the models here are the ones that `FindChild` asks for below, so
            // they have to change together.
            for (const char* look : {"DeviceMordaxAndroid", "DeviceMordaxIos"}) {
                const SharkLook& device = SharkLookNamed(look);
                AddModel(item, look, MakeSharkMesh(device), MakeSharkMaterial(device), sharkScale, sharkLift);
            }
            view.androidShark = *item.FindChild("DeviceMordaxAndroid");
            view.iphoneShark = *item.FindChild("DeviceMordaxIos");
        } else {
            // The enum name doubles as the name of the look, so a new shark needs a look spelt the
            // same way.
            const SharkLook& look = SharkLookNamed(name);
            AddModel(item, "model", MakeSharkMesh(look), MakeSharkMaterial(look), sharkScale, sharkLift);
        }
        view.sharkSkins.emplace_back(item);
    }
}

// Works as `AddSharkItems` does, and needs `view.boatSkinDistance` to be set first. Each boat has
// a single model, set 60 below the middle and not lifted, as there is no colour menu to keep clear
// of in its carousel.
void AddBoatItems(SkinView& view, SceneObject& strip, const std::map<std::string, SkinReward, std::less<>>& rewards,
                  AchievementView& panel) {
    int index = 0;
    for (const BoatSkinType skin : EnumValues<BoatSkinType>()) {
        const std::string name = EnumName(skin);
        const auto reward = rewards.find(name);
        const SkinReward earned = reward == rewards.end() ? SkinReward{} : reward->second;
        SceneObject& item = AddItem(strip, name, index++, view.boatSkinDistance, earned);
        panel.boatAchievements[skin] = earned.achievement;
        const BoatLook& look = BoatLookNamed(name);
        AddModel(item, "model", MakeBoatModel(look, 0).mesh, MakeBoatMaterial(look), boatScale, {0, -60, 0});
        view.boatSkins.emplace_back(item);
    }
}

} // namespace

SkinView& AddSkinsWindow(SceneObject& canvas, const LobbyMenu& menu, std::shared_ptr<PlayerLoadout> loadout) {
    const WindowParts window = AddWindow(canvas, "skinsWindow", Term("Txt_SelectYourSkins"), portraitWindow);
    SceneObject& root = *window.root;
    SceneObject& body = window.body->Object();
    window.body->spacing = sectionGap;

    StackLayout& carousels = AddColumn(body, "carousels", sectionGap);
    carousels.Rectangle().SetSizeDelta(portraitCarousels);
    // Keeps the two headers level when the sections stand side by side, where the boat's is 25
    // shorter.
    carousels.alignment = Anchor::top;
    Carousel shark = AddCarousel(carousels.Object(), "shark", sharkSectionHeight);
    Carousel boat = AddCarousel(carousels.Object(), "boat", boatSectionHeight);
    Button& select =
        AddMainButton(body, "selectButton", Term("Btn_Select"), Icons::check, {sectionWidth, mainTheme.buttonHeight});
    window.body->stretchesAcross = false; // the select button keeps a carousel's width when they stand side by side
    // Each entry is a rectangle with its upright size and its sideways size. Panel and stack have
    // to change together: the 1828 of two sections would not fit into an upright panel of 1000.
    root.AddWith<StackOrientationToggler>([&](StackOrientationToggler& toggler) {
        toggler.stack = carousels;
        toggler.sizes = {{window.panel->Rectangle(), portraitWindow, landscapeWindow},
                         {carousels.Rectangle(), portraitCarousels, landscapeCarousels}};
    });

    AchievementView& sharkPanel = AddAchievementPanel(*shark.belowCarousel, "shark", "watchSharkAdButton");
    AchievementView& boatPanel = AddAchievementPanel(*boat.belowCarousel, "boat", "watchBoatAdButton");
    TextWidget* sharkPrice = nullptr;
    TextWidget* boatPrice = nullptr;
    PurchasingButton& sharkBuy = AddPurchaseButton(*shark.belowCarousel, "shark", sharkPrice);
    PurchasingButton& boatBuy = AddPurchaseButton(*boat.belowCarousel, "boat", boatPrice);

    // The strip's parent is the carousel's window. The colour button and its menu go there and not
    // on the strip, so that they don't slide away with the sharks.
    SceneObject& sharkView = *shark.strip->Object().Parent();
    Button& colors = AddIconButton(sharkView, "colorSwapMenuButton", Icons::brush, mainTheme.secondary, 100);
    colors.Rectangle().Pin(Anchor::topRight, {-16, -16});
    ToggleGroup* group = nullptr;
    ColorSwapMenuView& colorMenu = AddColorMenu(sharkView, group);
    auto& colorManager = root.AddWith<ColorSwapMenuManager>([&](ColorSwapMenuManager& made) { made.ui = colorMenu; });

    ViewTransitionEvents& transition = AddClosedTransition(root);

    const auto rewards = SkinRewards();
    SkinView& view = root.AddWith<SkinView>([&](SkinView& made) {
        made.colorSwapMenuButton = colors;
        made.colorSwapManager = colorManager;
        made.sharkAchievementView = sharkPanel;
        made.boatAchievementView = boatPanel;
        made.sharkSkinsContent = *shark.strip;
        made.boatSkinsContent = *boat.strip;
        made.sharkNameText = *shark.name;
        made.boatNameText = *boat.name;
        made.sharkSelectedCircle = *shark.selectedMark;
        made.boatSelectedCircle = *boat.selectedMark;
        // In spite of their names, these two are given theme colours: the accent for a selected
        // skin and the inset colour for the others.
        made.selectedSprite = mainTheme.accent;
        made.notSelectedSprite = mainTheme.panelInset;
        made.sharkPurchaseButton = sharkBuy;
        made.boatPurchaseButton = boatBuy;
        made.sharkPriceTxt = *sharkPrice;
        made.boatPriceTxt = *boatPrice;
        made.selectButton = select;
        made.closeButton = *window.closeButton;
        made.sharkOwnedSprite = *shark.owned;
        made.boatOwnedSprite = *boat.owned;
        made.offlineWarningShark = *shark.offline;
        made.offlineWarningBoat = *boat.offline;
        made.loadout = std::move(loadout);
        // Both distances have to be set before the two calls below, which read them from the view
        // to place each item.
        made.sharkSkinDistance = skinDistance;
        made.boatSkinDistance = skinDistance;
        AddSharkItems(made, shark.strip->Object(), rewards, sharkPanel);
        AddBoatItems(made, boat.strip->Object(), rewards, boatPanel);
    });

    // The handlers run long after this function has returned, so they capture a handle and not a
    // local reference. Each carousel has its own pair of methods, which is how the view can tell
    // which one is being dragged.
    const Handle<SkinView> skins = view;
    shark.pointer->dragged.Bind(skins, [skins](const PointerData& pointer) { skins->OnSharkDrag(pointer); });
    shark.pointer->dragEnded.Bind(skins, [skins](const PointerData& pointer) { skins->OnEndSharkDrag(pointer); });
    boat.pointer->dragged.Bind(skins, [skins](const PointerData& pointer) { skins->OnBoatDrag(pointer); });
    boat.pointer->dragEnded.Bind(skins, [skins](const PointerData& pointer) { skins->OnEndBoatDrag(pointer); });

    // The menu may come without a skins button. The window is then built all the same, but nothing
    // here opens it.
    if (menu.skins) {
        const Handle<ViewTransitionEvents> opening = transition;
        menu.skins->clicked.Bind(opening, [opening] { opening->PlayIntro(); });
    }
    return view;
}

// Starts closed, with nothing here to open it: `RewardsWindow` gets the transition together with
// both buttons.
RewardsWindow& AddRewardsWindow(SceneObject& canvas) {
    const WindowParts window = AddWindow(canvas, "rewardsWindow", Term("Txt_RemoveAdsTitle"), {960, 900});
    SceneObject& body = window.body->Object();
    AddLabel(body, "message", Term("Txt_RemoveAdsMessage"), {0, 360});
    Button& prompt = AddMainButton(body, "promptButton", Term("Btn_RemoveAds"), Icons::ban);
    ViewTransitionEvents& transition = AddClosedTransition(*window.root);
    return window.root->AddWith<RewardsWindow>([&](RewardsWindow& made) {
        made.promptButton = prompt;
        made.closeButton = *window.closeButton;
        made.transitionManager = transition;
    });
}
