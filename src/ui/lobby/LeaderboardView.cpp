/*
 * Fetches the score table in a routine and turns it into rows. OnStart begins FetchAndFill, which
 * shows a loading text, sends the request and waits until the shared Leaderboard holds a list or
 * reports a failure. It then either leaves a status text standing or lets Fill hide that text and
 * build the rows.
 */
#include "ui/lobby/LeaderboardView.h"

#include "meta/account/Leaderboard.h"
#include "platform/localization/Localization.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "ui/lobby/LeaderboardSlots.h"

#include <fmt/format.h>

void LeaderboardView::OnStart() {
    Start(FetchAndFill());
}

Routine LeaderboardView::FetchAndFill() {
    SayStatus("Leaderboard/Txt_Loading");
    leaderboard->GetLeaderBoard(0, std::string(statistic), 0);
    // The backend answers on a later step; a failure leaves the list as it was.
    co_await Until{[this] { return leaderboard->playerList.has_value() || leaderboard->lastFetchFailed; }};
    // Failure is tested first, since the list may hold no value then and the next test reads
    // through it.
    if (leaderboard->lastFetchFailed)
        SayStatus("Leaderboard/Txt_Failed");
    else if (leaderboard->playerList->empty())
        SayStatus("Leaderboard/Txt_Empty");
    else
        Fill();
}

void LeaderboardView::Fill() {
    statusText->Object().SetActive(false);
    for (const LeaderboardEntry& entry : *leaderboard->playerList) {
        const std::string rank = std::to_string(entry.position + 1);
        const std::string score = std::to_string(entry.value);
        // Positions count from zero: 0 is shown as "1" with the first sprite, 3 as "4" in a plain
        // row. The lower bound keeps a negative position from indexing the sprites.
        if (entry.position >= 0 && entry.position < 3) {
            auto& slot = top3SlotTemplate.Instantiate(VerticalBox).Get<LeaderboardPlayerSlotTop3View>();
            slot.PlayerRank->text = rank;
            slot.RankImage->sprite = slot.RankSprites[static_cast<size_t>(entry.position)];
            slot.PlayerName->text = entry.displayName;
            slot.Score->text = score;
        } else {
            auto& slot = playerSlotTemplate.Instantiate(VerticalBox).Get<LeaderboardPlayerSlot>();
            slot.PlayerRank->text = rank;
            slot.PlayerName->text = entry.displayName;
            slot.Score->text = score;
        }
    }
}

void LeaderboardView::SayStatus(std::string_view term) {
    statusText->Object().SetActive(true);
    statusText->text = Translate(term);
}
