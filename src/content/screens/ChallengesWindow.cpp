/*
 * Builds the daily challenge window, its reward toast, the pip on the lobby's challenge button and
 * the controller that joins them. AddChallengePanel lays out one challenge and hands its widgets
 * to a panel view. The window's view then takes four of those, with the clock text, the toast and
 * the transition. The controller gets that view and the pip, and a press on the lobby's button
 * calls its ShowMenu. Widgets come before the components that refer to them, so the order of the
 * steps matters.
 */
#include "content/screens/ChallengesWindow.h"

#include "content/screens/Builders.h"
#include "content/screens/LobbyMenu.h"
#include "content/screens/LoginCalendar.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/NotificationPip.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/daily/DailyChallengeMenuController.h"
#include "ui/lobby/daily/DailyChallengeMenuView.h"
#include "ui/lobby/daily/DailyChallengePanelView.h"
#include "ui/lobby/daily/DailyRewardView.h"

namespace {

// Four of these stacked take 4 * 230 = 920 of the window's 1320 height, which leaves 400 for the
// title, the clock row and the gaps. A taller panel needs a taller window.
constexpr Vec2 panelSize = {860, 230};
constexpr float rewardWidth = 220;

// A bar that only shows how far the challenge is.
Slider& AddProgressBar(SceneObject& info) {
    // In a panel 230 high these insets leave a bar 230 - 150 - 44 = 36 high.
    WidgetRect& bar = AddRect(info, "progressSlider");
    bar.Stretch({.left = 28, .right = 320, .top = 150, .bottom = 44});
    AddRoundedImage(bar.Object(), "groove", mainTheme.outline, 16);
    ImageWidget& fill = AddRoundedImage(bar.Object(), "fill", mainTheme.accent, 16);
    return bar.Object().AddWith<Slider>([&](Slider& slider) {
        // Keeps the player from dragging the bar, so its value changes only through code.
        slider.interactable = false;
        slider.fill = fill.Rectangle();
        slider.targetGraphic = Handle<PaintedWidget>(fill);
    });
}

// The description, progress and amount texts start empty; the returned view holds the references
// through which they can be filled. Within each frame the pieces are added back to front: the
// inner plate first, the blocker last.
DailyChallengePanelView& AddChallengePanel(SceneObject& body, const char* name) {
    SceneObject& root = AddRect(body, name, panelSize).Object();
    ImageWidget& frame = AddRoundedImage(root, "challengeFrame", Color::white, mainTheme.buttonRadius);
    // Ends short of the reward frame by half a spacing. Both use rewardWidth, so changing that
    // constant moves the two frames together.
    frame.Rectangle().Stretch({.right = rewardWidth + mainTheme.spacing / 2});
    // Inset by 6, so the white frame behind shows as a thin rim. The view is given the outer
    // image, so a colour set on it shows only in that rim.
    AddRoundedImage(frame.Object(), "inner", mainTheme.panelInset, mainTheme.buttonRadius * 0.8f)
        .Rectangle()
        .Stretch(Insets::All(6));
    SceneObject& info = frame.Object();
    TextWidget& description = AddLabel(info, "description", "", {0, 0}, mainTheme.labelSize * 0.9f);
    description.Rectangle().Stretch({.left = 24, .right = 24, .top = 14, .bottom = 96});
    Slider& slider = AddProgressBar(info);
    TextWidget& progressText = AddLabel(info, "progressTxt", "", {300, 60}, mainTheme.smallSize);
    progressText.Rectangle().Pin(Anchor::bottomRight, {-24, 16});
    // Covers 14 to 114 above the frame's bottom, the same strip as the bar (44 to 80) and the
    // progress text (16 to 76), so it overlaps them while it is active.
    Button& claim = AddMainButton(info, "claimButton", Translate("DailyQuest/Btn_Claim"), nullptr, {380, 100});
    claim.Rectangle().Pin(Anchor::bottom, {0, 14});
    ImageWidget& infoBlocker = AddRoundedImage(info, "infoBlocker", mainTheme.backdrop, mainTheme.buttonRadius);

    ImageWidget& rewardFrame = AddRoundedImage(root, "rewardFrame", Color::white, mainTheme.buttonRadius);
    // Anchored along the whole right edge, so the zero in the size means full height, and the
    // right pivot makes the width grow inwards.
    rewardFrame.Rectangle()
        .SetAnchors(Anchor::bottomRight, Anchor::topRight)
        .SetPivot(Anchor::right)
        .SetSizeDelta({rewardWidth, 0});
    AddRoundedImage(rewardFrame.Object(), "inner", mainTheme.panelInset, mainTheme.buttonRadius * 0.8f)
        .Rectangle()
        .Stretch(Insets::All(6));
    TextWidget& icon = AddIcon(rewardFrame.Object(), "rewardIcon", Icons::coins, 90);
    icon.Rectangle().Pin(Anchor::center, {0, 30});
    TextWidget& amount = AddLabel(rewardFrame.Object(), "rewardAmnt", "", {rewardWidth - 20, 70}, mainTheme.labelSize);
    amount.Rectangle().Pin(Anchor::bottom, {0, 14});
    ImageWidget& rewardBlocker =
        AddRoundedImage(rewardFrame.Object(), "rewardBlocker", mainTheme.backdrop, mainTheme.buttonRadius);
    // A child of the blocker, so the tick appears and disappears with it.
    TextWidget& tick = AddIcon(rewardBlocker.Object(), "claimedMark", Icons::check, 120);
    tick.color = mainTheme.accent;

    return root.AddWith<DailyChallengePanelView>([&](DailyChallengePanelView& panel) {
        panel.description = description;
        panel.progressSlider = slider;
        panel.progressTxt = progressText;
        panel.claimButton = claim;
        panel.rewardIcon = icon;
        panel.rewardAmnt = amount;
        panel.rewardBlocker = rewardBlocker.Object();
        panel.infoBlocker = infoBlocker.Object();
        panel.challengeFrame = frame;
        panel.rewardFrame = rewardFrame;
    });
}

} // namespace

// Needs menu.challenges to be set, as the pip and the click are both attached to it.
DailyChallengeMenuController& AddChallengesWindow(SceneObject& canvas, const LobbyMenu& menu) {
    const WindowParts window =
        AddWindow(canvas, "challengesWindow", Translate("DailyQuest/Txt_DailyQuest"), {960, 1320});
    SceneObject& body = window.body->Object();
    SceneObject& clock = AddRow(body, "countDown", mainTheme.spacing / 2).Object();
    clock.Get<WidgetRect>().SetSize({0, 70});
    AddLabel(clock, "timeLeft", Translate("DailyQuest/Txt_TimeLeft"), {440, 70}, mainTheme.labelSize).color =
        mainTheme.mutedText;
    TextWidget& time = AddLabel(clock, "timeTxt", "", {260, 70}, mainTheme.labelSize);
    time.color = mainTheme.mainAction;

    DailyChallengePanelView& easy = AddChallengePanel(body, "easyChallenge");
    DailyChallengePanelView& medium = AddChallengePanel(body, "mediumChallenge");
    DailyChallengePanelView& hard = AddChallengePanel(body, "hardChallenge");
    DailyChallengePanelView& total = AddChallengePanel(body, "totalChallenge");

    auto& transition = window.root->Add<ViewTransitionEvents>();
    AddWindowMotion(transition);
    // The window starts closed; the view is added to the root while it is already inactive.
    window.root->SetActive(false);
    // Sits on the canvas and not under the window, so deactivating the window's root does not hide
    // it.
    DailyRewardView& toast = AddRewardToast(canvas, "challengeRewardToast");
    auto& view = window.root->AddWith<DailyChallengeMenuView>([&](DailyChallengeMenuView& made) {
        made.easyChallengeView = easy;
        made.mediumChallengeView = medium;
        made.hardChallengeView = hard;
        made.totalChallengeView = total;
        made.rewardToastView = toast;
        made.timeTxt = time;
        made.transitionEvents = transition;
    });
    window.closeButton->clicked.Bind(&view, [&view] { view.Hide(); });

    // The pip in the button's corner.
    ImageWidget& dot = AddRoundedImage(menu.challenges->Object(), "notificationPip", mainTheme.danger, 24);
    // Both anchors are the corner and the pivot is the centre, so the dot hangs 24 over each edge.
    // With a radius of 24 on a size of 48 it is a circle.
    dot.Rectangle().SetAnchors(Anchor::topRight, Anchor::topRight).SetPivot(Anchor::center).SetSizeDelta({48, 48});
    // The component sits on the button and not on the dot, so it stays on an active object while
    // the dot is switched off.
    auto& pip = menu.challenges->Object().AddWith<NotificationPip>([&](NotificationPip& made) { made.pip = dot; });
    dot.Object().SetActive(false);

    // On an object that stays active, so that the countdown runs while the menu is closed.
    SceneObject& holder = canvas.AddChild("dailyChallengeMenu");
    auto& controller = holder.AddWith<DailyChallengeMenuController>([&](DailyChallengeMenuController& made) {
        made.ui = view;
        made.notifPip = pip;
    });
    menu.challenges->clicked.Bind(&controller, [&controller] { controller.ShowMenu(); });
    return controller;
}
