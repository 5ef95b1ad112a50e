/*
 * Builds the run's heads-up display in code and hands its parts to the views that drive them.
 * AddMordaxHud makes the canvas and one MordaxModeView, then passes both to a helper for each
 * piece; the helper lays out its widgets, wires them into a component and stores the result in the
 * view. The order inside a helper matters: texts, images and transitions come first, because the
 * AddWith callbacks only hand over widgets that already exist. Toasts, badges, offers and the
 * start countdown are switched off once built and wait for the run to show them.
 */
#include "content/screens/MordaxHud.h"

#include "content/screens/MordaxBars.h"
#include "content/sounds/Sounds.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/animation/Animator.h"
#include "platform/base/Resettable.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/FloatingToastView.h"
#include "ui/common/GameOverToastAdView.h"
#include "ui/common/NumberCounterView.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/mordaxmode/BarView.h"
#include "ui/mordaxmode/CompletionSliderView.h"
#include "ui/mordaxmode/CountDownView.h"
#include "ui/mordaxmode/RemainingTimeToastView.h"
#include "ui/mordaxmode/ScoreView.h"
#include "ui/mordaxmode/ThreatLevelView.h"
#include "ui/mordaxmode/TimerView.h"

#include <fmt/format.h>

namespace MordaxScreens {

namespace {

// One graph for every popping view, built on the first call. It rests in Idle until the trigger
// "Intro", then grows from 0.3 to full size in 0.28 seconds with a small overshoot. The empty path
// scales the object that carries the animator, not a child of it.
const SharedAnimatorGraph& PopGraph() {
    static const SharedAnimatorGraph graph =
        AnimatorGraph()
            .State("Idle")
            .State("Pop", AnimationClip().Scale("", {{0, 0.3f}, {0.28f, 1, Ease::Overshoot}}), {.trigger = "Intro"})
            .Share();
    return graph;
}

} // namespace

// Prefixes the group, so "Txt_SecondsLeft" is looked up as "MordaxModeHUD/Txt_SecondsLeft".
std::string Term(std::string_view id) {
    return Translate(fmt::format("MordaxModeHUD/{}", id));
}

// The transition always sits on the view itself, while the animator sits on `popping` when one is
// given. The view is thus shown and hidden as a whole even when only a part of it moves.
ViewTransitionEvents& AddPopTransition(SceneObject& view, SceneObject* popping) {
    Animator& pop = (popping ? *popping : view).Add<Animator>(PopGraph());
    auto& transition = view.Add<ViewTransitionEvents>();
    // The pop graph has no closing state, so there is nothing to wait for before the view is
    // hidden.
    transition.disableOutroDelay = 0;
    // The trigger's name must match the one in PopGraph, or the view appears without its pop.
    transition.intro.Add(&pop, [&pop] { pop.SetTrigger("Intro"); });
    return transition;
}

// Takes the font size before the box, the reverse of AddLabel, so mind the order when changing one
// call for the other.
TextWidget& AddHudText(SceneObject& parent, std::string name, std::string text, float size, Vec2 boxSize) {
    TextWidget& label = AddLabel(parent, std::move(name), std::move(text), boxSize, size);
    label.wraps = false;
    return label;
}

ImageWidget& AddPill(SceneObject& parent, float radius) {
    return AddHudPill(parent, radius);
}

} // namespace MordaxScreens

using namespace MordaxScreens;

namespace {

const Theme& theme = mainTheme;
const Color gold = Color::Hex(0xFFD23F);
const Color alarm = Color::Hex(0xFF4B4B);

// Builds both panels of the top left corner and fills scoreView and numberCounterView. Offsets
// count up and to the right, so a negative y moves down from the top: the score panel covers 24 to
// 214, and the coins start at 230, which leaves a gap of 16.
void AddScore(MordaxModeView& view, SceneObject& canvas) {
    SceneObject& panel = AddRect(canvas, "score", {420, 190}).Pin(Anchor::topLeft, {24, -24}).Object();
    AddPill(panel, 48);
    TextWidget& score = AddHudText(panel, "scoreText", "0", 88, {380, 100});
    score.Rectangle().Pin(Anchor::top, {0, -6});
    TextWidget& best = AddHudText(panel, "highScoreText", "", theme.smallSize * 1.1f, {380, 56});
    best.Rectangle().Pin(Anchor::bottom, {0, 14});
    best.color = theme.mutedText;
    auto& transition = panel.Add<ViewTransitionEvents>();
    view.scoreView = panel.AddWith<ScoreView>([&](ScoreView& made) {
        made.transitionEvents = transition;
        made.scoreText = score;
        made.highScoreText = best;
    });

    // The run's coins under the score.
    SceneObject& coins = AddRect(canvas, "coins", {300, 100}).Pin(Anchor::topLeft, {24, -230}).Object();
    AddPill(coins, 50);
    TextWidget& icon = AddIcon(coins, "icon", Icons::coins, 56);
    icon.color = gold;
    icon.Rectangle().Pin(Anchor::left, {24, 0});
    TextWidget& number = AddHudText(coins, "numberText", "0", theme.labelSize * 1.2f, {190, 90});
    // Aligned left, so that the number grows away from the icon as the digits add up.
    number.alignment = Anchor::left;
    number.Rectangle().Pin(Anchor::left, {96, 0});
    auto& counterTransition = coins.Add<ViewTransitionEvents>();
    view.numberCounterView = coins.AddWith<NumberCounterView>([&](NumberCounterView& made) {
        made.transitionEvents = counterTransition;
        made.numberText = number;
    });
}

// Fills timerView with the clock and the bonus text that appears next to it. The bonus is a child
// of the clock, so it moves and hides with it although it lies outside the clock's box.
void AddClock(MordaxModeView& view, SceneObject& canvas) {
    SceneObject& clock = AddRect(canvas, "timer", {300, 124}).Pin(Anchor::topRight, {-24, -24}).Object();
    AddPill(clock, 62);
    TextWidget& icon = AddIcon(clock, "icon", Icons::clock, 52);
    icon.Rectangle().Pin(Anchor::left, {20, 2});
    icon.color = theme.mainAction;
    TextWidget& time = AddHudText(clock, "timeText", "1:00", 84, {190, 110});
    time.Rectangle().Pin(Anchor::right, {-16, 0});
    TextWidget& bonus = AddHudText(clock, "bonusTimeText", "", theme.headingSize, {240, 100});
    // The box is 240 wide and starts 250 left of the clock, so it ends 10 short of the clock's
    // edge.
    bonus.Rectangle().Pin(Anchor::left, {-250, 0}); // beside the clock, clear of the threat meter under it
    bonus.color = theme.accent;
    bonus.Object().SetActive(false);
    auto& transition = clock.Add<ViewTransitionEvents>();
    view.timerView = clock.AddWith<TimerView>([&](TimerView& made) {
        made.transitionEvents = transition;
        made.timeText = time;
        made.bonusTimeText = bonus;
    });
}

// Fills completionSliderView with a bar and two percentages, the current one on the left and the
// best one on the right.
void AddCompletion(MordaxModeView& view, SceneObject& canvas) {
    // At the foot of the screen, out of the way of the top's figures and of the toasts.
    SceneObject& panel = AddRect(canvas, "completion", {760, 150}).Pin(Anchor::bottom, {0, 40}).Object();
    AddPill(panel, 40);
    TextWidget& icon = AddIcon(panel, "icon", Icons::building, 52);
    icon.color = theme.mainAction;
    icon.Rectangle().Pin(Anchor::left, {24, 0}).SetSize({70, 70});
    BarView& bar = AddBar(panel, "bar", {600, 40}, alarm);
    // The panel is 760 wide, so a bar of 600 held 30 from the right begins at 130. The current
    // percentage below starts at 130 too, which lines the two up; change both together.
    bar.Object().Get<WidgetRect>().Pin(Anchor::topRight, {-30, -22});
    bar.Show();
    bar.ResetFill(0); // nothing is wrecked yet
    TextWidget& current = AddHudText(panel, "currentPercentText", "0%", theme.labelSize, {280, 66});
    current.alignment = Anchor::left;
    current.Rectangle().Pin(Anchor::bottomLeft, {130, 10});
    TextWidget& best = AddHudText(panel, "bestPercentText", "", theme.smallSize, {300, 66});
    best.alignment = Anchor::right;
    best.color = theme.mutedText;
    best.Rectangle().Pin(Anchor::bottomRight, {-30, 10});
    view.completionSliderView = panel.AddWith<CompletionSliderView>([&](CompletionSliderView& made) {
        made.bar = bar;
        made.currentPercentText = current;
        made.bestPercentText = best;
    });
}

// The threat view: its message, and one fill for each of the five levels.
void AddThreatMeter(MordaxModeView& view, SceneObject& canvas) {
    // The clock above ends 148 below the top, so starting at 170 leaves a gap of 22.
    SceneObject& meter = AddRect(canvas, "threatMeter", {420, 170}).Pin(Anchor::topRight, {-24, -170}).Object();
    // The meter's own pill, so that its empty cells still show on the night sea.
    AddHudPill(AddRect(meter, "plate", {440, 64}).Pin(Anchor::top, {0, 2}).Object(), 32);
    TextWidget& icon = AddIcon(meter, "icon", Icons::warning, 46);
    icon.color = alarm;
    icon.Rectangle().Pin(Anchor::topLeft, {4, 0}).SetSize({60, 60});
    StackLayout& row = AddRow(meter, "levels", 8);
    // Five cells of 62 and four gaps of 8 take 342, which just fits the row's 350. A sixth level
    // would need narrower cells or a wider row.
    row.Rectangle().Pin(Anchor::topRight, {-4, -8}).SetSize({350, 44});
    std::vector<Handle<ImageWidget>> fills;
    for (int level = 0; level < 5; ++level) {
        SceneObject& cell = AddRect(row.Object(), fmt::format("level{}", level), {62, 40}).Object();
        AddRoundedImage(cell, "back", theme.outline.WithAlpha(0.6f), 12);
        // The colour runs from gold at level 0 to red at level 4, with level 2 halfway at 0.5. The
        // divisor has to be a float: with whole numbers, levels 0 to 3 would all come out as 0 and
        // stay gold.
        ImageWidget& fill = AddRoundedImage(cell, fmt::format("fill{}", level), Lerp(gold, alarm, level / 4.0f), 12);
        fill.fill = ImageFill::Horizontal;
        // An empty fill leaves only the cell's dark back in sight, so the meter starts with no
        // threat shown.
        fill.fillAmount = 0;
        // The inset lets 4 units of the back show as a rim around a full cell.
        fill.Rectangle().Stretch(Insets::All(4));
        // Added in the order of the levels, so the index in the list is the level.
        fills.emplace_back(fill);
    }
    TextWidget& message = AddHudText(meter, "messageText", "", theme.labelSize * 1.1f, {420, 80});
    message.color = alarm;
    message.Rectangle().Pin(Anchor::bottom);
    message.Object().SetActive(false);
    view.threatLevelView = meter.AddWith<ThreatLevelView>([&](ThreatLevelView& made) {
        made.messageText = message;
        // Moves the list into the view, so `fills` is empty from here on.
        made.fillLevels = std::move(fills);
    });
}

// Fills countDownView, the countdown at the start. It is a stack of round images with the number
// on top, and the whole of it pops in.
void AddCountDown(MordaxModeView& view, SceneObject& canvas) {
    // Under the shark, clear of its bars and of the toasts above it.
    SceneObject& countdown = AddRect(canvas, "countDownView", {360, 360}).Pin(Anchor::center, {0, -330}).Object();
    AddRoundedImage(countdown, "disc", theme.outline.WithAlpha(0.55f), 180);
    ImageWidget& ring = AddRoundedImage(countdown, "timerFill", theme.mainAction, 180);
    // A radial fill alone would look like a pie. The hole laid over it leaves only the rim: the
    // ring is inset by 10 and the hole by 36, so a band 26 wide remains.
    ring.fill = ImageFill::Radial;
    ring.Rectangle().Stretch(Insets::All(10));
    ImageWidget& hole = AddRoundedImage(countdown, "hole", theme.panel, 150);
    hole.Rectangle().Stretch(Insets::All(36));
    TextWidget& number = AddTitle(countdown, "timerText", "3", {240, 220});
    number.Rectangle().Pin(Anchor::center);
    ViewTransitionEvents& transition = AddPopTransition(countdown);
    countdown.SetActive(false);
    view.countDownView = countdown.AddWith<CountDownView>([&](CountDownView& made) {
        made.transitionEvents = transition;
        made.timerFill = ring;
        made.timerText = number;
    });
}

// Fills the view's short-lived messages: the floating toast, the warning that time is short, the
// big last seconds and the two multiplier badges. Each starts switched off. The warning and the
// last seconds share one place on the screen, 300 below the middle.
void AddToasts(MordaxModeView& view, SceneObject& canvas) {
    // Between the shark's bars and the badges at the top, and clear of the countdown under the shark.
    constexpr Vec2 toastSize = {1000, 160};
    SceneObject& toast = AddRect(canvas, "floatingToast", toastSize).Pin(Anchor::center, {0, 330}).Object();
    TextWidget& text = AddTitle(toast, "floatingText", "", toastSize);
    text.color = theme.mainAction;
    ViewTransitionEvents& transition = AddPopTransition(toast);
    toast.SetActive(false);
    view.floatingToast = toast.AddWith<FloatingToastView>([&](FloatingToastView& made) {
        made.transitionEvents = transition;
        made.floatingText = text;
    });

    // Fifteen seconds left, under the shark.
    SceneObject& remaining = AddRect(canvas, "remainingTimeToast", {900, 170}).Pin(Anchor::center, {0, -300}).Object();
    AddPill(remaining, 85);
    TextWidget& icon = AddIcon(remaining, "icon", Icons::hourglass, 70);
    icon.color = alarm;
    icon.Rectangle().Pin(Anchor::left, {40, 0});
    TextWidget& seconds = AddHudText(remaining, "timeRemainingTxt", "15", theme.headingSize * 1.2f, {160, 150});
    seconds.color = alarm;
    seconds.Rectangle().Pin(Anchor::left, {130, 0});
    TextWidget& left =
        AddHudText(remaining, "secondsLeft", Term("Txt_SecondsLeft"), theme.headingSize * 0.8f, {560, 130});
    left.alignment = Anchor::left;
    left.Rectangle().Pin(Anchor::left, {300, 0});
    AddSoundOnWake(remaining, Sound::TimeWarning);
    remaining.SetActive(false);
    // Only the number goes to the view. The words beside it are translated once, above, and are
    // not part of what the view changes.
    view.remainingTimeToastView = remaining.AddWith<RemainingTimeToastView>(
        [&](RemainingTimeToastView& made) { made.timeRemainingTxt = seconds; });

    TextWidget& last = AddTitle(canvas, "lastSecondsTxt", "", {400, 360});
    // Set after AddTitle, to replace the title's own size with a far larger one.
    last.size = 300;
    last.color = alarm;
    last.Rectangle().Pin(Anchor::center, {0, -300});
    last.Object().SetActive(false);
    // This text has no component of its own here; the run's view holds it directly.
    view.lastSecondsTxt = last;

    // While a multiplier runs, a badge under the coins says so.
    const auto addBadge = [&](std::string name, std::string text, const char* icon, float y) {
        // The coins pill ends 330 below the top, so the badge at 350 covers 350 to 440 and the one
        // at 450 covers 450 to 540. Both can show at once without overlapping, and neither moves
        // up when the other is off.
        SceneObject& badge = AddRect(canvas, std::move(name), {420, 90}).Pin(Anchor::topLeft, {24, y}).Object();
        AddRoundedImage(badge, "plate", gold.WithAlpha(0.85f), 45);
        TextWidget& label = AddHudText(badge, "label", fmt::format("{} {}", icon, text), theme.labelSize, {380, 80});
        label.color = theme.outline;
        // Dark text on a gold plate reads without the outline and drop that HUD text otherwise
        // has.
        label.outline = 0;
        label.drop = 0;
        badge.SetActive(false);
        return Handle<SceneObject>(badge);
    };
    view.powerUpScoreToast = addBadge("powerUpScoreToast", Translate("PowerUp/Txt_PowUp_ScoreMult"), Icons::star, -350);
    view.powerUpCoinToast = addBadge("powerUpCoinToast", Translate("PowerUp/Txt_PowUp_CoinMult"), Icons::coins, -450);
}

// Gives the view the place where gains appear and the template to make them from. The holder
// itself draws nothing.
void AddFloatingScores(MordaxModeView& view, SceneObject& canvas) {
    // Gains rise from just above the shark, in the middle of the screen.
    SceneObject& holder = AddRect(canvas, "floatingScoreHolder", {400, 120}).Pin(Anchor::center, {0, 160}).Object();
    view.floatingScoreHolder = holder;
    view.floatingScoreTemplate = MordaxScreens::FloatingScore();
}

// An offer to play on: what the video gives, the time left to take it on a ring, watch, and skip, which slides in
// when little time is left.
GameOverToastAdView& AddOffer(SceneObject& canvas, std::string name, std::string title, std::string pitch,
                              const char* icon) {
    // Below the figures at the top, over the stopped shark.
    SceneObject& offer = AddRect(canvas, std::move(name), {940, 1000}).Pin(Anchor::center, {0, -140}).Object();
    AddRoundedImage(offer, "plate", theme.panel.WithAlpha(0.94f), theme.panelRadius);
    AddTitle(offer, "title", std::move(title), {860, 170}).Rectangle().Pin(Anchor::top, {0, -30});
    TextWidget& about = AddLabel(offer, "pitch", fmt::format("{}  {}", icon, pitch), {820, 150});
    about.Rectangle().Pin(Anchor::top, {0, -200});

    // The same stack as the start countdown, in smaller sizes. The ring is inset by 8 and the hole
    // by 30, which leaves a band of 22.
    SceneObject& countdown = AddRect(offer, "countDownView", {280, 280}).Pin(Anchor::center, {0, 20}).Object();
    AddRoundedImage(countdown, "disc", theme.panelInset, 140);
    ImageWidget& ring = AddRoundedImage(countdown, "timerFill", theme.mainAction, 140);
    ring.fill = ImageFill::Radial;
    ring.Rectangle().Stretch(Insets::All(8));
    ImageWidget& hole = AddRoundedImage(countdown, "hole", theme.panel, 110);
    hole.Rectangle().Stretch(Insets::All(30));
    TextWidget& seconds = AddTitle(countdown, "timerText", "5", {200, 180});
    seconds.Rectangle().Pin(Anchor::center);
    // Plain events without a pop, since this countdown comes and goes with the offer around it.
    auto& countTransition = countdown.Add<ViewTransitionEvents>();
    CountDownView& countView = countdown.AddWith<CountDownView>([&](CountDownView& made) {
        made.transitionEvents = countTransition;
        made.timerFill = ring;
        made.timerText = seconds;
    });

    Button& watch = AddMainButton(offer, "watchAdButton", Term("Btn_WatchToContinue"), Icons::video, {720, 0});
    watch.Rectangle().Pin(Anchor::bottom, {0, 190});
    Button& skip = AddButton(offer, "skipAdButton", Term("Btn_NoThanks"), theme.panelInset, {420, 110});
    skip.Rectangle().Pin(Anchor::bottom, {0, 50});
    // The skip button waits out of sight until the offer is nearly over.
    static const SharedAnimatorGraph slide =
        AnimatorGraph()
            .State("Waiting", AnimationClip().Show("skipAdButton", {{0, false}}))
            .State("In",
                   AnimationClip()
                       .Show("skipAdButton", {{0, true}})
                       .Scale("skipAdButton", {{0, 0.3f}, {0.25f, 1, Ease::Overshoot}}),
                   {.trigger = "AdBtnMove"})
            .Share();
    // The clips find the button by the name "skipAdButton" below the offer, so that name must stay
    // the same here and in AddButton. The animator sits on the offer because the Waiting state
    // switches the button off; on the button itself it would go off too. The trigger "AdBtnMove"
    // shows the button and scales it from 0.3 to full size in a quarter of a second.
    Animator& skipAnimator = offer.Add<Animator>(slide);
    offer.SetActive(false);
    return offer.AddWith<GameOverToastAdView>([&](GameOverToastAdView& made) {
        made.watchAdButton = watch;
        made.skipAdButton = skip;
        made.skipButtonAnimator = skipAnimator;
        made.countDownView = countView;
    });
}

} // namespace

MordaxModeView& AddMordaxHud(SceneObject& parent) {
    SceneObject& root = parent.AddChild("mordaxHud");
    root.Add<WidgetRect>();
    AddScreenCanvas(root, 20);
    // Added before the helpers run, as each of them writes its parts into this view.
    MordaxModeView& view = root.Add<MordaxModeView>();
    // Later children are drawn over earlier ones, so the rising gains stay beneath the other
    // pieces and the two offers, added last, cover them all.
    AddFloatingScores(view, root);
    AddScore(view, root);
    AddClock(view, root);
    AddCompletion(view, root);
    AddThreatMeter(view, root);
    AddCountDown(view, root);
    AddToasts(view, root);
    view.timeUpAdToastView =
        AddOffer(root, "timeUpAdToastView", Term("Txt_ContinueWindowTitle"), Term("Txt_MoreTimeOffer"), Icons::clock);
    // Both offers come from the same builder and share a title; the pitch and the icon tell them
    // apart.
    view.playerDiedAdToastView =
        AddOffer(root, "playerDiedAdToastView", Term("Txt_ContinueWindowTitle"), Term("Txt_ReviveOffer"), Icons::heart);
    return view;
}

// Made once for each game, so that the pool knows its copies by it.
Template MordaxScreens::FloatingScore() {
    static Resettable<Template> made;
    // The star reaches the template inside the resettable. While that is empty it is built; later
    // calls return the same one, so the view and the pool work from one template.
    if (!*made)
        made = Template(std::string(floatingScorePath), [](SceneObject& score) {
            score.Add<ObjectID>();
            score.Add<WidgetRect>().SetSize({400, 120});
            TextWidget& text = AddTitle(score, "text", "+0", {400, 120});
            text.color = gold;
            // One graph serves all copies. A gain rises 220 units in 1.3 seconds, swells from 0.4
            // to 1.1 in the first 0.2 and shrinks to 0.8 by the end.
            static const SharedAnimatorGraph rise =
                AnimatorGraph::Of(AnimationClip()
                                      .Move("", {{0, {0, 0, 0}}, {1.3f, {0, 220, 0}, Ease::Out}})
                                      .Scale("", {{0, 0.4f}, {0.2f, 1.1f, Ease::Overshoot}, {1.3f, 0.8f}}));
            score.Add<Animator>(rise);
        });
    return *made;
}
