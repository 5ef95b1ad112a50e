/*
 * Builds the leaderboard window: a scrolling list, a status text, and the templates from which
 * rows are made later. Three medal sprites are painted in code and given to the top three
 * template, while the two plainer kinds of row share one generic template. The Leaderboard
 * component and the LeaderboardView sit together on the window's root, and the view is handed the
 * board, the templates and the list. The menu's leaderboard button plays the window's intro.
 */
#include "content/screens/LeaderboardWindow.h"

#include "content/screens/Builders.h"
#include "content/screens/LobbyMenu.h"
#include "meta/account/Leaderboard.h"
#include "platform/localization/Localization.h"
#include "platform/render/Texture.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/LeaderboardSlots.h"
#include "ui/lobby/LeaderboardView.h"

#include <array>

namespace {

constexpr float rowWidth = 860;
constexpr float topHeight = 150;
constexpr float medalSize = 116;
constexpr int medalPixels = 128;

// A medal: a disc of the place's metal with a darker rim.
Sprite Medal(Color metal) {
    // Scaling uv by 128 gives pixels, so the centre is at 64 and the darker rim begins 64 * 0.78 =
    // 49.92 pixels out. The alpha is 1 up to a distance of 62.5 and falls to 0 at 63.5, which
    // gives the disc a soft edge one pixel wide.
    const auto texture = Texture::Painted(medalPixels, medalPixels, [metal](Vec2 uv) {
        const float radius = medalPixels / 2.0f;
        const float distance = Distance(uv * static_cast<float>(medalPixels), Vec2{radius, radius});
        const Color shade = distance > radius * 0.78f ? metal.Shaded(0.7f) : metal;
        return shade.WithAlpha(Clamp01(radius - 0.5f - distance));
    });
    return Sprite::Whole(texture);
}

// The three labels of one row, carried from AddTexts to the template that wires them into its
// view. The pointers own nothing; the labels belong to the row's objects.
struct Texts {
    TextWidget* rank = nullptr;
    TextWidget* name = nullptr;
    TextWidget* score = nullptr;
};

// Rank at the left (over `rankWidth`), the name after it and the score at the right.
Texts AddTexts(SceneObject& row, float rankWidth, float textSize) {
    Texts texts;
    // The height is read from the row's own rectangle, so a template has to add and size its
    // WidgetRect before calling AddTexts.
    const float height = row.Get<WidgetRect>().Size().y;
    texts.rank = &AddLabel(row, "PlayerRank", "", {rankWidth, height}, textSize);
    texts.rank->Rectangle().Pin(Anchor::left, {12, 0});
    texts.name = &AddLabel(row, "PlayerName", "", {0, height}, textSize);
    texts.name->alignment = Anchor::left;
    texts.name->wraps = false; // A long name shrinks on its one line.
    // The name takes what the rank and score leave. In a plain row the rank is 120 wide, so the
    // name starts at 156 and has 860 - 156 - 260 = 444 units.
    texts.name->Rectangle().Stretch({.left = rankWidth + 36, .right = 260});
    texts.score = &AddLabel(row, "Score", "", {230, height}, textSize);
    texts.score->alignment = Anchor::right;
    texts.score->color = mainTheme.mainAction;
    texts.score->Rectangle().Pin(Anchor::right, {-mainTheme.padding / 2, 0});
    return texts;
}

// The sprites are captured by value because slots are built from the template after this function
// has returned. Each slot's view also gets the whole set, not just one medal.
Template Top3Template(std::array<Sprite, 3> medals) {
    return {"Top3Slot", [medals](SceneObject& slot) {
                slot.Add<WidgetRect>().SetSize({rowWidth, topHeight});
                AddRoundedImage(slot, "plate", mainTheme.secondary.Shaded(0.75f), mainTheme.buttonRadius);
                SceneObject& medal = AddRect(slot, "medal", {medalSize, medalSize}).Object();
                medal.Get<WidgetRect>().Pin(Anchor::left, {24, 0});
                ImageWidget& image = medal.Add<ImageWidget>();
                const Texts texts = AddTexts(slot, medalSize + 12, mainTheme.headingSize * 0.75f);
                // The rank stands on its medal.
                texts.rank->Rectangle().Pin(Anchor::left, {24, 0}).SetSize({medalSize, medalSize});
                slot.AddWith<LeaderboardPlayerSlotTop3View>([&](LeaderboardPlayerSlotTop3View& view) {
                    view.PlayerRank = *texts.rank;
                    view.PlayerName = *texts.name;
                    view.Score = *texts.score;
                    view.RankImage = image;
                    view.RankSprites = medals;
                });
            }};
}

// Row can be any component whose PlayerRank, PlayerName and Score can be assigned from a text
// widget. PlayerRankView and LeaderboardPlayerSlot are built through it, so a change of layout
// here alters both.
template <class Row>
Template RowTemplate(std::string name) {
    return {std::move(name), [](SceneObject& slot) {
                slot.Add<WidgetRect>().SetSize({rowWidth, mainTheme.rowHeight});
                AddRoundedImage(slot, "plate", mainTheme.panelInset, mainTheme.buttonRadius);
                const Texts texts = AddTexts(slot, 120, mainTheme.labelSize);
                slot.AddWith<Row>([&](Row& view) {
                    view.PlayerRank = *texts.rank;
                    view.PlayerName = *texts.name;
                    view.Score = *texts.score;
                });
            }};
}

} // namespace

LeaderboardView& AddLeaderboardWindow(SceneObject& parent, const LobbyMenu& menu) {
    const WindowParts window = AddWindow(parent, "leaderboardWindow", Translate("Leaderboard/Txt_Title"), {960, 1600});
    SceneObject& body = window.body->Object();
    StackLayout& list = AddScrollColumn(body, "VerticalBox", {rowWidth, 1300}, mainTheme.spacing / 2);
    // Over the empty list, until there is a list to show.
    TextWidget& status = AddLabel(window.panel->Object(), "statusText", "", {800, 240}, mainTheme.labelSize);
    status.color = mainTheme.mutedText;
    ViewTransitionEvents& transition = AddClosedTransition(*window.root);
    // The click is bound to the transition and reaches it through a handle. The button pointer is
    // used unchecked, so the menu must be filled before this window is added.
    menu.leaderboard->clicked.Bind(&transition,
                                   [opening = Handle<ViewTransitionEvents>(transition)] { opening->PlayIntro(); });

    // The board has to exist before the view is set up, as the view's callback refers to it.
    auto& board = window.root->Add<Leaderboard>();
    const std::array<Sprite, 3> medals = {Medal(Color::Hex(0xFFC83D)), Medal(Color::Hex(0xC9D3DE)),
                                          Medal(Color::Hex(0xD88A4A))};
    return window.root->AddWith<LeaderboardView>([&](LeaderboardView& view) {
        view.leaderboard = board;
        view.playerRankTemplate = RowTemplate<PlayerRankView>("PlayerRankRow");
        view.playerSlotTemplate = RowTemplate<LeaderboardPlayerSlot>("PlayerSlot");
        view.top3SlotTemplate = Top3Template(medals);
        view.VerticalBox = list.Object();
        view.statusText = status;
    });
}
