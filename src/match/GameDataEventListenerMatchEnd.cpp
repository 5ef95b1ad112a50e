#include "core/io/Log.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/SceneReferences.h"
#include "platform/physics/CharacterController.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/Session.h"
#include "ui/match/hud/LeaderBoardView.h"
#include "ui/match/hud/MatchHud.h"

#include <algorithm>

std::vector<std::pair<std::string, int>> GameDataEventListener::OrderPlayers(IGameState& state) {
    for (const PlayerInfo& slot : state.PlayerScores) {
        const std::string& name = slot.PlayerName.Get();
        if (name.empty())
            continue;
        const auto entry = std::ranges::find(leaderboard, name, &std::pair<std::string, int>::first);
        if (entry == leaderboard.end())
            leaderboard.emplace_back(name, slot.PlayerScore);
        else
            entry->second = slot.PlayerScore;
    }
    // Equal scores keep the order of entry, which is seat order.
    std::vector<size_t> entered(leaderboard.size());
    for (size_t index = 0; index < entered.size(); ++index)
        entered[index] = index;
    std::ranges::sort(entered, [&](size_t a, size_t b) {
        const int scoreA = leaderboard[a].second, scoreB = leaderboard[b].second;
        return scoreA != scoreB ? scoreA > scoreB : a < b;
    });
    std::vector<std::pair<std::string, int>> order;
    order.reserve(entered.size());
    for (const size_t index : entered)
        order.push_back(leaderboard[index]);
    return order;
}

int GameDataEventListener::PlacementPoints(size_t rank) const {
    // A table shorter than the seats gives nothing to the ranks that it leaves out.
    const std::vector<int32_t>& points = matchPlacements.placementPoints;
    return rank < points.size() ? points[rank] : 0;
}

void GameDataEventListener::EndMatch() {
    const IGameState& state = State();
    // The first of the best scores wins: on equal scores the lower seat, the host's first.
    const PlayerInfo* winner = &state.PlayerScores.front();
    for (const PlayerInfo& slot : state.PlayerScores)
        if (slot.PlayerScore > winner->PlayerScore)
            winner = &slot;
    const std::string winnerName = winner->PlayerName;
    for (NetEntity* entity : Entity().Owner()->Entities()) {
        GameEndEvent& ended = GameEndEvent::Create(Handle<NetEntity>(entity));
        ended.WinnerName = winnerName;
        ended.Send();
    }
    // GameFinished follows once this entity's own end has come back with the experience.
}

void GameDataEventListener::OnEvent(GameEndEvent&) {
    const std::vector<std::pair<std::string, int>> order = OrderPlayers(State());
    ShowFinalBoard(order);
    GiveExperience(order);
    if (MatchHud* hud = Hud()) {
        hud->UpdateRewardedAdUI(true, false, 0);
        SetBannerTrigger(*hud, UiEvents::FinishLeaderBoard, "ToastLeaderboard");
        SetBannerTrigger(*hud, UiEvents::MatchPlacement, "ToastPlacement");
    }
    // Every experience event is out before the driver's global end, which stops each guest's networking: the stream
    // is ordered, so each guest hears of its own experience first.
    if (Entity().IsOwner() && !hasFinished) {
        hasFinished = true;
        GameFinished.Invoke();
    }
}

void GameDataEventListener::ShowFinalBoard(const std::vector<std::pair<std::string, int>>& order) {
    MatchHud* hud = Hud();
    if (!hud)
        return;
    const IGameState& state = State();
    // The own row is told by PlayerName: a bot may share the player's nickname, and nicknames may be empty.
    const PlayerBehavior* own = GameLogic::FindPlayer(myPlayer.Get());
    const std::string ownName = own ? own->State().PlayerInfo.PlayerName.Get() : std::string();
    for (size_t rank = 0; rank < order.size() && rank < state.PlayerScores.size(); ++rank) {
        if (state.PlayerScores[rank].PlayerName.Get().empty())
            continue;
        const PlayerInfo* info = SlotNamed(state, order[rank].first);
        if (!info)
            continue;
        const std::string& name = info->PlayerName.Get();
        hud->AddPlayer(ShownName(info->PlayerNickname, name), order[rank].second, PlacementPoints(rank),
                       info->PlayerColor, !ownName.empty() && name == ownName);
    }
}

void GameDataEventListener::GiveExperience(const std::vector<std::pair<std::string, int>>& order) {
    for (PlayerBehavior* avatar : Avatars()) {
        if (!avatar->Entity().IsOwner())
            continue;
        if (avatar->characterController)
            avatar->characterController->SetEnabled(false);
        avatar->State().CanMove = false;
        if (avatar->radar)
            avatar->radar->Object().SetActive(false);

        const std::string& name = avatar->State().PlayerInfo.PlayerName.Get();
        const auto ranked = std::ranges::find(order, name, &std::pair<std::string, int>::first);
        if (ranked == order.end())
            continue;
        const int points = PlacementPoints(static_cast<size_t>(ranked - order.begin()));
        GiveExperienceEvent& experience = GiveExperienceEvent::Create(Handle<NetEntity>(avatar->Entity()));
        experience.Experience = points;
        Log::Message("THIS WAS SENT = " + std::to_string(points));
        experience.Send();
    }
}
