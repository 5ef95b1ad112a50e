// What stays on screen through play: the standings, the action buttons and the Mordax pointer.
#include "content/screens/MatchHudParts.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Icons.h"
#include "ui/match/hud/ActionButton.h"
#include "ui/match/hud/LeaderBoardView.h"
#include "ui/match/hud/MatchHud.h"
#include "ui/match/hud/UIGuidingArrow.h"

#include <fmt/format.h>

using namespace MatchHudParts;

namespace {

const Theme& theme = mainTheme;
const Color mordaxRed = Color::Hex(0xFF4B4B);

// An upward wedge of the icon font: a fin, the mark of Mordax.
constexpr const char* finGlyph = "\uf0d8";

// The row height drives the whole board: it spaces the rows, places the rule and sets the board's
// height. Rows are 24 narrower than the board, so 436 wide.
constexpr float rowHeight = 76;
constexpr float boardWidth = 460;
// How long the mark over Mordax stays once the shark has come into view.
constexpr float appearMarkerTime = 1.4f;

// A disc with a fin on it.
ImageWidget& AddMordaxMark(SceneObject& parent, std::string name, float size) {
    // Half the size as the corner radius turns the square into a disc, for instance 22 for the 44
    // mark of a row. The fin scales with it: at size 100 it is 70 large and sits 8 above the
    // middle.
    ImageWidget& mark = AddRoundedImage(parent, std::move(name), mordaxRed, size / 2);
    mark.Rectangle().SetAnchors(Anchor::center, Anchor::center).SetSizeDelta({size, size});
    AddIcon(mark.Object(), "fin", finGlyph, size * 0.7f).Rectangle().Pin(Anchor::center, {0, size * 0.08f});
    return mark;
}

// Lays a row out in fixed columns from the left: the rank from 4 to 60, the name from 62 to 292,
// the mark from 294. The score hangs from the right edge instead. All four share the parent
// "texts", which AddStandings relies on to get from the name to the rank.
Entry AddStandingsRow(SceneObject& parent, std::string name, std::string rank, float y) {
    SceneObject& row = AddRect(parent, std::move(name), {boardWidth - 24, rowHeight}).Pin(Anchor::top, {0, y}).Object();
    SceneObject& texts = AddRect(row, "texts", {boardWidth - 24, rowHeight}).Object();
    texts.Get<WidgetRect>().Stretch();
    TextWidget& place = AddHudText(texts, "rank", std::move(rank), theme.smallSize, {56, rowHeight});
    place.Rectangle().Pin(Anchor::left, {4, 0});
    place.color = theme.mutedText;
    TextWidget& player = AddHudText(texts, "playerName", "", theme.smallSize * 1.1f, {230, rowHeight});
    player.alignment = Anchor::left;
    player.Rectangle().Pin(Anchor::left, {62, 0});
    TextWidget& score = AddHudText(texts, "playerScore", "", theme.smallSize * 1.1f, {110, rowHeight});
    score.alignment = Anchor::right;
    score.Rectangle().Pin(Anchor::right, {-6, 0});
    ImageWidget& mark = AddMordaxMark(texts, "mordaxIndicator", 44);
    mark.Rectangle().Pin(Anchor::left, {294, 0});
    mark.Object().SetActive(false);
    return {player, score, mark};
}

} // namespace

void MatchHudParts::AddStandings(MatchHud& hud, SceneObject& canvas) {
    // Room for four rows, 76 * 4 + 44 = 348: the top rows start at -12, -88 and -164, the rule
    // lies at -250 and the own row starts at -260, which leaves 12 below it. The factors 4 and 3
    // are written out here, so a change to topRows has to be carried over to them.
    const float height = rowHeight * 4 + 44;
    SceneObject& board = AddRect(canvas, "leaderboardPanel", {boardWidth, height}).Object();
    board.Get<WidgetRect>().Pin(Anchor::topLeft, {24, -24});
    AddHudPill(board, 32);
    LeaderBoardView& view = board.Add<LeaderBoardView>();
    for (int rank = 0; rank < LeaderBoardView::topRows; ++rank)
        view.entries.push_back(AddStandingsRow(board, fmt::format("row{}", rank + 1), std::to_string(rank + 1),
                                               -12 - rowHeight * static_cast<float>(rank)));
    ImageWidget& rule = AddRoundedImage(board, "rule", theme.mutedText.WithAlpha(0.4f), 2);
    rule.Rectangle()
        .Stretch({}, {0, 1}, {1, 1})
        .SetSizeDelta({-40, 4})
        .SetAnchoredPosition({0, -12 - rowHeight * 3 - 10});
    // The own row has a user icon where the others have a number, and it goes in last, after the
    // top rows, so its index in the entries is topRows.
    Entry own = AddStandingsRow(board, "ownRow", Icons::user, -32 - rowHeight * 3);
    // The rank is reached through the name's parent, so this line depends on both texts staying
    // under "texts" and on the name "rank".
    own.PlayerName->Object().Parent()->FindChild("rank")->Get<TextWidget>().color = theme.mainAction;
    view.entries.push_back(own);
    hud.leaderboardPanel = view;
}

void MatchHudParts::AddActionButtons(MatchHud& hud, SceneObject& canvas) {
    SceneObject& panel = AddRect(canvas, "action", {300, 340}).Pin(Anchor::bottomRight, {-40, 60}).Object();
    ActionButton& buttons = panel.Add<ActionButton>();
    // Both actions fill the same 300 by 340 panel, one over the other, which is why the shark's is
    // switched off below. From the bottom up, the bar takes 2 to 28, the caption 34 to 90, and the
    // button the top 220.
    const auto addAction = [&](std::string name, const char* icon, std::string label, Color color) {
        SceneObject& holder = AddRect(panel, std::move(name), {300, 340}).Object();
        holder.Get<WidgetRect>().Stretch();
        Button& button = AddIconButton(holder, "action", icon, color, 220);
        button.Rectangle().Pin(Anchor::top);
        TextWidget& caption = AddHudText(holder, "caption", std::move(label), theme.smallSize, {300, 56});
        caption.Rectangle().Pin(Anchor::bottom, {0, 34});
        // A bar that only shows the points, so it takes no pointer.
        SceneObject& bar = AddRect(holder, "actionSlider", {240, 26}).Pin(Anchor::bottom, {0, 2}).Object();
        bar.Add<CanvasGroup>().takesPointer = false;
        AddRoundedImage(bar, "groove", theme.panelInset, 13);
        ImageWidget& fill = AddRoundedImage(bar, "fill", color, 13);
        Slider& slider = bar.AddWith<Slider>([&](Slider& made) { made.fill = fill.Rectangle(); });
        return ActionInfo{holder, slider, button};
    };
    buttons.boatAction = addAction("boatAction", Icons::crosshairs, Term("Txt_SuperShot"), theme.secondary);
    buttons.sharkAction = addAction("sharkAction", Icons::bolt, Term("Txt_Dash"), mordaxRed);
    buttons.sharkAction.holder->SetActive(false);
    hud.action = buttons;
}

void MatchHudParts::AddPointer(SceneObject& canvas) {
    SceneObject& holder = canvas.AddChild("offScreenPointer");
    holder.Add<WidgetRect>().Stretch();
    SceneObject& pointer = AddRect(holder, "pointerRectTransform", {170, 170}).Object();
    pointer.Get<WidgetRect>().SetAnchors(Anchor::bottomLeft, Anchor::bottomLeft);

    SceneObject& pulse = AddRect(pointer, "pulseVFX", {170, 170}).Object();
    AddRoundedImage(pulse, "ring", mordaxRed.WithAlpha(0.35f), 85);
    // Built on the first call and shared by later ones. The throb ends on the scale it starts
    // with, 0.8, so the loop has no jump.
    static const SharedAnimatorGraph throb =
        AnimatorGraph::Of(AnimationClip().Scale("", {{0, 0.8f}, {0.5f, 1.25f}, {1, 0.8f}}).Loop());
    pulse.Add<Animator>(throb);

    TextWidget& tip = AddIcon(pointer, "tip", finGlyph, 120);
    tip.color = mordaxRed;
    tip.Rectangle().Pin(Anchor::center, {0, 62});
    ImageWidget& badge = AddMordaxMark(pointer, "badge", 100);
    badge.Rectangle().Pin(Anchor::center);
    // The lookup is dereferenced at once, so AddMordaxMark has to keep a child called "fin". The
    // new name can be given only after it is found.
    SceneObject& icon = *badge.Object().FindChild("fin");
    icon.name = "mordaxIcon";

    // Wide and see-through, so that it rings Mordax without hiding the shark; it pops up as Mordax comes into view
    // and then goes, so that it never sits for long on the shark that a player is watching, or is.
    SceneObject& appear = AddRect(pointer, "appearVFX", {260, 260}).Object();
    TextWidget& sight = AddIcon(appear, "sight", Icons::crosshairs, 230);
    sight.color = mordaxRed.WithAlpha(0.6f);
    sight.outline = 0;
    sight.drop = 0;
    // Appear brings the sight down from double size in 0.3 seconds and takes it away at 1.4. The
    // clip finds it by the name "sight", and neither state has a trigger.
    static const SharedAnimatorGraph pop =
        AnimatorGraph()
            .State("Idle")
            .State("Appear", AnimationClip()
                                 .Scale("", {{0, 2}, {0.3f, 1, Ease::Out}})
                                 .Show("sight", {{0, true}, {appearMarkerTime, false}}))
            .Share();
    appear.Add<Animator>(pop);

    holder.AddWith<UIGuidingArrow>([&](UIGuidingArrow& arrow) {
        arrow.pointerRectTransform = pointer.Get<WidgetRect>();
        arrow.mordaxIcon = icon.Get<WidgetRect>();
        arrow.pulseVFX = pulse;
        arrow.appearVFX = appear;
        arrow.minPointerSize = 0.6f;
        arrow.maxPointerSize = 1;
        arrow.maxResizeDistance = 400;
    });
}
