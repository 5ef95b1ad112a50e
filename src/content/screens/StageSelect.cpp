/*
 * Builds the stage picker and the toasts that announce an unlocked stage. The picker is laid out
 * here with its changing texts left empty, and `StageSelectView` receives the widgets, the unlock
 * table and a function that fetches pictures by name. Toasts are not made at once:
 * `StageToastsView` gets a template for each stage that names one, and the template builds the
 * toast when it is used.
 */
#include "content/screens/StageSelect.h"

#include "content/screens/Builders.h"
#include "content/screens/StagePictures.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/StageSelectView.h"
#include "ui/lobby/StageToastsView.h"

#include <fmt/format.h>

#include <memory>

namespace {

const Theme& theme = mainTheme;
constexpr Vec2 panelSize = {960, 1400};
// The same size as the pictures that `StagePicture` makes, so they are shown without being
// stretched. Change both together.
constexpr Vec2 pictureSize = {560, 350};
// Shared by the records and the unlock conditions, which take each other's place, so that the play
// button below doesn't jump. The conditions use all of it: 70 + 100 + 60 = 230.
constexpr float statsHeight = 230;

// A heading over a big number, for the two records.
TextWidget& AddRecord(SceneObject& parent, std::string name, std::string heading, const char* icon) {
    // Heading and value take 80 + 130 = 210 of the 230. The value stays empty here and is
    // returned, so that the caller can hand it to the view.
    StackLayout& record = AddColumn(parent, std::move(name), 0);
    record.Rectangle().SetSize({400, statsHeight});
    AddLabel(record.Object(), "heading", fmt::format("{}  {}", icon, heading), {0, 80}, theme.smallSize).color =
        theme.mutedText;
    TextWidget& value = AddTitle(record.Object(), "value", "", {0, 130});
    value.color = theme.mainAction;
    return value;
}

Template UnlockToastTemplate(std::string name, StageType stage) {
    // The builder runs later, when a toast is made from the template, so it captures the stage by
    // value. The texts are translated at that moment too, and not when the template is created.
    return {std::move(name), [stage](SceneObject& toast) {
                WidgetRect& rect = toast.Add<WidgetRect>();
                rect.SetAnchors(Anchor::top, Anchor::top).SetPivot(Anchor::top);
                rect.SetSize({900, 250}).SetAnchoredPosition({0, -300});
                AddRoundedImage(toast, "plate", theme.panel, theme.panelRadius).color = theme.panel;
                StackLayout& column = AddColumn(toast, "lines", 0);
                column.Rectangle().Stretch(Insets::Sides(theme.padding, theme.spacing));
                AddLabel(column.Object(), "heading",
                         fmt::format("{}  {}", Icons::unlock, Translate("Lobby/Txt_StageUnlocked")), {0, 80},
                         theme.labelSize)
                    .color = theme.mainAction;
                // A stage may have no subtitle. The toast then shows the title alone, without the
                // dot that would otherwise stand between the two.
                const std::string subtitle = StageSelectView::GetLocalizedSubTitle(stage);
                const std::string title = StageSelectView::GetLocalizedStageTitle(stage);
                AddTitle(column.Object(), "stage", subtitle.empty() ? title : fmt::format("{} · {}", title, subtitle),
                         {0, 110});
            }};
}

} // namespace

StageSelectView& AddStageSelectWindow(SceneObject& parent, const StageUnlocksConfig& config) {
    const WindowParts window =
        AddWindow(parent, "stageSelectWindow", Translate("Lobby/Txt_StageSelectTitle"), panelSize);
    SceneObject& body = window.body->Object();

    // Title and subtitle are empty until the view fills them in for the stage that is showing.
    TextWidget& title = AddTitle(body, "titleText", "", {0, 150});
    TextWidget& subtitle = AddLabel(body, "subTitleText", "", {0, 70}, theme.labelSize);
    subtitle.color = theme.mutedText;

    // The picture between its arrows, in a frame.
    StackLayout& pictureRow = AddRow(body, "pictureRow", theme.spacing / 2);
    pictureRow.Rectangle().SetSize({0, pictureSize.y + 24});
    Button& left = AddIconButton(pictureRow.Object(), "leftButton", Icons::chevronLeft, theme.secondary);
    ImageWidget& frame = AddRoundedImage(pictureRow.Object(), "frame", theme.panelInset, theme.buttonRadius);
    // The frame is 24 larger each way and the picture is inset by 12 on every side, so 584 - 24 =
    // 560 leaves the picture its exact size.
    frame.Rectangle().SetSize(pictureSize + Vec2{24, 24});
    ImageWidget& picture = frame.Object()
                               .AddChild("backGroundImage")
                               .Add<WidgetRect>()
                               .Stretch(Insets::All(12))
                               .Object()
                               .Add<ImageWidget>();
    Button& right = AddIconButton(pictureRow.Object(), "rightButton", Icons::chevronRight, theme.secondary);

    // The records of an owned stage, or in the same place what unlocks a locked one.
    StackLayout& stats = AddRow(body, "normalStats", theme.spacing);
    stats.Rectangle().SetSize({0, statsHeight});
    TextWidget& best = AddRecord(stats.Object(), "bestScore", Translate("Lobby/Txt_StageBestScore"), Icons::trophy);
    TextWidget& completion =
        AddRecord(stats.Object(), "bestCompletion", Translate("Lobby/Txt_StageBestCompletion"), Icons::star);

    // Nothing is hidden here: the view gets both this block and the records, and has to show one
    // of them according to whether the stage is owned.
    StackLayout& unlock = AddColumn(body, "unlockConditions", 0);
    unlock.Rectangle().SetSize({0, statsHeight});
    AddLabel(unlock.Object(), "heading", fmt::format("{}  {}", Icons::lock, Translate("Lobby/Txt_StageUnlockScore")),
             {0, 70}, theme.labelSize)
        .color = theme.mutedText;
    TextWidget& score = AddTitle(unlock.Object(), "scoreToUnlockText", "", {0, 100});
    score.color = theme.mainAction;
    TextWidget& required = AddLabel(unlock.Object(), "requiredStageText", "", {0, 60}, theme.labelSize);

    Button& play = AddMainButton(body, "playButton", "");
    // The button is made with an empty text, and its label is then looked up by object name so
    // that the view can change it. The lookup isn't checked, so that child has to keep the name
    // `label`.
    TextWidget& playText = *play.face->Object().FindChild("label")->Find<TextWidget>();
    SceneObject& lock = AddIcon(play.face->Object(), "lockIcon", Icons::lock, 72).Object();
    // Off by default, so the button looks playable until the view turns the lock on.
    lock.SetActive(false);

    ViewTransitionEvents& transition = AddClosedTransition(*window.root);
    return window.root->AddWith<StageSelectView>([&](StageSelectView& view) {
        view.config = config;
        view.transitionEvents = transition;
        view.playButton = play;
        view.playButtonText = playText;
        view.playButtonLock = lock;
        view.leftButton = left;
        view.rightButton = right;
        view.exitButton = *window.closeButton;
        view.backGroundImage = picture;
        view.normalStats = stats.Object();
        view.unlockConditions = unlock.Object();
        view.scoreToUnlockText = score;
        view.requiredStageText = required;
        view.titleText = title;
        view.subTitleText = subtitle;
        view.highScoreText = best;
        view.bestCompletionPercentText = completion;
        // The view asks for pictures by name and needn't know how they are made. Asking has
        // effects of its own: the stage becomes the one that `StagePicturesPending` reports on,
        // and its land is prepared again if the picture is still waiting.
        view.stageImages = [](const std::string& name) { return StagePicture(name); };
    });
}

StageToastsView& AddStageToasts(SceneObject& parent, const StageUnlocksConfig& config) {
    // The toasts are made beside this object, on the parent, so they are laid out on the whole screen.
    SceneObject& object = parent.AddChild("stageToasts");
    object.Add<WidgetRect>();
    // Only stages with a toast name in the table get a template. That name is both the key under
    // which the view finds the template and the name of the template itself.
    return object.AddWith<StageToastsView>([&](StageToastsView& view) {
        view.config = config;
        for (const auto& [stage, data] : config.scoreUnlockThresholds)
            if (!data.unlockToast.empty())
                view.toastTemplates.emplace(data.unlockToast, UnlockToastTemplate(data.unlockToast, stage));
    });
}
