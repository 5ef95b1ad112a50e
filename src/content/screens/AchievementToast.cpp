#include "content/screens/AchievementToast.h"

#include "content/screens/Builders.h"
#include "content/screens/MatchHudParts.h"
#include "content/sounds/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ModelWidget.h"
#include "ui/common/AchievementUI.h"

#include <fmt/format.h>

namespace {

constexpr const Theme& theme = mainTheme;
// Above the HUDs and the end screens, below the loading screen and the dialogs.
constexpr int toastSortOrder = 500;
// Slim, along the top edge: lower down it covered the head of the finish board and of the end screens.
constexpr Vec2 bannerSize = {1000, 230};

const SharedAnimatorGraph& PopGraph() {
    static const SharedAnimatorGraph graph =
        AnimatorGraph::Of(AnimationClip().Scale("", {{0, 0.3f}, {0.28f, 1, Ease::Overshoot}}));
    return graph;
}

} // namespace

AchievementUI& AddAchievementToast(SceneObject& root) {
    root.Add<WidgetRect>();
    AddScreenCanvas(root, toastSortOrder);
    root.Add<CanvasGroup>().takesPointer = false;

    SceneObject& banner =
        AddRect(root, EnumName(UiEvents::Achievement), bannerSize).Pin(Anchor::top, {0, -40}).Object();
    banner.Add<Animator>(PopGraph());
    AddSoundOnWake(banner, Sound::Unlock);
    AddRoundedImage(banner, "plate", theme.panel, theme.panelRadius);

    // The model's anchor is placed from the middle of the banner, towards its left end.
    SceneObject& model = AddRect(banner, "achievementModel", {220, 190}).Object();
    model.Add<ModelWidget>();
    model.SetLocalScale(1.9f); // The reward previews are made for a smaller frame.

    SceneObject& lines = AddColumn(banner, "lines", 0).Object();
    lines.Get<WidgetRect>().Stretch({.left = 260, .right = theme.padding, .top = 20, .bottom = 20});
    AddLabel(lines, "heading", fmt::format("{}  {}", Icons::trophy, Translate("AchievementToast/Txt_Heading")), {0, 80},
             theme.labelSize)
        .color = theme.mainAction;
    TextWidget& text = AddLabel(lines, "achievementReqText", "", {0, 110}, theme.labelSize);
    banner.SetActive(false);

    return root.AddWith<AchievementUI>([&](AchievementUI& toast) {
        toast.animHolders.push_back({UiEvents::Achievement, banner});
        toast.achievementView.achievementModel = model;
        toast.achievementView.achievementReqText = text;
        toast.achivementConfig = AchievementsConfig::Load();
        toast.makeRewardModel = MatchHudParts::MakeRewardModel;
    });
}
