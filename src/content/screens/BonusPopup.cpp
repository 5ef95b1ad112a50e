/*
 * Builds the bonus window from AddWindow's parts and fills its body from top to bottom: pitch,
 * rewards, counter and watch button. The texts that change are made empty and handed to
 * BonusPointsButton. AddClosedTransition then leaves the window closed. The logic goes on the
 * menu's button and not in the window, since a closed window is an inactive object.
 */
#include "content/screens/BonusPopup.h"

#include "content/screens/Builders.h"
#include "content/screens/LobbyMenu.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/BonusPointsButton.h"

#include <fmt/format.h>

namespace {

constexpr Vec2 rewardSize = {380, 230};

// An icon over an amount, on a plate of its own.
TextWidget& AddReward(SceneObject& row, const char* name, const char* icon, Color color, const char* term) {
    // Returns only the amount's text, the one part that is filled later; icon, plate and caption
    // stay as they are made here.
    SceneObject& plate = AddRect(row, name, rewardSize).Object();
    AddRoundedImage(plate, "plate", mainTheme.panelInset, mainTheme.buttonRadius);
    TextWidget& shown = AddIcon(plate, "icon", icon, 72);
    shown.color = color;
    shown.Rectangle().Pin(Anchor::top, {0, -10});
    TextWidget& amount = AddLabel(plate, "amount", "", {rewardSize.x, 80}, mainTheme.headingSize);
    amount.Rectangle().Pin(Anchor::center, {0, -28});
    AddLabel(plate, "caption", Translate(term), {rewardSize.x - 20, 56}, mainTheme.smallSize)
        .Rectangle()
        .Pin(Anchor::bottom, {0, 12});
    return amount;
}

} // namespace

BonusPointsButton& AddBonusPopup(SceneObject& parent, const LobbyMenu& menu) {
    const WindowParts window = AddWindow(parent, "bonusPopup", Translate("Bonus/Txt_Title"), {960, 1140});
    SceneObject& body = window.body->Object();

    AddLabel(body, "pitch", Translate("Bonus/Txt_Pitch"), {0, 120}, mainTheme.labelSize).color = mainTheme.mutedText;

    // The plates are 230 high, so this box is 270. A width of 0 is enough because the body's
    // column stretches its children across.
    SceneObject& rewards = AddRect(body, "rewards", {0, rewardSize.y + 40}).Object();
    SceneObject& row = AddRow(rewards, "row", mainTheme.spacing).Object();
    TextWidget& sharkPoints = AddReward(row, "sharkPoints", Icons::star, mainTheme.secondary, "Bonus/Txt_SharkPoints");
    TextWidget& coins = AddReward(row, "coins", Icons::coins, mainTheme.mainAction, "Bonus/Txt_Coins");
    // The badge leans over the rewards' corner.
    SceneObject& badge = AddRect(rewards, "MultIcon", {150, 100}).Object();
    badge.Get<WidgetRect>().Pin(Anchor::topRight, {20, 20});
    AddRoundedImage(badge, "plate", mainTheme.danger, 50);
    AddLabel(badge, "label", "x2", {150, 100}, mainTheme.headingSize * 0.8f);
    // Hidden until the bonus logic, which gets it as MultIcon, switches it on.
    badge.SetActive(false);

    TextWidget& counter = AddTitle(body, "counterText", "", {0, 150});
    AddLabel(body, "counterCaption", Translate("Bonus/Txt_VideosLeft"), {0, 60}, mainTheme.smallSize).color =
        mainTheme.mutedText;
    Button& watch = AddMainButton(body, "watchAdButton", Translate("Bonus/Btn_Watch"), Icons::video);

    // Comes after the whole body is in place, as it ends by switching the window off.
    ViewTransitionEvents& transition = AddClosedTransition(*window.root);

    return menu.bonus->Object().AddWith<BonusPointsButton>([&](BonusPointsButton& bonus) {
        bonus.watchAdsPopUp = transition;
        bonus.watchAdButton = watch;
        bonus.closePopupButton = *window.closeButton;
        bonus.counterText = counter;
        bonus.MultIcon = badge;
        bonus.sharkPointsText = sharkPoints;
        bonus.coinsText = coins;
    });
}
