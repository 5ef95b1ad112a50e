#include "content/screens/LoginCalendar.h"

#include "content/screens/BackButton.h"
#include "content/screens/Builders.h"
#include "content/sounds/Sounds.h"
#include "meta/challenges/DailyRewardConfig.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/common/Window.h"
#include "ui/lobby/daily/DailyRewardSplashView.h"
#include "ui/lobby/daily/DailyRewardView.h"

#include <fmt/format.h>

namespace {

constexpr Vec2 daySize = {196, 300};

// Switched on and off through its transition, so that its button and Back close it the same way.
ViewTransitionEvents& AddTransition(SceneObject& root) {
    auto& transition = root.Add<ViewTransitionEvents>();
    transition.disableOutroDelay = 0;
    root.SetActive(false);
    return transition;
}

// The splash over everything else of the lobby: what was won, and a button to go on that also answers Back.
DailyRewardSplashView& AddSplash(SceneObject& parent) {
    SceneObject& root = AddRect(parent, "rewardSplash").Stretch().Object();
    AddBackdrop(root);
    ImageWidget& panel = AddPanel(root, "panel", {900, 1000});
    SceneObject& body = AddColumn(panel.Object(), "body").Rectangle().Stretch(Insets::All(mainTheme.padding)).Object();
    AddLabel(body, "youCollected", Translate("DailyLogin/Txt_YouCollected"), {0, 90}).color = mainTheme.mutedText;
    TextWidget& picture = AddIcon(body, "rewardImage", Icons::gift, 300);
    picture.Rectangle().SetSize({0, 340});
    TextWidget& title = AddTitle(body, "splashTitle", "", {0, 180});
    Button& onward = AddMainButton(body, "continueButton", Translate("MatchHUD/Txt_Continue"), Icons::check);
    onward.Object().Add<BackButton>();
    root.Add<Window>().closeButton = onward;

    ViewTransitionEvents& transition = AddTransition(root);
    AddWindowMotion(transition);
    AddSoundOnWake(root, Sound::Claim); // Once closed, so that it sounds only as a prize is shown.
    return root.AddWith<DailyRewardSplashView>([&](DailyRewardSplashView& view) {
        view.transitionEvents = transition;
        view.splashTitle = title;
        view.rewardImage = picture;
        view.continueButton = onward;
    });
}

Button& AddDay(SceneObject& row, int index) {
    Button& button = AddButton(row, fmt::format("day{}", index + 1), "", mainTheme.panelInset, daySize);
    SceneObject& face = button.face->Object();
    ImageWidget& frame = AddRoundedImage(face, "frame", Color::white, mainTheme.buttonRadius);
    AddRoundedImage(face, "inner", mainTheme.panelInset, mainTheme.buttonRadius * 0.8f)
        .Rectangle()
        .Stretch(Insets::All(8));
    AddLabel(face, "dayLabel", fmt::format(fmt::runtime(Translate("DailyLogin/Txt_Day")), index + 1),
             {daySize.x - 24, 56}, mainTheme.smallSize)
        .Rectangle()
        .Pin(Anchor::top, {0, -14});
    TextWidget& icon = AddIcon(face, "rewardIcon", Icons::gift, 96);
    icon.Rectangle().Pin(Anchor::center, {0, 14});
    TextWidget& name = AddLabel(face, "rewardName", "", {daySize.x - 24, 96}, mainTheme.smallSize * 0.8f);
    name.Rectangle().Pin(Anchor::bottom, {0, 22});
    TextWidget& collected = AddIcon(face, "collectedIcon", Icons::check, 120);
    collected.color = mainTheme.accent;
    collected.Rectangle().Pin(Anchor::center, {0, 14});
    TextWidget& today = AddIcon(face, "availableImage", Icons::star, 56);
    today.color = mainTheme.mainAction;
    today.Rectangle().Pin(Anchor::topRight, {18, 18}); // hangs over the corner, clear of the day

    button.Object().AddWith<DailyLoginRewardView>([&](DailyLoginRewardView& slot) {
        slot.RewardName = name;
        slot.RewardIcon = icon;
        slot.CollectedIcon = collected.Object();
        slot.AvailableImage = today.Object();
        slot.Frame = frame;
    });
    return button;
}

} // namespace

DailyRewardView& AddLoginCalendar(SceneObject& canvas) {
    const WindowParts window = AddWindow(canvas, "loginCalendar", Translate("DailyLogin/Txt_Title"), {960, 900});
    SceneObject& body = window.body->Object();
    std::vector<Handle<Button>> days;
    // Four days above and three below, the last as the week's prize.
    for (const auto& [first, count] : {std::pair{0, 4}, std::pair{4, 3}}) {
        SceneObject& row = AddRow(body, fmt::format("week{}", first), mainTheme.spacing / 2).Object();
        row.Get<WidgetRect>().SetSize({0, daySize.y});
        for (int i = first; i < first + count; ++i)
            days.emplace_back(AddDay(row, i));
    }
    // Over the calendar, and outside it, so that it stays when the calendar closes under it.
    DailyRewardSplashView& splash = AddSplash(canvas);
    ViewTransitionEvents& transition = AddTransition(*window.root);
    AddWindowMotion(transition);
    DailyRewardView& view = window.root->AddWith<DailyRewardView>([&](DailyRewardView& made) {
        made.transitionEvents = transition;
        made.config = std::make_shared<const DailyLoginConfig>(DailyLoginConfig::Load());
        made.rewardSplash = splash;
        made.DailyButtons = days;
    });
    window.closeButton->clicked.Bind(&view, [&view] { view.Hide(); });
    return view;
}

DailyRewardView& AddRewardToast(SceneObject& canvas, std::string name) {
    // Only a holder for the splash: it stops no pointer of its own.
    SceneObject& root = AddRect(canvas, std::move(name)).Stretch().Object();
    DailyRewardSplashView& splash = AddSplash(root);
    ViewTransitionEvents& transition = AddTransition(root);
    transition.leaveEnabledAfterOutro = true;
    return root.AddWith<DailyRewardView>([&](DailyRewardView& made) {
        made.transitionEvents = transition;
        made.rewardSplash = splash;
    });
}
