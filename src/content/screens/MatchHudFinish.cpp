// The end of a match: the result, the board of every finisher, the experience toward the next reward with the ad that
// multiplies it, and the way back to the lobby. Also the start-boost offer, the other pair of buttons in the middle.
#include "content/models/BoatModels.h"
#include "content/models/SharkModels.h"
#include "content/screens/MatchHudParts.h"
#include "content/sounds/Sounds.h"
#include "meta/services/RewardedAdReferences.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ModelWidget.h"
#include "ui/match/hud/FinishLeaderboardEntry.h"
#include "ui/match/hud/MatchHud.h"

using namespace MatchHudParts;

namespace {

const Theme& theme = mainTheme;
const Color gold = Color::Hex(0xFFD23F);

constexpr float boardWidth = 960;
// Used both for the row template and for the board's height, so that eight rows still fit when it
// changes.
constexpr float finishRowHeight = 70;

// Fades in over the match, with its title popping.
const SharedAnimatorGraph& ResultGraph() {
    // The fade needs a CanvasGroup on the banner and the pop a child named "title"; AddResult
    // provides both. The title waits at 0.3 of its size for 0.15 seconds, so that it pops once the
    // fade is half done. There is no exit state, so the graph does not answer the trigger that
    // sends other banners away.
    static const SharedAnimatorGraph graph =
        AnimatorGraph::Of(AnimationClip()
                              .Drive({"", &CanvasGroup::alpha}, {{0, 0}, {0.3f, 1}})
                              .Scale("title", {{0, 0.3f}, {0.15f, 0.3f}, {0.45f, 1, Ease::Overshoot}}));
    return graph;
}

// Hidden until its trigger, then in with a bounce; it must stay active for its animator to hear the trigger.
SharedAnimatorGraph TriggeredGraph(const std::string& trigger, float delay) {
    // Works on a child named "content", which each user must have. With a delay of 0.3 the content
    // appears at 0.3 seconds and reaches full size at 0.65. The scale is held at 0.2 until then,
    // so that the first visible frame is already small and no full-size flash comes before the
    // bounce.
    return AnimatorGraph()
        .State("Hidden", AnimationClip().Show("content", {{0, false}}))
        .State("Shown",
               AnimationClip()
                   .Show("content", {{0, false}, {delay, true}})
                   .Scale("content", {{0, 0.2f}, {delay, 0.2f}, {delay + 0.35f, 1, Ease::Overshoot}}),
               {.trigger = trigger})
        .Share();
}

// `sting`, if given, follows the banner's own sound once that has had its moment.
void AddResult(MatchHud& hud, SceneObject& canvas, UiEvents events, const char* title, const char* hint, Color color,
               Sound sound, std::optional<Sound> sting = {}) {
    SceneObject& banner = AddBanner(hud, canvas, events, {}, {1080, 1920}, sound, ResultGraph());
    // Replaces the fixed size given to AddBanner, so that the result covers the canvas at any
    // aspect ratio.
    banner.Get<WidgetRect>().Stretch();
    banner.Add<CanvasGroup>().takesPointer = false;
    // Opaque once faded in: anything of the HUD that read through it, the standings, the clock or the last banner,
    // showed as a ghost behind the title.
    AddRoundedImage(banner, "dim", Color::Hex(0x06142E), 0);
    // The name is the one that the result graph scales. The title fills 110 to 310 from the top,
    // and the hint starts at 318, just under it.
    TextWidget& big = AddTitle(banner, "title", Term(title), {1000, 200});
    big.color = color;
    big.Rectangle().Pin(Anchor::top, {0, -110});
    TextWidget& line = AddHudText(banner, "hint", Term(hint), theme.labelSize, {1000, 70});
    line.Rectangle().Pin(Anchor::top, {0, -318});
    line.color = theme.mutedText;
    if (sting) {
        // On a child of its own, so that its audio source and animator stay apart from the
        // banner's. It wakes together with the banner, and its clip plays the source 0.6 seconds
        // later.
        SceneObject& later = banner.AddChild("sting");
        AddSound(later, *sting);
        // Shared by every sting, which works because the callback is given its object and captures
        // nothing. An object without an audio source is passed over in silence.
        static const SharedAnimatorGraph delay = AnimatorGraph::Of(AnimationClip().Call(0.6f, [](SceneObject& object) {
            if (auto* source = object.Find<AudioSource>())
                source->Play();
        }));
        later.Add<Animator>(delay);
    }
}

// Builds one row of the board with empty texts, to be filled through the FinishLeaderboardEntry
// added last. The builder captures nothing and reads only constants of this file, so the template
// can be kept in the HUD and used long after this call.
Template FinishEntryTemplate() {
    return {"finishEntry", [](SceneObject& row) {
                // The board's width less the 30 units that the column of rows leaves free on each
                // side.
                row.Add<WidgetRect>().SetSizeDelta({boardWidth - 60, finishRowHeight});
                AddRoundedImage(row, "stripe", theme.panelInset, 24);
                // Everything that marks a row as the player's own hangs under this one object, so
                // a single switch shows or hides it all. The glow reaches 4 units past the row.
                // The arrow starts 48 to the left of it, which is 18 outside the board's edge.
                SceneObject& marker = AddRect(row, "playerIndicator", {0, 0}).Object();
                marker.Get<WidgetRect>().Stretch();
                // A light blue: a see-through gold over the dark stripe turns to mud.
                ImageWidget& glow = AddRoundedImage(marker, "glow", theme.secondary.WithAlpha(0.5f), 24);
                glow.Rectangle().Stretch(Insets::All(-4));
                AddIcon(marker, "arrow", Icons::chevronRight, 40).Rectangle().Pin(Anchor::left, {-48, 0});

                TextWidget& name = AddHudText(row, "playerName", "", theme.labelSize, {440, finishRowHeight});
                name.alignment = Anchor::left;
                name.Rectangle().Pin(Anchor::left, {30, 0});
                // Measured from the right edge of a 900-wide row, the score takes 230 to 410 and
                // the experience 70 to 200. The name ends at 470 from the left, 20 short of the
                // score. Widening one column means moving its neighbours.
                TextWidget& score = AddHudText(row, "playerScore", "", theme.labelSize, {180, finishRowHeight});
                score.alignment = Anchor::right;
                score.Rectangle().Pin(Anchor::right, {-230, 0});
                TextWidget& exp = AddHudText(row, "expReward", "", theme.labelSize, {130, finishRowHeight});
                exp.alignment = Anchor::right;
                exp.Rectangle().Pin(Anchor::right, {-70, 0});
                exp.color = gold;
                ImageWidget& doubled = AddRoundedImage(row, "doublePointsImage", theme.accent, 22);
                doubled.Rectangle().SetAnchors(Anchor::right, Anchor::right).SetSizeDelta({52, 44});
                doubled.Rectangle().SetAnchoredPosition({-34, 0});
                AddHudText(doubled.Object(), "x2", "x2", 30, {52, 44});

                row.AddWith<FinishLeaderboardEntry>([&](FinishLeaderboardEntry& entry) {
                    entry.playerName = name;
                    entry.playerIndicator = marker;
                    entry.playerScore = score;
                    entry.expReward = exp;
                    entry.doublePointsImage = doubled;
                });
            }};
}

void AddBoard(MatchHud& hud, SceneObject& canvas) {
    // Eight rows of 70 and the seven gaps of 6 between them take 602. The other 146 hold the
    // column's insets, 112 above for the headings and 24 below, with 10 to spare: 748 in all.
    const float height = finishRowHeight * 8 + 6 * 7 + 146;
    SceneObject& board = canvas.AddChild(EnumName(UiEvents::FinishLeaderBoard));
    board.Add<WidgetRect>().Pin(Anchor::center, {0, 80}).SetSizeDelta({boardWidth, height});
    SceneObject& content = board.AddChild("content");
    content.Add<WidgetRect>().Stretch();
    ImageWidget& panel = AddRoundedImage(content, "panel", theme.panel, theme.panelRadius);
    panel.lowerTint = Color::white.Shaded(0.9f);
    // Along the foot of a header tall enough for the shark points' two lines.
    const auto heading = [&](std::string name, const char* term, Vec2 size, Vec2 anchor, float x) -> TextWidget& {
        TextWidget& text = AddHudText(content, std::move(name), Term(term), theme.smallSize * 0.85f, size);
        text.color = theme.mutedText;
        text.alignment = {anchor.x, 0};
        text.Rectangle().Pin({anchor.x, 1}, {x, -24});
        return text;
    };
    // A heading's offset is its column's offset in the row plus the 30 by which rows are inset:
    // the name's 30 becomes 60, and the experience's 70 becomes 100. Move a column and its heading
    // together.
    heading("playerHeading", "Txt_Player", {400, 84}, Anchor::left, 60);
    heading("scoreHeading", "Txt_Score", {200, 84}, Anchor::right, -270);
    heading("expHeading", "Txt_Exp", {170, 84}, Anchor::right, -100).wraps = true;
    StackLayout& rows = AddColumn(content, "rows", 6);
    rows.Rectangle().Stretch({.left = 30, .right = 30, .top = 112, .bottom = 24});
    rows.stretchesAcross = false;
    board.Add<Animator>(TriggeredGraph("ToastLeaderboard", 0.3f));
    hud.animHolders.push_back({UiEvents::FinishLeaderBoard, board});
    hud.finishRows = rows.Object();
    // The board is built without rows; the HUD has the column and the template to fill it once the
    // finishers are known.
    hud.finishEntry = FinishEntryTemplate();

    // Over the top edge of the board.
    SceneObject& placement = canvas.AddChild(EnumName(UiEvents::MatchPlacement));
    // The board is centred at 80 and 748 tall, so its top edge is at 454. This ribbon covers 415
    // to 525 and so straddles it. A change of the board's height has to move the ribbon too.
    placement.Add<WidgetRect>().Pin(Anchor::center, {0, 470}).SetSizeDelta({700, 110});
    SceneObject& ribbon = placement.AddChild("content");
    ribbon.Add<WidgetRect>().Stretch();
    AddRoundedImage(ribbon, "ribbon", theme.mainAction, 55);
    AddHudText(ribbon, "text", Term("Txt_MatchPlacement"), theme.headingSize, {660, 100});
    placement.Add<Animator>(TriggeredGraph("ToastPlacement", 0.1f));
    hud.animHolders.push_back({UiEvents::MatchPlacement, placement});
}

// The bar toward the next reward, the reward's model, and the offer to multiply this match's experience.
void AddExperience(MatchHud& hud, SceneObject& canvas) {
    SceneObject& toast = AddBanner(hud, canvas, UiEvents::RewardedAdToast, {0, -455}, {960, 330});
    ImageWidget& panel = AddRoundedImage(toast, "panel", theme.panel, theme.panelRadius);
    panel.lowerTint = Color::white.Shaded(0.9f);
    // A reference, so the assignments below fill the HUD's own struct and not a copy.
    RewardedAdReferences& refs = hud.rewardedAdReferences;
    refs.sliderLerpDuration = 1.2f;

    // Both bars and the groove repeat the same size and place, so the three must be moved
    // together. The bars take no pointer, since they only show progress and are not to be dragged.
    const auto bar = [&](std::string name, Color color) {
        SceneObject& track = AddRect(toast, std::move(name), {560, 44}).Pin(Anchor::topLeft, {40, -52}).Object();
        track.Add<CanvasGroup>().takesPointer = false;
        ImageWidget& fill = AddRoundedImage(track, "fill", color, 22);
        Slider& slider = track.AddWith<Slider>([&](Slider& made) { made.fill = fill.Rectangle(); });
        return Handle<Slider>(slider);
    };
    SceneObject& groove = AddRect(toast, "groove", {560, 44}).Pin(Anchor::topLeft, {40, -52}).Object();
    AddRoundedImage(groove, "image", theme.panelInset, 22);
    refs.rewardSlider = bar("rewardSlider", gold.WithAlpha(0.55f));
    refs.xpSlider = bar("xpSlider", theme.accent);

    TextWidget& from = AddHudText(toast, "prevXP", "0", theme.smallSize, {280, 56});
    from.alignment = Anchor::left;
    from.Rectangle().Pin(Anchor::topLeft, {40, -104});
    refs.prevXP = from;
    // The two numbers split the bar's width: the first covers 40 to 320, and this one 320 to 600,
    // where the bar ends.
    TextWidget& to = AddHudText(toast, "nextXP", "0", theme.smallSize, {280, 56});
    to.alignment = Anchor::right;
    to.Rectangle().Pin(Anchor::topLeft, {320, -104});
    refs.nextXP = to;

    SceneObject& reward = AddRect(toast, "reward", {300, 250}).Pin(Anchor::right, {-20, 0}).Object();
    TextWidget& caption = AddHudText(reward, "nextRewardText", Term("Txt_NextReward"), theme.smallSize, {300, 56});
    caption.Rectangle().Pin(Anchor::top);
    refs.nextRewardText = caption.Object();
    SceneObject& holder = AddRect(reward, "rewardHolder", {260, 180}).Pin(Anchor::bottom).Object();
    holder.Add<ModelWidget>();
    refs.rewardHolder = holder.Get<WidgetRect>();
    hud.rewardHolder = holder;
    // Handed over as a function, because which reward comes next is known only later. The HUD can
    // then build the model into the holder from the reward's path.
    hud.makeRewardModel = MatchHudParts::MakeRewardModel;

    Button& offer = AddButton(toast, "showAdButton", "", theme.accent, {560, 130});
    offer.Rectangle().Pin(Anchor::bottomLeft, {40, 28});
    // AddButton was given an empty text, and its label is then found by name to be filled with
    // icon and words. It is moved to the right to make room for the multiplier at the left end.
    TextWidget& label = offer.face->Object().FindChild("label")->Get<TextWidget>();
    label.text = fmt::format("{}  {}", Icons::video, Term("Txt_WatchForExp"));
    label.Rectangle().Stretch({.left = 140, .right = 20});
    TextWidget& multiplier = AddHudText(offer.face->Object(), "scoreMultText", "", theme.buttonTextSize, {140, 110});
    multiplier.Rectangle().Pin(Anchor::left, {10, 0});
    multiplier.color = gold;
    refs.showAdButton = offer;
    refs.scoreMultText = multiplier;

    // The same size and place as the offer button, so that the amount can stand in for it. It
    // starts switched off, since the offer comes first.
    TextWidget& amount = AddHudText(toast, "rewardAmount", "", theme.headingSize, {560, 130});
    amount.Rectangle().Pin(Anchor::bottomLeft, {40, 28});
    amount.color = gold;
    amount.Object().SetActive(false);
    refs.rewardAmount = amount;
}

void AddContinue(MatchHud& hud, SceneObject& canvas) {
    // Centred at -760 and 170 tall, it reaches up to -675, which leaves 55 units below the
    // experience panel, whose foot is at -620.
    SceneObject& banner = AddBanner(hud, canvas, UiEvents::Continue, {0, -760}, {720, 170}, Sound::Banner);
    Button& button = AddMainButton(banner, "continueButton", Term("Txt_Continue"), Icons::play, {720, 0});
    hud.continueButton = button;
}

void AddStartBoost(MatchHud& hud, SceneObject& canvas) {
    // These two are no banners: they are not filed in animHolders and have no animator of their
    // own here. The HUD shows and hides them through the two handles, and they stay off until it
    // does.
    Button& boost =
        AddMainButton(canvas, "singlePlayerStartBoostButton", Term("Txt_StartBoost"), Icons::video, {720, 0});
    boost.Rectangle().Pin(Anchor::center, {0, -300});
    Button& noBoost =
        AddButton(canvas, "singlePlayerNoStartBoostButton", Term("Txt_NoStartBoost"), theme.panel, {520, 130});
    noBoost.Rectangle().Pin(Anchor::center, {0, -480});
    for (Button* button : {&boost, &noBoost})
        button->Object().SetActive(false);
    hud.singlePlayerStartBoostButton = boost;
    hud.singlePlayerNoStartBoostButton = noBoost;
}

} // namespace

// The preview of a reward, from the template path that its milestone names: "models/sharks/Tiger",
// "models/boats/MotorBoat". A skin that has no look of its own yet shows the default one.
SceneObject* MatchHudParts::MakeRewardModel(SceneObject& holder, const std::string& skinPath) {
    const std::string_view path = skinPath;
    // The part after the last slash: "models/sharks/Tiger" gives "Tiger". Without a slash, rfind
    // returns npos, adding 1 wraps it to 0, and the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    SceneObject& model = holder.AddChild(std::string(name));
    // Only sharks are recognised by their folder; every other path is looked up among the boats.
    if (path.find("sharks/") != std::string_view::npos) {
        // Kept in a local because `look` refers to an element of it until the mesh and material
        // are made. The list must not be empty, since an unknown name falls back to its first
        // entry. The new child still carries the name that was asked for.
        const auto looks = SharkLooks();
        const auto found = std::ranges::find(looks, name, &SharkLook::name);
        const SharkLook& look = found != looks.end() ? *found : looks.front();
        model.Add<MeshRenderer>(MakeSharkMesh(look), MakeSharkMaterial(look));
    } else {
        const auto looks = BoatLooks();
        const auto found = std::ranges::find(looks, name, &BoatLook::name);
        const BoatLook& look = found != looks.end() ? *found : looks.front();
        model.Add<MeshRenderer>(MakeBoatModel(look, 0).mesh, MakeBoatMaterial(look));
    }
    // The model belongs to `holder` as its child, and the pointer is never null.
    return &model;
}

void MatchHudParts::AddFinish(MatchHud& hud, SceneObject& canvas) {
    AddStartBoost(hud, canvas);
    AddResult(hud, canvas, UiEvents::WinBoat, "Txt_WinBoat", "Txt_WinBoatHint", gold, Sound::Win);
    AddResult(hud, canvas, UiEvents::WinShark, "Txt_WinShark", "Txt_WinSharkHint", gold, Sound::Win);
    // The only result with a second sound: the losing sting follows the time-up sound.
    AddResult(hud, canvas, UiEvents::TimesUp, "Txt_TimesUp", "Txt_TimesUpHint", theme.mainAction, Sound::TimeUp,
              Sound::Lose);
    AddBoard(hud, canvas);
    AddExperience(hud, canvas);
    AddContinue(hud, canvas);
}
