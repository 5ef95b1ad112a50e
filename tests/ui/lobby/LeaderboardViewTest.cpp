/*
 * Opens the leaderboard window from its lobby button over different backend links and reads its
 * status line and rows. A link that hangs holds the window at loading, so a list can be put in by
 * hand; one that refuses leads to the failure text; a null link uses the game's own, still empty
 * board. The view follows the state of its leaderboard object, so a step is needed after a change
 * before the widgets show it.
 */
#include "ui/lobby/LeaderboardView.h"
#include "content/screens/LeaderboardWindow.h"
#include "content/screens/LobbyMenu.h"
#include "meta/account/AccountFixture.h"
#include "meta/account/Leaderboard.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/LeaderboardSlots.h"

namespace {

class LeaderboardWindow : public AccountTest {
protected:
    // The backend has to run, and the login if wanted has to be done, before the window is built
    // and opened. May be called again within a test: view and opener then point to the new window.
    void Open(std::unique_ptr<BackendLink> link, bool logIn = false) {
        StartProcess(std::move(link));
        if (logIn)
            LogIn();
        Spawn("canvas", [this](SceneObject& canvas) {
            const LobbyMenu menu = AddLobbyMenu(canvas);
            view = AddLeaderboardWindow(canvas, menu);
            opener = *menu.leaderboard;
        });
        opener->clicked.Invoke();
        Step(3);
    }
    // A hidden status counts as empty whatever text it still holds, so the checks see what a
    // player would see.
    std::string Status() const { return view->statusText->Object().IsActive() ? view->statusText->text : ""; }
    // Collects the rows that carry the given slot type, in the order of the box. Medal rows and
    // plain rows share one box, and a row of the other type is skipped.
    template <class Slot>
    std::vector<Slot*> Slots() const {
        std::vector<Slot*> slots;
        for (SceneObject* row : view->VerticalBox->Children())
            if (auto* slot = row->Find<Slot>())
                slots.push_back(slot);
        return slots;
    }

    Handle<LeaderboardView> view;
    Handle<Button> opener;
};

TEST_F(LeaderboardWindow, TheFirstThreeGetTheirMedalsAndTheRestPlainRows) {
    Open(std::make_unique<HangingLink>());
    EXPECT_EQ(Status(), Translate("Leaderboard/Txt_Loading"));
    std::vector<LeaderboardEntry> entries;
    // Positions count from 0 and the shown ranks from 1: the last entry has position 4, is shown
    // as rank 5 and scores 900 - 4 = 896.
    for (int position = 0; position < 5; ++position)
        entries.push_back(
            {.position = position, .displayName = fmt::format("Shark{}", position), .value = 900 - position});
    // Stands in for the answer that the hanging link never gives. The view picks the list up at
    // the next step.
    view->leaderboard->playerList = entries;
    Step();

    EXPECT_EQ(Status(), "");
    const auto top = Slots<LeaderboardPlayerSlotTop3View>();
    const auto rows = Slots<LeaderboardPlayerSlot>();
    ASSERT_EQ(top.size(), 3u);
    ASSERT_EQ(rows.size(), 2u);
    for (size_t place = 0; place < 3; ++place) {
        EXPECT_EQ(top[place]->PlayerRank->text, std::to_string(place + 1));
        // The picture is picked by place, so the first row takes RankSprites[0] and the third
        // RankSprites[2].
        EXPECT_EQ(top[place]->RankImage->sprite, top[place]->RankSprites[place]);
        EXPECT_EQ(top[place]->PlayerName->text, fmt::format("Shark{}", place));
    }
    EXPECT_NE(top[0]->RankSprites[0], top[0]->RankSprites[2]) << "each place has its own picture";
    EXPECT_EQ(rows[0]->PlayerRank->text, "4");
    EXPECT_EQ(rows[1]->PlayerRank->text, "5");
    EXPECT_EQ(rows[1]->Score->text, "896");

    // Emptying the source after the rows are built must not remove them, nor may the following
    // steps add a second set.
    view->leaderboard->playerList->clear();
    Step(10);
    EXPECT_EQ(Slots<LeaderboardPlayerSlot>().size(), 2u) << "the list is filled once";
}

TEST_F(LeaderboardWindow, AnEmptyOrFailedBoardSaysSoInTheWindow) {
    Open(std::make_unique<RefusingLink>());
    // The refusal arrives some frames later. The flag on the leaderboard turns first, and the step
    // after it lets the view put up its text.
    ASSERT_TRUE(RunUntil([this] { return view->leaderboard->lastFetchFailed; }));
    Step();
    EXPECT_EQ(Status(), Translate("Leaderboard/Txt_Failed"));
    EXPECT_TRUE(Logged("Something went wrong with the leaderboard's backend call"));
    EXPECT_TRUE(Logged("Here's some debug information:"));
    EXPECT_TRUE(Logged("Connection refused"));

    Open(nullptr, true); // the game's own backend, where nobody has played yet
    Settle();
    Step();
    EXPECT_EQ(Status(), Translate("Leaderboard/Txt_Empty"));
    EXPECT_TRUE(Slots<LeaderboardPlayerSlot>().empty());
}

} // namespace
