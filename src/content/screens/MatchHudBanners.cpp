// The banners of play: the countdown, the start, the clock's warnings, levels, knock-outs and the change of Mordax,
// and the pop-ups of points.
#include "content/screens/MatchHudParts.h"
#include "content/sounds/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Icons.h"
#include "ui/match/hud/MatchHud.h"

using namespace MatchHudParts;

namespace {

const Theme& theme = mainTheme;
const Color warning = Color::Hex(0xFF8A1E);
const Color mordaxRed = Color::Hex(0xFF4B4B);
const Color gold = Color::Hex(0xFFD23F);

// Pops in, and on `trigger` waits a moment before it flies off upward, out of the way of play.
SharedAnimatorGraph ToastAwayGraph(const std::string& trigger) {
    // Each call builds a new graph, since the trigger differs between the two start banners. After
    // the trigger the banner holds still for 2.2 seconds, then takes half a second to rise 1400
    // units and shrink to 0.6. No state here switches the object off.
    return AnimatorGraph()
        .State("Show", AnimationClip().Scale("", {{0, 0.3f}, {0.28f, 1, Ease::Overshoot}}))
        .State("Toast",
               AnimationClip()
                   .Move("", {{0, {}}, {2.2f, {}}, {2.7f, {0, 1400, 0}, Ease::In}})
                   .Scale("", {{0, 1}, {2.2f, 1}, {2.7f, 0.6f}}),
               {.trigger = trigger})
        .Share();
}

// Bars above and below the sea during the countdown, sliding away when play starts.
void AddLetterbox(MatchHud& hud, SceneObject& canvas) {
    // Made without AddBanner: it stretches over the whole canvas, has no sound, and is left
    // switched on, resting in its Closed state until the slide is triggered.
    SceneObject& letterbox = canvas.AddChild(EnumName(UiEvents::Letterbox));
    letterbox.Add<WidgetRect>().Stretch();
    const float bar = 200;
    for (const auto& [name, anchor] : {std::pair{"top", Anchor::top}, std::pair{"bottom", Anchor::bottom}}) {
        ImageWidget& image = letterbox.AddChild(name).Add<ImageWidget>();
        image.color = Color::Hex(0x020A18, 0.9f);
        // Both anchors sit on the same edge, so the bar spans the width and is centred on that
        // edge. Of its 400 units of height, 200 show and 200 lie outside the canvas. Sliding by
        // `bar`, 200, therefore takes it just out of sight.
        image.Rectangle().Stretch({}, {0, anchor.y}, {1, anchor.y}).SetSizeDelta({0, 2 * bar});
    }
    // The tracks find the bars by the child names given above. The whole letterbox is hidden at
    // 0.6 seconds, the moment both slides end; hiding it sooner would cut them off.
    static const SharedAnimatorGraph graph = AnimatorGraph()
                                                 .State("Closed")
                                                 .State("Open",
                                                        AnimationClip()
                                                            .Move("top", {{0, {}}, {0.6f, {0, bar, 0}, Ease::In}})
                                                            .Move("bottom", {{0, {}}, {0.6f, {0, -bar, 0}, Ease::In}})
                                                            .Show("", {{0.6f, false}}),
                                                        {.trigger = "LetterboxSlide"})
                                                 .Share();
    letterbox.Add<Animator>(graph);
    hud.animHolders.push_back({UiEvents::Letterbox, letterbox});
}

void AddCountdown(MatchHud& hud, SceneObject& canvas) {
    // The text starts empty and is reached through startTimerText, so the number shown is whatever
    // the HUD last wrote there.
    SceneObject& banner = AddBanner(hud, canvas, UiEvents::StartTimer, {0, 160}, {600, 420}, Sound::Countdown);
    TextWidget& count = AddHudText(banner, "startTimerText", "", 340, {600, 420});
    count.color = gold;
    count.drop = theme.titleDrop;
    hud.startTimerText = count;

    SceneObject& go = AddTitleBanner(hud, canvas, UiEvents::StartGo, {0, 160}, Term("Txt_StartGo"), "", gold);
    go.Get<WidgetRect>().SetSizeDelta({1000, 220});
}

void AddFingerDrag(MatchHud& hud, SceneObject& canvas) {
    // The Fade state drives the alpha of a CanvasGroup on the banner itself, so the group added
    // below is needed for it. It hides the banner at half a second, just as the alpha reaches 0.
    // The hand is moved by its child name, apart from the text.
    static const SharedAnimatorGraph graph =
        AnimatorGraph()
            .State("Show", AnimationClip()
                               .Scale("", {{0, 0.3f}, {0.28f, 1, Ease::Overshoot}})
                               .Move("hand", Vec3Curve::Wave(1.4f, {90, 0, 0}))
                               .Loop())
            .State("Fade",
                   AnimationClip().Drive({"", &CanvasGroup::alpha}, {{0, 1}, {0.5f, 0}}).Show("", {{0.5f, false}}),
                   {.trigger = "FingerDragFade"})
            .Share();
    SceneObject& banner = AddBanner(hud, canvas, UiEvents::FingerDrag, {0, -520}, {900, 300}, {}, graph);
    CanvasGroup& group = banner.Add<CanvasGroup>();
    // The hint lies where the player is being asked to drag, so it must let the pointer through to
    // the joystick.
    group.takesPointer = false;
    TextWidget& hand = AddIcon(banner, "hand", Icons::hand, 130);
    hand.Rectangle().Pin(Anchor::top, {0, -10});
    TextWidget& line = AddHudText(banner, "hint", Term("Txt_FingerDrag"), theme.labelSize * 1.1f, {900, 90});
    line.Rectangle().Pin(Anchor::bottom);
}

void AddClockWarnings(MatchHud& hud, SceneObject& canvas) {
    // The three warnings share one place, size and sound and differ only in event and text, so a
    // further one needs just a row here.
    const std::pair<UiEvents, const char*> warnings[] = {
        {UiEvents::MinuteLeft, "Txt_MinuteLeft"},
        {UiEvents::HalfMinuteLeft, "Txt_HalfMinuteLeft"},
        {UiEvents::TenLeft, "Txt_TenLeft"},
    };
    for (const auto& [events, term] : warnings) {
        SceneObject& banner = AddBanner(hud, canvas, events, {0, 700}, {900, 120}, Sound::TimeWarning);
        AddRoundedImage(banner, "ribbon", theme.outline.WithAlpha(0.6f), 60);
        TextWidget& text = AddHudText(banner, "text", Term(term), 76, {860, 110});
        text.color = warning;
        banner.FindChild("ribbon")->SetSiblingIndex(1); // Behind the text, which stays the first child.
    }
    // The last seconds, counted large in the middle; the match flow writes them into the first child.
    SceneObject& final = AddBanner(hud, canvas, UiEvents::FinalTimer, {0, 330}, {500, 360}, Sound::TimeWarning);
    TextWidget& seconds = AddHudText(final, "seconds", "5", 300, {500, 360});
    seconds.color = warning;
    seconds.drop = theme.titleDrop;
    // One beat lasts a second, in keeping with a count of seconds: up to 1.15 in the first 0.15,
    // then slowly back to 1. The loop starts and ends at the same scale, so it repeats without a
    // jump. It runs on the text, which leaves the banner's own animator free for its pop.
    static const SharedAnimatorGraph beat =
        AnimatorGraph::Of(AnimationClip().Scale("", {{0, 1}, {0.15f, 1.15f}, {1, 1}}).Loop());
    seconds.Object().Add<Animator>(beat);
}

void AddKnockOuts(MatchHud& hud, SceneObject& canvas) {
    AddTitleBanner(hud, canvas, UiEvents::Shipwrecked, {0, 360}, Term("Txt_Shipwrecked"), "", theme.danger,
                   Sound::Banner);
    AddTitleBanner(hud, canvas, UiEvents::Eaten, {0, 360}, Term("Txt_Eaten"), "", mordaxRed, Sound::Banner);
    AddTitleBanner(hud, canvas, UiEvents::LastSeconds, {0, 360}, Term("Txt_LastSeconds"), Term("Txt_LastSecondsHint"),
                   theme.danger, Sound::Banner);

    // Placed to be read together with a knock-out title. A title of 220 centred at 360 reaches
    // down to 250, while this box of 340 centred at 40 reaches up to 210. Inside it, the label's
    // 110 and the number's 230 fill the height exactly.
    SceneObject& respawn = AddBanner(hud, canvas, UiEvents::RespawnIn, {0, 40}, {600, 340});
    TextWidget& label = AddHudText(respawn, "label", Term("Txt_RespawnIn"), theme.headingSize, {600, 110});
    label.Rectangle().Pin(Anchor::top);
    TextWidget& seconds = AddHudText(respawn, "respawnTimer", "3", 220, {600, 230});
    seconds.Rectangle().Pin(Anchor::bottom);
    seconds.color = gold;
    hud.respawnTimer = seconds;
    AddTitleBanner(hud, canvas, UiEvents::RespawnGo, {0, 40}, Term("Txt_RespawnGo"), "", gold, Sound::Respawn);
}

void AddRoleBanners(MatchHud& hud, SceneObject& canvas) {
    // The two start banners carry their own triggers, so that each can be sent away by itself. The
    // names must match what the HUD fires. The other banners here pass no graph and get the shared
    // pop.
    AddTitleBanner(hud, canvas, UiEvents::GameStart, {0, 480}, Term("Txt_GameStart"), Term("Txt_GameStartHint"),
                   theme.mainAction, Sound::Go, ToastAwayGraph("StartToast"));
    AddTitleBanner(hud, canvas, UiEvents::GameStartMordax, {0, 480}, Term("Txt_GameStartMordax"),
                   Term("Txt_GameStartMordaxHint"), mordaxRed, Sound::Go, ToastAwayGraph("StartToastMordax"));
    AddTitleBanner(hud, canvas, UiEvents::FirstToMordax, {0, 480}, Term("Txt_FirstToMordax"), "", mordaxRed,
                   Sound::Banner);
    AddTitleBanner(hud, canvas, UiEvents::SizeUpBoat, {0, 420}, Term("Txt_SizeUpBoat"), "", theme.accent,
                   Sound::LevelUp);
    AddTitleBanner(hud, canvas, UiEvents::SizeUpShark, {0, 420}, Term("Txt_SizeUpShark"), "", mordaxRed,
                   Sound::LevelUp);
    AddTitleBanner(hud, canvas, UiEvents::MordaxSelect, {0, 420}, Term("Txt_MordaxSelect"),
                   Term("Txt_MordaxSelectHint"), mordaxRed, Sound::Transformation);
    AddTitleBanner(hud, canvas, UiEvents::MordaxDefeat, {0, 420}, Term("Txt_MordaxDefeat"), "", theme.mainAction,
                   Sound::Banner);
    AddTitleBanner(hud, canvas, UiEvents::HuntMordax, {0, 420}, Term("Txt_HuntMordax"), "", theme.mainAction,
                   Sound::Banner);

    // Who has just become Mordax: the HUD writes the name into the first child, in that player's colour.
    SceneObject& newMordax = AddBanner(hud, canvas, UiEvents::NewMordax, {0, 560}, {1000, 240}, Sound::Crown);
    // AddLabel and not AddHudText, which would turn wrapping off: a long player name needs the
    // second line. Anything added to this banner has to come after the text, or the name would be
    // written into the wrong child.
    TextWidget& line = AddLabel(newMordax, "text", "", {980, 230}, theme.headingSize);
    line.outline = theme.textOutline * 1.3f;
    line.drop = theme.titleDrop;
}

// A pop-up of points: a template that the HUD copies for each score, never shown itself.
void AddPopUp(MatchHud& hud, SceneObject& toasts, UiEvents events, float textSize, Color color) {
    // The builder captures by value because a template can run it again after this function has
    // returned, when references to the parameters would be dead.
    const Template popUp(EnumName(events), [=](SceneObject& root) {
        root.Add<WidgetRect>().Pin(Anchor::center, {0, 240}).SetSizeDelta({1000, textSize * 1.6f});
        TextWidget& text = AddHudText(root, "text", "", textSize, {1000, textSize * 1.6f});
        text.color = color;
        text.drop = theme.titleDrop;
        // One graph serves both kinds of pop-up and all their copies, as the static belongs to
        // this one lambda. It is built on the first run only, so it must not depend on `textSize`
        // or `color`, or the first caller's values would stick.
        static const SharedAnimatorGraph rise =
            AnimatorGraph::Of(AnimationClip()
                                  .Scale("", {{0, 0.4f}, {0.2f, 1.1f, Ease::Overshoot}, {0.35f, 1}})
                                  .Move("", {{0, {}}, {1, {0, 170, 0}, Ease::Out}}));
        root.Add<Animator>(rise);
    });
    // Switched off before it is copied, so that the original placed among the toasts does not
    // start its rise. It is filed in animHolders like a banner, but as the thing to copy.
    popUp.Prototype().SetActive(false);
    SceneObject& original = popUp.Instantiate(toasts);
    hud.animHolders.push_back({events, original});
}

} // namespace

void MatchHudParts::AddPlayBanners(MatchHud& hud, SceneObject& canvas) {
    AddLetterbox(hud, canvas);
    AddFingerDrag(hud, canvas);
    AddClockWarnings(hud, canvas);
    AddKnockOuts(hud, canvas);
    AddRoleBanners(hud, canvas);
    AddCountdown(hud, canvas);
    // These go on the toast canvas and not on `canvas`, which keeps the copies made during play
    // apart from the fixed banners.
    AddPopUp(hud, *hud.toastCanvas, UiEvents::scoreUp, 84, Color::Hex(0xFFE45C));
    AddPopUp(hud, *hud.toastCanvas, UiEvents::KillShot, 110, warning);
}
