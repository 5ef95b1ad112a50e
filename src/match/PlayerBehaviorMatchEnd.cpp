#include "match/PlayerBehavior.h"

#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "flow/config/GameMode.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/MatchTiming.h"
#include "meta/progress/Progress.h"
#include "meta/services/Analytics.h"
#include "platform/base/Describe.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Owning it doubles the experience of every match.
constexpr std::string_view adRemovalProduct = "03454_adremoval_micro_tier03";
constexpr float matchSeconds = 120;        // What points a second are reckoned over, whatever the clock was set to.
constexpr int attributionFromMatch = 6;    // The first milestone counts from the sixth finished match,
constexpr int secondAttributionMatch = 30; // the second from the thirtieth.

float RoundedHundredths(double value) {
    return static_cast<float>(std::nearbyint(value * 100) / 100);
}

GameMode SelectedMode() {
    const Matchmaking* matchmaking = Service::GetMatchmaking();
    return matchmaking ? matchmaking->SelectedGameMode() : GameMode::Classic;
}

// Counts the finished match and sends at most one attribution milestone that is still unconfirmed.
void CountFinishedMatch() {
    const int finished = Progress::SaturatingAdd(Prefs::GetInt("TotalMatches"), 1);
    Prefs::SetInt("TotalMatches", finished);
    if (finished < attributionFromMatch)
        return;
    if (!Prefs::HasKey("RoundOneComplete"))
        Analytics::LogAttributionRoundOne();
    else if (finished >= secondAttributionMatch && !Prefs::HasKey("RoundTwoComplete"))
        Analytics::LogAttributionRoundTwo();
}

} // namespace

void PlayerBehavior::OnEvent(GameEndEvent& event) {
    if (radar)
        radar->StopAllRoutines();
    StopAllRoutines();
    NetEntity& entity = Entity();
    PlayerState& state = State();
    PlayerInfo& info = state.PlayerInfo;

    if (entity.HasControl() && !hasResult) {
        hasResult = true;
        Qeld::Log::Message("SCOREEEEEEEEEEEEEEE " + std::to_string(info.PlayerScore.Get()));
        // A guest has no launcher of its own; its result counts as a private match.
        const GameMode mode = match ? SelectedMode() : GameMode::PrivateClassic;
        GameLogic::WinHandler(event.WinnerName.Get() == info.PlayerName.Get(), info.IsShark, info.PlayerScore, mode);

        const DateTime now = DateTime::UtcNow();
        if (info.IsShark) {
            timeAsMordaxEnd = now;
            timeAsMordax += RoundedSeconds(timeAsMordaxStart, now);
        } else {
            timeAsBoatEnd = now;
            timeAsBoat += RoundedSeconds(timeAsBoatStart, now);
            timeAtBoatLevelEnd = now;
            timePerLevelBoat.push_back(RoundedSeconds(timeAtBoatLevelStart, now));
        }
        Analytics::Match::Events({
            .timeAsMordax = timeAsMordax,
            .timeAsBoat = timeAsBoat,
            .timePerLevelBoat = timePerLevelBoat,
            .pointsPerSecond = RoundedHundredths(info.PlayerScore / static_cast<double>(matchSeconds)),
            .bonusBoatCaught = caughtBonusBoat,
            .swimmersCollectedAsMordax = swimmersCollectedByShark,
            .swimmersCollectedAsBoat = swimmersCollectedByBoat,
            .boatsDestroyedAsMordax = boatsCollectedByShark,
            .boatsDestroyedAsBoat = boatsCollectedByBoat,
            .playerSourceScore = static_cast<float>(playerSourceScore),
            .otherSourceScore = static_cast<float>(otherSourceScore),
        });
        CountFinishedMatch();
    }

    if (!entity.IsOwner())
        return;
    state.CanMove = false;
    if (info.IsShark) {
        const DateTime now = DateTime::UtcNow();
        timeAtMordaxLevelEnd = now;
        timePerLevelMordax.push_back(RoundedSeconds(timeAtMordaxLevelStart, now));
    }
    if (isBot)
        return;
    Analytics::Match::General(Scenes::ActiveName(), EnumName(SelectedMode()), timeFirstMordax, timePerLevelMordax);
}

void PlayerBehavior::OnEvent(GiveExperienceEvent& event) {
    if (!Entity().HasControl())
        return;
    // The host gives one award a match, at most what first place earns here; a second one, or a larger one, is not
    // the host's rule.
    if (tookExperience) {
        Qeld::Log::Warning("A second award of experience in one match is ignored");
        return;
    }
    tookExperience = true;
    // Without a table of its own this device has no first place to hold the award to.
    const GameDataEventListener* data = GameLogic::gameData.Get();
    const bool hasTable = data && !data->matchPlacements.placementPoints.empty();
    const int firstPlace = hasTable ? std::max(data->PlacementPoints(0), 0) : std::numeric_limits<int>::max();
    const int experience = std::clamp(event.Experience.Get(), 0, firstPlace);
    if (experience != event.Experience)
        Qeld::Log::Warning(fmt::format("An award of {} experience is cut to {}", event.Experience.Get(), experience));
    Progress* progress = Service::GetProgress();
    if (!progress)
        return;
    const std::vector<std::string>& owned = *Progress::InventoryIds;
    const bool adsRemoved = std::ranges::find(owned, adRemovalProduct) != owned.end();
    progress->UpdateExperienceWithScore(adsRemoved ? experience * 2 : experience);
    progress->UpdateBackendUserData();
}
