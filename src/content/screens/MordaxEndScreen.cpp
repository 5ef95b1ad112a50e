/*
 * Builds the three views around a Mordax run, the stats with their play button, the sunken chest
 * message and the results, on one canvas, and hands them to the run's MordaxModeView. Each builder
 * first makes its tree of objects and then adds the view component, filling in the widgets that
 * the view will drive, so texts start empty or at zero. The stats, the message and the results
 * start inactive. The root of the results stays active, because the planks that announce the end
 * play there before the results come.
 */
#include "content/screens/MordaxEndScreen.h"

#include "content/screens/MatchHudParts.h"
#include "content/screens/MordaxBars.h"
#include "content/screens/MordaxHud.h"
#include "content/sounds/Sounds.h"
#include "core/behaviours/DelayedEvent.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/animation/Animator.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ModelWidget.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/AccountProgressView.h"
#include "ui/mordaxmode/BarView.h"
#include "ui/mordaxmode/GameEndView.h"
#include "ui/mordaxmode/StatsView.h"
#include "ui/mordaxmode/SunkenChestView.h"

#include <fmt/format.h>

using namespace MordaxScreens;

namespace {

const Theme& theme = mainTheme;
// Gold and alarm are also the two ends of the threat stars' colours, so a change to either shifts
// the stars between them too.
const Color gold = Color::Hex(0xFFD23F);
const Color alarm = Color::Hex(0xFF4B4B);
// The results column has to fit in this height: its eight blocks add up to 1390, which leaves 250
// for the seven gaps and the insets. A new block needs a taller panel or smaller neighbours.
constexpr Vec2 panelSize = {980, 1640};

// An icon over a number over its caption, one of a row.
TextWidget& AddFigure(SceneObject& row, std::string name, const char* icon, Color iconColor, std::string caption) {
    // The column's name is made from `name` before the value text takes it by move further down,
    // so these steps can't change places. The icon, number and caption are 70, 90 and 60 high and
    // fill the 220 exactly, with no spacing.
    StackLayout& figure = AddColumn(row, name + "Figure", 0);
    figure.Rectangle().SetSize({300, 220});
    TextWidget& shownIcon = AddIcon(figure.Object(), "icon", icon, 60);
    shownIcon.color = iconColor;
    shownIcon.Rectangle().SetSize({0, 70});
    TextWidget& value = AddHudText(figure.Object(), std::move(name), "0", theme.headingSize, {0, 90});
    AddHudText(figure.Object(), "caption", std::move(caption), theme.smallSize, {0, 60}).color = theme.mutedText;
    return value;
}

// A bare fill without a groove: the caller gives it a track to lie on, so that several bars can
// share one. The stretch makes the bar as large as its parent, 520 by 44 in the account panel and
// 340 by 30 in the stats, whatever size it is made with.
Slider& AddProgressBar(SceneObject& parent, std::string name, Color color) {
    SceneObject& bar = AddRect(parent, std::move(name), {0, 44}).Stretch().Object();
    ImageWidget& fill = AddRoundedImage(bar, "fill", color, 22);
    return bar.AddWith<Slider>([&](Slider& made) { made.fill = fill.Rectangle(); });
}

// The left of the panel holds the track with the experience figures under it, and the right holds
// the next reward. The view gets both sliders, the texts and an empty holder, and makes the
// reward's model itself through the function it is given.
AccountProgressView& AddAccountProgress(SceneObject& column) {
    SceneObject& panel = AddRect(column, "accountProgressView", {880, 260}).Object();
    AddRoundedImage(panel, "plate", theme.panelInset, theme.buttonRadius);
    TextWidget& heading = AddHudText(panel, "heading", Term("Txt_AccountProgress"), theme.smallSize, {520, 56});
    heading.alignment = Anchor::left;
    heading.color = theme.mutedText;
    heading.Rectangle().Pin(Anchor::topLeft, {32, -16});

    SceneObject& track = AddRect(panel, "track", {520, 44}).Pin(Anchor::topLeft, {32, -84}).Object();
    // Sliders would otherwise be open to dragging; the group on the track turns the pointer off
    // for both of them at once.
    track.Add<CanvasGroup>().takesPointer = false;
    AddRoundedImage(track, "groove", theme.outline.WithAlpha(0.7f), 22);
    // The order matters: the experience bar is made second and so is drawn over the fainter reward
    // bar, which shows only where it reaches further.
    Slider& reward = AddProgressBar(track, "rewardSlider", gold.WithAlpha(0.55f));
    Slider& experience = AddProgressBar(track, "xpSlider", theme.accent);

    TextWidget& from = AddHudText(panel, "previousXP", "0", theme.smallSize, {260, 56});
    from.alignment = Anchor::left;
    from.Rectangle().Pin(Anchor::topLeft, {32, -140});
    // The two figures split the track's width: the first takes 32 to 292, the second 292 to 552.
    // With right alignment the second ends where the track does, at 32 + 520.
    TextWidget& to = AddHudText(panel, "nextXP", "0", theme.smallSize, {260, 56});
    to.alignment = Anchor::right;
    to.Rectangle().Pin(Anchor::topLeft, {292, -140});

    SceneObject& prize = AddRect(panel, "reward", {290, 240}).Pin(Anchor::right, {-10, 0}).Object();
    TextWidget& caption = AddHudText(prize, "nextRewardText", Term("Txt_NextReward"), theme.smallSize, {290, 56});
    caption.Rectangle().Pin(Anchor::top, {0, -4});
    SceneObject& holder = AddRect(prize, "rewardHolder", {250, 170}).Pin(Anchor::bottom, {0, 6}).Object();
    holder.Add<ModelWidget>();

    // The reward's amount and the coins share the bottom line, side by side, and both stay hidden
    // and empty until there is something to tell.
    TextWidget& amount = AddHudText(panel, "rewardAmount", "", theme.labelSize, {260, 60});
    amount.Rectangle().Pin(Anchor::bottomLeft, {32, 12});
    amount.Object().SetActive(false);
    TextWidget& coins = AddHudText(panel, "coinReward", "", theme.labelSize, {260, 60});
    coins.Rectangle().Pin(Anchor::bottomLeft, {292, 12});
    coins.Object().SetActive(false);

    return panel.AddWith<AccountProgressView>([&](AccountProgressView& view) {
        view.previousXP = from;
        view.nextXP = to;
        view.rewardAmount = amount;
        view.coinReward = coins;
        view.xpSlider = experience;
        view.rewardSlider = reward;
        view.nextRewardText = caption.Object();
        view.rewardHolder = holder;
        view.sliderLerpDuration = 1;
        // The view calls this with the holder and the path that a milestone names, so it needs no
        // knowledge of how templates are made.
        view.makeRewardModel = MatchHudParts::MakeRewardModel;
    });
}

// The plank that says how the run ended, over the water, before the results come.
void AddPlanks(SceneObject& root, Animator*& planks) {
    // Both planks lie in the same place and start inactive. The holder itself stays active, since
    // it carries the animator that shows one of them.
    SceneObject& holder = AddRect(root, "planks", {1000, 400}).Pin(Anchor::center, {0, 200}).Object();
    const auto addPlank = [&](std::string name, std::string text, Color color) {
        SceneObject& plank = AddRect(holder, std::move(name), {1000, 300}).Object();
        AddRoundedImage(plank, "board", Color::Hex(0x8B5A2B), theme.buttonRadius)
            .Rectangle()
            .Stretch(Insets::Sides(40, 40));
        TextWidget& title = AddTitle(plank, "title", std::move(text), {900, 220});
        title.color = color;
        plank.SetActive(false);
    };
    addPlank("timeUpPlank", Term("Txt_EndWindowTimeUp"), theme.mainAction);
    addPlank("deathPlank", Term("Txt_EndWindowYouLose"), alarm);
    // A plank drops in from 2.2 times its size within 0.3 seconds, a little past its mark and
    // back, and is gone at 1.45. The clip finds it by name, so the names here have to match those
    // given to addPlank.
    const auto drop = [](const std::string& plank) {
        return AnimationClip()
            .Show(plank, {{0, true}, {1.45f, false}})
            .Scale(plank, {{0, 2.2f}, {0.3f, 1, Ease::Overshoot}});
    };
    // Default has no clip, so neither plank shows until OnTimeUp or OnDeath is set. The graph is
    // built once and shared by later calls.
    static const SharedAnimatorGraph graph = AnimatorGraph()
                                                 .State("Default")
                                                 .State("TimeUp", drop("timeUpPlank"), {.trigger = "OnTimeUp"})
                                                 .State("Death", drop("deathPlank"), {.trigger = "OnDeath"})
                                                 .Share();
    planks = &holder.Add<Animator>(graph);
}

// The tree has two parts under a root that stays active: the planks, and "screen" with the whole
// of the results, which starts inactive. The view sits on the root, so it is there for the plank
// while the results are still off. Besides returning the view, this also sets the run's account
// progress view.
GameEndView& AddGameEnd(SceneObject& canvas, MordaxModeView& run) {
    SceneObject& root = canvas.AddChild("gameEndView").Add<WidgetRect>().Stretch().Object();
    // AddPlanks fills this in through its reference parameter. It has to run before the view is
    // set up at the end, where the pointer is dereferenced.
    Animator* planks = nullptr;
    AddPlanks(root, planks);

    SceneObject& screen = root.AddChild("screen").Add<WidgetRect>().Stretch().Object();
    AddBackdrop(screen);
    ImageWidget& panel = AddPanel(screen, "panel", panelSize);
    StackLayout& column = AddColumn(panel.Object(), "column", theme.spacing / 2);
    column.Rectangle().Stretch(Insets::Sides(theme.padding, theme.padding));

    // The score and the best, with a star for a new best.
    SceneObject& top = AddRect(column.Object(), "scoreBox", {0, 260}).Object();
    TextWidget& heading = AddHudText(top, "heading", Term("Txt_Score"), theme.labelSize, {600, 70});
    heading.Rectangle().Pin(Anchor::top);
    heading.color = theme.mutedText;
    TextWidget& score = AddTitle(top, "scoreText", "0", {600, 170});
    score.Rectangle().Pin(Anchor::bottom);
    score.color = theme.mainAction;
    // A light plate: a see-through gold over the panel's blue would turn to mud behind the gold figures.
    SceneObject& glow = AddRoundedImage(top, "glowNewHighScore", theme.secondary.WithAlpha(0.45f), 80).Object();
    glow.Get<WidgetRect>().Pin(Anchor::bottom).SetSize({640, 170});
    // The glow is made after the heading and the score and would be drawn over them; index 0 moves
    // it behind both.
    glow.SetSiblingIndex(0);
    glow.SetActive(false);
    TextWidget& star = AddIcon(top, "star", Icons::star, 110);
    star.color = gold;
    star.Rectangle().Pin(Anchor::right, {-10, 0});
    star.Object().SetActive(false);
    TextWidget& best = AddHudText(column.Object(), "highScoreText", "", theme.labelSize, {0, 70});
    best.color = theme.mutedText;

    StackLayout& eaten = AddRow(column.Object(), "eaten", theme.spacing);
    eaten.Rectangle().SetSize({0, 220});
    TextWidget& swimmers =
        AddFigure(eaten.Object(), "swimmerCountText", Icons::user, theme.secondary, Term("Txt_Swimmers"));
    TextWidget& hunters = AddFigure(eaten.Object(), "hunterCountText", Icons::ship, alarm, Term("Txt_Hunters"));
    TextWidget& destruction =
        AddFigure(eaten.Object(), "destructionPercentText", Icons::building, theme.mainAction, Term("Txt_Destruction"));
    // Unlike the sliders of the account panel this is a BarView, with a paler progress layer under
    // the red one.
    BarView& destructionBar = AddBar(column.Object(), "destructionSlider", {700, 40}, alarm);
    destructionBar.Show();

    // One star for each threat level, filled as far as the run went.
    StackLayout& threat = AddRow(column.Object(), "threatLevelStars", 16);
    threat.Rectangle().SetSize({0, 100});
    AddHudText(threat.Object(), "caption", Term("Txt_Threat"), theme.labelSize, {220, 90}).color = theme.mutedText;
    std::vector<Handle<ImageWidget>> stars;
    // The colours run from gold to alarm in steps of a quarter: 0, 0.25, 0.5, 0.75 and 1. The
    // divisor has to be a float, since whole division would give 0 for the first four stars.
    for (int level = 0; level < 5; ++level) {
        SceneObject& cell = AddRect(threat.Object(), fmt::format("star{}", level), {100, 90}).Object();
        AddRoundedImage(cell, "back", theme.panelInset, 20);
        ImageWidget& fill = AddRoundedImage(cell, "fill", Lerp(gold, alarm, level / 4.0f), 20);
        // With a horizontal fill a star can be filled in part. It starts at zero, so just the
        // inset back and the icon show at first.
        fill.fill = ImageFill::Horizontal;
        fill.fillAmount = 0;
        AddIcon(cell, "icon", Icons::star, 52).color = theme.text;
        // Pushed in order of level, so that the index of a star in the view is its level, counted
        // from 0.
        stars.emplace_back(fill);
    }

    StackLayout& rewards = AddRow(column.Object(), "rewards", theme.spacing * 2);
    rewards.Rectangle().SetSize({0, 110});
    // The return type is written out because a plain lambda would return the text by value, and
    // the view would then be tied to a copy instead of the widget on screen. As in AddFigure, the
    // slot's name is made before `name` is moved away.
    const auto addReward = [&](std::string name, const char* icon, Color color) -> TextWidget& {
        SceneObject& slot = AddRect(rewards.Object(), name + "Slot", {380, 110}).Object();
        AddPill(slot, 55);
        TextWidget& shownIcon = AddIcon(slot, "icon", icon, 64);
        shownIcon.color = color;
        shownIcon.Rectangle().Pin(Anchor::left, {24, 0});
        TextWidget& value = AddHudText(slot, std::move(name), "0", theme.headingSize, {260, 100});
        value.alignment = Anchor::left;
        value.Rectangle().Pin(Anchor::left, {110, 0});
        return value;
    };
    TextWidget& sharkPoints = addReward("sharkPointsText", Icons::fire, theme.accent);
    TextWidget& coins = addReward("coinsText", Icons::coins, gold);

    AccountProgressView& progress = AddAccountProgress(column.Object());
    // The progress panel lies within the results but is not given to GameEndView; the run gets it
    // directly.
    run.accountProgressView = progress;

    // The buttons come in once the count-up is done: leave, or double the reward with a video.
    SceneObject& buttons = AddRect(column.Object(), "finalButtons", {0, 330}).Object();
    Button& watch = AddButton(buttons, "watchAdButton", fmt::format("{}  {}", Icons::video, Term("Btn_DoubleRewards")),
                              theme.accent, {760, 0});
    watch.Rectangle().Pin(Anchor::top);
    Button& leave = AddMainButton(buttons, "continueButton", Term("Btn_Continue"), Icons::play, {760, 0});
    leave.Rectangle().Pin(Anchor::bottom);
    // The whole row pops up from 0.6 of its size in a quarter of a second. The clip always sets
    // the video button, on or off, so no state depends on what the one before it left behind.
    const auto row = [](bool withVideo) {
        return AnimationClip()
            .Show("continueButton", {{0, true}})
            .Show("watchAdButton", {{0, withVideo}})
            .Scale("", {{0, 0.6f}, {0.25f, 1, Ease::Overshoot}});
    };
    // Hidden comes first and keeps both buttons away. StatsBtns brings in both, while StatsNoAds
    // and StatsBtnsReset leave the continue button alone, so the second can take the video button
    // away again after Both.
    static const SharedAnimatorGraph buttonRows =
        AnimatorGraph()
            .State("Hidden", AnimationClip().Show("continueButton", {{0, false}}).Show("watchAdButton", {{0, false}}))
            .State("Both", row(true), {.trigger = "StatsBtns"})
            .State("NoAds", row(false), {.trigger = "StatsNoAds"})
            .State("Reset", row(false), {.trigger = "StatsBtnsReset"})
            .Share();
    Animator& buttonAnimator = buttons.Add<Animator>(buttonRows);

    ViewTransitionEvents& transition = AddPopTransition(screen, &panel.Object());
    screen.SetActive(false);
    // Tied to the waking of the screen and not of the root, so the sound comes with the results
    // and not with the plank.
    AddSoundOnWake(screen, Sound::Banner);
    AudioSource& tick = AddSound(screen.AddChild("scoreTick"), Sound::ScoreTick);
    return root.AddWith<GameEndView>([&](GameEndView& view) {
        view.transitionEvents = transition;
        view.tickSFX = tick;
        view.gameEndAnim = *planks;
        view.finalButtons = buttonAnimator;
        view.continueButton = leave;
        view.watchAdButton = watch;
        view.scoreText = score;
        view.highScoreText = best;
        view.swimmerCountText = swimmers;
        view.hunterCountText = hunters;
        view.destructionPercentText = destruction;
        view.destructionSlider = destructionBar;
        view.sharkPointsText = sharkPoints;
        view.coinsText = coins;
        view.star = star.Object();
        view.glowNewHighScore = glow;
        // The lambda holds the vector by reference, so this move empties the local one, which
        // isn't read again.
        view.threatLevelStars = std::move(stars);
    });
}

// Here the root is itself what gets switched on and off, so the view, the backdrop and the panel
// come and go together, unlike in AddGameEnd.
StatsView& AddStats(SceneObject& canvas) {
    SceneObject& root = canvas.AddChild("statsView").Add<WidgetRect>().Stretch().Object();
    AddBackdrop(root);
    ImageWidget& panel = AddPanel(root, "panel", {960, 1420});
    StackLayout& column = AddColumn(panel.Object(), "column", theme.spacing);
    column.Rectangle().Stretch(Insets::Sides(theme.padding, theme.padding));

    TextWidget& title = AddTitle(column.Object(), "titleText", "", {0, 150});
    TextWidget& subtitle = AddHudText(column.Object(), "subTitleText", "", theme.labelSize, {0, 70});
    subtitle.color = theme.mutedText;
    ImageWidget& frame = AddRoundedImage(column.Object(), "frame", theme.panelInset, theme.buttonRadius);
    frame.Rectangle().SetSize({584, 374});
    // The inset of 12 on each side leaves 560 by 350 of the 584 by 374 frame for the picture. No
    // image is set here; the view gets the widget as its background.
    ImageWidget& picture =
        frame.Object().AddChild("background").Add<WidgetRect>().Stretch(Insets::All(12)).Object().Add<ImageWidget>();

    StackLayout& records = AddRow(column.Object(), "records", theme.spacing);
    records.Rectangle().SetSize({0, 240});
    // Makes the column with its heading and returns it by reference, so that the caller can add
    // its own figures below. The heading takes 70 and the title 120, and the completion's track
    // another 30, so the fuller record uses 220 of the 240.
    const auto addRecord = [&](const std::string& name, const char* icon, std::string heading) -> StackLayout& {
        StackLayout& record = AddColumn(records.Object(), name + "Record", 0);
        record.Rectangle().SetSize({400, 240});
        AddHudText(record.Object(), "heading", fmt::format("{}  {}", icon, heading), theme.smallSize, {0, 70}).color =
            theme.mutedText;
        return record;
    };
    StackLayout& bestScore = addRecord("bestScore", Icons::trophy, Translate("Lobby/Txt_StageBestScore"));
    TextWidget& highScore = AddTitle(bestScore.Object(), "highScoreText", "0", {0, 120});
    highScore.color = theme.mainAction;
    StackLayout& bestCompletion =
        addRecord("bestCompletion", Icons::building, Translate("Lobby/Txt_StageBestCompletion"));
    TextWidget& completion = AddTitle(bestCompletion.Object(), "bestCompletionPercentText", "0%", {0, 120});
    completion.color = theme.mainAction;
    SceneObject& track = AddRect(bestCompletion.Object(), "track", {340, 30}).Object();
    // The bar only shows the best completion, so it must not be dragged.
    track.Add<CanvasGroup>().takesPointer = false;
    AddRoundedImage(track, "groove", theme.panelInset, 15);
    Slider& slider = AddProgressBar(track, "bestCompletionPercentSlider", alarm);

    Button& watch = AddButton(column.Object(), "watchAdButton",
                              fmt::format("{}  {}", Icons::video, Term("Btn_StartBigger")), theme.accent, {760, 0});
    Button& play = AddMainButton(column.Object(), "playButton", Translate("Lobby/Btn_Play"), Icons::play, {760, 0});

    ViewTransitionEvents& transition = AddPopTransition(root, &panel.Object());
    root.SetActive(false);
    return root.AddWith<StatsView>([&](StatsView& view) {
        view.transitionEvents = transition;
        view.background = picture;
        view.playButton = play;
        view.watchAdButton = watch;
        view.titleText = title;
        view.subTitleText = subtitle;
        view.highScoreText = highScore;
        view.bestCompletionPercentText = completion;
        view.bestCompletionPercentSlider = slider;
    });
}

// Everything that the message does hangs on the banner being activated: it pops up, the chest
// sounds, and after the delay the event hides it again.
SunkenChestView& AddChestMessage(SceneObject& canvas) {
    // Low on the screen, clear of the toasts over the shark and of the figures at the top.
    SceneObject& banner = AddRect(canvas, "sunkenChestView", {900, 300}).Pin(Anchor::center, {0, -560}).Object();
    AddRoundedImage(banner, "plate", theme.panel.WithAlpha(0.92f), theme.panelRadius);
    TextWidget& chest = AddIcon(banner, "icon", Icons::gift, 150);
    chest.color = gold;
    chest.Rectangle().Pin(Anchor::left, {60, 0});
    TextWidget& title =
        AddHudText(banner, "title", Translate("SunkenChest/Txt_SunkenTreasure"), theme.headingSize, {580, 110});
    title.Rectangle().Pin(Anchor::topRight, {-40, -30}).SetSize({580, 100});
    TextWidget& found = AddTitle(banner, "found", Translate("SunkenChest/Txt_Found"), {580, 130});
    found.color = gold;
    found.Rectangle().Pin(Anchor::bottomRight, {-40, 30});
    // The message appears during play, so it lets the pointer through to the controls beneath it.
    banner.Add<CanvasGroup>().takesPointer = false;
    static const SharedAnimatorGraph pop =
        AnimatorGraph::Of(AnimationClip().Scale("", {{0, 0.3f}, {0.28f, 1, Ease::Overshoot}}));
    banner.Add<Animator>(pop);
    AddSoundOnWake(banner, Sound::ChestOpen);
    // The message goes by itself after a while.
    auto& delayed = banner.Add<GlimmetUI::DelayedEvent>();
    // Counted in seconds, and well over the 0.28 that the pop takes, so the message stands still
    // for about 2.2 of them.
    delayed.delayInSeconds = 2.5f;
    banner.SetActive(false);
    SunkenChestView& view = banner.AddWith<SunkenChestView>([&](SunkenChestView& made) { made.iconView = delayed; });
    // The view needs the delayed event and the event needs the view, so they are joined in two
    // steps: the view is made with the event in hand, and only then can its Hide be added as the
    // listener. Both sit on the same banner, so neither outlives the other there.
    delayed.delayedEvents.Add(&view, &SunkenChestView::Hide);
    return view;
}

} // namespace

// The one entry point: it makes the shared canvas and then the three views, each stored in the
// run's view as it is made.
void AddMordaxEndScreens(SceneObject& parent, MordaxModeView& view) {
    SceneObject& root = parent.AddChild("mordaxScreens");
    root.Add<WidgetRect>();
    AddScreenCanvas(root, 30);
    view.statsView = AddStats(root);
    view.sunkenChestView = AddChestMessage(root);
    // The results are made last and so lie over the stats and the chest message. The view is
    // passed in as well because the account progress panel is set on it from inside.
    view.gameEndView = AddGameEnd(root, view);
}
