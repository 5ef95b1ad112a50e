/*
 * Builds the lobby's power-up upgrade window as a tree of widgets, then hands those widgets to the
 * components that run it. Each power-up in the loadout gets a row, and the row's panel view is
 * gathered in a map by type. The window's view takes that map, the info popup and the loadout; the
 * manager then takes the view and the same loadout. The order matters, as each component is wired
 * to what was built before it. Nothing here reads a price or the level reached: the panels are
 * only given the widgets to show them in.
 */
#include "content/screens/UpgradesWindow.h"

#include "content/screens/Builders.h"
#include "content/sounds/Sounds.h"
#include "meta/progress/PlayerLoadout.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/upgrades/PowerUpInfoView.h"
#include "ui/lobby/upgrades/PowerUpUpgradeManager.h"
#include "ui/lobby/upgrades/PowerUpUpgradePanelView.h"
#include "ui/lobby/upgrades/PowerUpUpgradingView.h"

#include <fmt/format.h>

namespace {

// The window's 960 less mainTheme.padding, 48, on both sides.
constexpr float rowWidth = 864;
constexpr float rowHeight = 176;
constexpr float infoSize = 104;
constexpr Vec2 upgradeSize = {250, 128};
constexpr float barHeight = 34;

const char* IconOf(PowerUpType type) {
    switch (type) {
    case PowerUpType::ScoreMult:
        return Icons::star;
    case PowerUpType::CoinMult:
        return Icons::coins;
    case PowerUpType::Invulnerability:
        return Icons::shield;
    case PowerUpType::HealthDrop:
        return Icons::medkit;
    case PowerUpType::Magnet:
        return Icons::magnet;
    case PowerUpType::TsunamiWave:
        return Icons::drop;
    case PowerUpType::ExtraTime:
        return Icons::clock;
    }
    // Reached only by a value that no case names. With no default in the switch, a compiler that
    // warns of unhandled enumerators can point out a new type that has no icon.
    return Icons::star;
}

// A bar that shows the level and takes no pointer.
Slider& AddLevelBar(SceneObject& row, float levels) {
    // The width of 0 is a placeholder: AddRow stretches the bar between anchors once it is built.
    WidgetRect& area = AddRect(row, "completionBar", {0, barHeight});
    area.Object().Add<CanvasGroup>().takesPointer = false;
    AddRoundedImage(area.Object(), "groove", mainTheme.panel, barHeight / 2);
    ImageWidget& fill = AddRoundedImage(area.Object(), "fill", mainTheme.accent, barHeight / 2);
    return area.Object().AddWith<Slider>([&](Slider& slider) {
        slider.minValue = 0;
        slider.maxValue = levels;
        slider.wholeNumbers = true;
        slider.fill = fill.Rectangle();
    });
}

// `levels` is the number of steps on the row's bar, so a power-up with five entries of stats gets
// a bar from 0 to 5.
PowerUpUpgradePanelView& AddRow(SceneObject& list, PowerUpType type, float levels) {
    SceneObject& row = AddRect(list, fmt::format("{}Row", EnumName(type)), {rowWidth, rowHeight}).Object();
    AddRoundedImage(row, "plate", mainTheme.panelInset, mainTheme.buttonRadius);

    Button& info = AddIconButton(row, "infoButton", Icons::info, mainTheme.secondary, infoSize);
    info.Rectangle().Pin(Anchor::left, {24, 0});
    AddIcon(row, "icon", IconOf(type), 56).Rectangle().Pin(Anchor::topLeft, {150, -22});

    // The name over the bar, the level beside the bar, both between the info and the upgrade buttons.
    const float textLeft = 226, textRight = upgradeSize.x + 48, levelWidth = 130;
    TextWidget& title = AddLabel(row, "title", "", {0, 70}, mainTheme.labelSize);
    title.alignment = Anchor::left;
    title.Rectangle().SetAnchors(Anchor::topLeft, Anchor::topRight).SetPivot(Anchor::topLeft);
    // Anchored to both sides, the title is as wide as the row plus a negative delta: 864 - (226 +
    // 298) = 340. The 298 on the right is the upgrade button's 250 with 24 on either side of it.
    title.Rectangle().SetSizeDelta({-(textLeft + textRight), 70}).SetAnchoredPosition({textLeft, -16});

    TextWidget& level = AddLabel(row, "completionNums", "", {levelWidth, 60}, mainTheme.smallSize);
    level.color = mainTheme.mutedText;
    level.alignment = Anchor::right;
    level.Rectangle().Pin(Anchor::bottomRight, {-textRight, 22});

    Slider& bar = AddLevelBar(row, levels);
    bar.Rectangle().SetAnchors(Anchor::bottomLeft, Anchor::bottomRight).SetPivot(Anchor::bottomLeft);
    // The same sum for the bar, less the level text and a gap of 16: 864 - (150 + 298 + 130 + 16)
    // = 270. It starts under the icon, at 150, and so ends at 420, where the level text begins at
    // 436.
    bar.Rectangle().SetSizeDelta({-(150 + textRight + levelWidth + 16), barHeight}).SetAnchoredPosition({150, 36});

    Button& upgrade = AddButton(row, "upgradeButton", "", mainTheme.mainAction, upgradeSize);
    upgrade.Rectangle().Pin(Anchor::right, {-24, 0});
    // The price is written in the button's own label. The search must find one, as its result is
    // used unchecked.
    TextWidget& price = *upgrade.Object().FindInChildren<TextWidget>();
    price.size = mainTheme.labelSize;

    return row.AddWith<PowerUpUpgradePanelView>([&](PowerUpUpgradePanelView& panel) {
        panel.title = title;
        panel.moreInfoButton = info;
        panel.upgradeButton = upgrade;
        panel.completionNums = level;
        panel.completionBar = bar;
        panel.priceLbl = price;
    });
}

// The view is given a single close button, the corner's. That is why the lower button passes its
// click on to that one instead of being wired to the view itself.
PowerUpInfoView& AddInfoPopup(SceneObject& parent) {
    const WindowParts popup = AddWindow(parent, "powerUpInfo", "", {900, 760});
    SceneObject& body = popup.body->Object();
    TextWidget& description = AddLabel(body, "description", "", {0, 380}, mainTheme.labelSize);
    Button& done = AddMainButton(body, "gotItButton", Translate("Support/Btn_Close"));
    ViewTransitionEvents& transition = AddClosedTransition(*popup.root);
    // The button under the text closes the popup as the corner's does.
    done.clicked.Bind(Handle<Button>(*popup.closeButton),
                      [close = Handle<Button>(*popup.closeButton)] { close->clicked.Invoke(); });
    return popup.root->AddWith<PowerUpInfoView>([&](PowerUpInfoView& view) {
        view.powUpNameLbl = *popup.title;
        view.description = description;
        view.closeButton = *popup.closeButton;
        view.transition = transition;
    });
}

} // namespace

// The loadout must not be null: its power-ups are read at once to make the rows.
PowerUpUpgradingView& AddUpgradesWindow(SceneObject& parent, std::shared_ptr<PlayerLoadout> loadout) {
    const WindowParts window = AddWindow(parent, "upgradesWindow", Translate("Lobby/Btn_Upgrades"), {960, 1640});
    SceneObject& body = window.body->Object();
    // Seven rows need 7 × 176 + 6 × 16 = 1328 of these 1400 units, before any padding; an eighth
    // would bring the scrolling into use.
    StackLayout& list = AddScrollColumn(body, "powerUps", {rowWidth, 1400}, mainTheme.spacing / 2);

    std::map<PowerUpType, Handle<PowerUpUpgradePanelView>> panels;
    for (const auto& [type, levels] : loadout->powUpData.info)
        panels[type] = AddRow(list.Object(), type, static_cast<float>(levels.stats.size()));

    // A child of the window's root, so it belongs to the window and lies over its body.
    PowerUpInfoView& info = AddInfoPopup(*window.root);
    AddClosedTransition(*window.root);
    auto& view = window.root->AddWith<PowerUpUpgradingView>([&](PowerUpUpgradingView& upgrading) {
        upgrading.upgradePanels = panels;
        upgrading.infoView = info;
        upgrading.loadoutInfo = loadout;
    });

    SceneObject& managerObject = parent.AddChild("powerUpUpgrades");
    // The sound sits with the manager, outside the window's tree, so that shutting the window
    // leaves both alone.
    AudioSource& paid = AddSound(managerObject, Sound::Purchase);
    managerObject.AddWith<PowerUpUpgradeManager>([&](PowerUpUpgradeManager& manager) {
        manager.purchaseSFX = paid;
        manager.loadoutInfo = loadout;
        manager.ui = view;
    });
    return view;
}
