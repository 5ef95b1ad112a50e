/*
 * Builds the match HUD as one tree of widgets under an inactive root and hands the parts that
 * change in play to the MatchHud component. AddMatchHud makes the canvas and the component first,
 * then passes both to the part builders, which add widgets and store handles to them in the
 * component. AddBanner makes an inactive object with an animator and files it in animHolders under
 * its event, and AddTitleBanner builds on it by adding a title and perhaps a hint. The toast
 * canvas has to exist before the play banners are added.
 */
#include "content/screens/MatchHud.h"

#include "content/screens/MatchHudParts.h"
#include "content/sounds/Sounds.h"
#include "flow/config/GameConfig.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataFile.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/match/hud/MatchHud.h"
#include "ui/match/hud/UIGuidingArrow.h"

#include <fmt/format.h>

namespace MatchHudParts {

namespace {

const Theme& theme = mainTheme;

// Pops in, and when its time is up shrinks away as it goes.
const SharedAnimatorGraph& PopGraph() {
    // Built on the first call and then shared by every banner that brings no graph of its own. The
    // trigger and the length of the exit come from MatchHud, so a change there changes this clip
    // too.
    static const SharedAnimatorGraph graph =
        AnimatorGraph()
            .State("Pop", AnimationClip().Scale("", {{0, 0.3f}, {0.28f, 1, Ease::Overshoot}}))
            .State("Away",
                   AnimationClip().Scale("", {{0, 1}, {0.06f, 1.08f}, {MatchHud::bannerAwaySeconds, 0, Ease::In}}),
                   {.trigger = MatchHud::bannerAwayTrigger})
            .Share();
    return graph;
}

} // namespace

std::string Term(std::string_view id) {
    return Translate(fmt::format("MatchHUD/{}", id));
}

TextWidget& AddHudText(SceneObject& parent, std::string name, std::string text, float size, Vec2 boxSize) {
    TextWidget& label = AddLabel(parent, std::move(name), std::move(text), boxSize, size);
    label.wraps = false;
    return label;
}

// The object is named after its event. Callers add their texts to the returned banner; a null
// `graph` means the shared pop, and an empty `sound` a silent banner.
SceneObject& AddBanner(MatchHud& hud, SceneObject& parent, UiEvents events, Vec2 position, Vec2 size,
                       std::optional<Sound> sound, const SharedAnimatorGraph& graph) {
    SceneObject& banner = AddRect(parent, EnumName(events), size).Pin(Anchor::center, position).Object();
    banner.Add<Animator>(graph ? graph : PopGraph());
    if (sound)
        AddSoundOnWake(banner, *sound);
    banner.SetActive(false);
    hud.animHolders.push_back({events, banner});
    return banner;
}

SceneObject& AddTitleBanner(MatchHud& hud, SceneObject& parent, UiEvents events, Vec2 position, std::string title,
                            std::string hint, Color color, std::optional<Sound> sound,
                            const SharedAnimatorGraph& graph) {
    // With a hint the box is 320 tall: the hint fills 10 to 100 from the bottom and the title the
    // 220 above it, so the two meet without overlapping.
    const float height = hint.empty() ? 220 : 320;
    SceneObject& banner = AddBanner(hud, parent, events, position, {1000, height}, sound, graph);
    TextWidget& big = AddTitle(banner, "title", std::move(title), {1000, 220});
    big.color = color;
    big.Rectangle().Pin(Anchor::top);
    if (!hint.empty()) {
        TextWidget& line = AddHudText(banner, "hint", std::move(hint), theme.labelSize * 1.2f, {1000, 90});
        line.Rectangle().Pin(Anchor::bottom, {0, 10});
    }
    return banner;
}

} // namespace MatchHudParts

using namespace MatchHudParts;

// Found by name among the HUD's direct children and used unchecked, so the name has to stay the
// one that the pointer is built with.
UIGuidingArrow& OffScreenPointerOf(MatchHud& hud) {
    return hud.Object().FindChild("offScreenPointer")->Get<UIGuidingArrow>();
}

MatchHud& AddMatchHud(SceneObject& parent) {
    SceneObject& root = parent.AddChild("matchHud");
    // Off before anything is added, so that the tree is built under an inactive root; AddBanner
    // adds its wake sound before it switches the banner itself off.
    root.SetActive(false);
    root.Add<WidgetRect>();
    AddScreenCanvas(root, 20);
    MatchHud& hud = root.AddWith<MatchHud>([](MatchHud& made) {
        made.config = std::make_shared<const GameConfig>(LoadDataFile<GameConfig>("game_config.json"));
    });

    // A red veil over the sea while the own Mordax is hurt.
    SceneObject& blood = root.AddChild("blood");
    blood.Add<WidgetRect>().Stretch();
    AddRoundedImage(blood, "veil", Color::Hex(0xB0101A, 0.55f), 0);
    CanvasGroup& veil = blood.Add<CanvasGroup>();
    veil.alpha = 0;
    veil.takesPointer = false;
    hud.blood = veil;

    AddPointer(root);
    // Set before AddPlayBanners runs, which dereferences it to place the pop-ups of points.
    hud.toastCanvas = root.AddChild("toastCanvas").Add<WidgetRect>().Stretch().Object();
    AddStandings(hud, root);

    // The match clock, at the top in the middle.
    SceneObject& clock = AddRect(root, "clock", {300, 124}).Pin(Anchor::topRight, {-24, -24}).Object();
    AddHudPill(clock, 62);
    TextWidget& clockIcon = AddIcon(clock, "icon", Icons::clock, 52);
    clockIcon.Rectangle().Pin(Anchor::left, {20, 2});
    clockIcon.color = theme.mainAction;
    TextWidget& timer = AddHudText(clock, "timerText", "2:00", 84, {190, 110});
    timer.Rectangle().Pin(Anchor::right, {-16, 0});
    hud.timerText = timer;

    AddActionButtons(hud, root);
    AddPlayBanners(hud, root);
    AddFinish(hud, root);
    return hud;
}
