#pragma once

#include "flow/config/MatchPlacementsConfig.h"
#include "match/growth/GrowingThresholds.h"
#include "netschema/EntityEventListener.h"
#include "netschema/GameState.h"
#include "platform/base/DateTime.h"
#include "platform/events/Event.h"
#include "platform/replication/NetIds.h"
#include "platform/scene/Template.h"
#include "ui/match/hud/UiEvents.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Match;
class MatchHud;
class PlayerBehavior;
enum class GameMode;

// The behaviour of the game-state entity on every device, reached as GameLogic::gameData. It builds the level, runs
// the start countdown and the match clock, keeps both boards, and ends the match.
//
// One source file for each job: the attach, the property callbacks and the level (GameDataEventListener.cpp), the
// countdown, the clock and the start boost (GameDataEventListenerClock.cpp), and the match end with its board and
// experience (GameDataEventListenerMatchEnd.cpp). The owner's routines end with the entity's object.
class GameDataEventListener : public EntityEventListener<IGameState> {
public:
    static constexpr float startCountdown = 4;        // Real seconds from StartMatch to the clock's first second.
    static constexpr float timeBannerSeconds = 1.33f; // The minute, half-minute and ten-second banners.
    static constexpr float finalTimerSeconds = 5;
    static constexpr float scoreSampleSeconds = 10; // Real seconds between two samples of the average score.

    GrowingThresholds growingData;         // The Mordax rows give the full health of each Mordax level.
    MatchPlacementsConfig matchPlacements; // Experience for each final rank.
    // The experience of a final rank; 0 for a rank that the table leaves out.
    int PlacementPoints(size_t rank) const;
    Event<> SharkScoreAction;    // "SharkData.SharkScore" changed; the owner's avatars listen.
    Event<int> SharkLevelAction; // "SharkData.SharkLevel" changed, with the new level.
    // Player name to score, in the order in which names were first entered: seat order.
    std::vector<std::pair<std::string, int>> leaderboard;
    std::map<NetworkId, int> Ids; // Avatar entity to seat + 1; filled by the host's seating.
    bool leaderboardSet = false;  // Nothing reads it.
    bool lastFive = false;        // The final-seconds banner has shown.
    DateTime timeMatchStart;      // Nothing reads it.
    std::string oldCrowned;       // The player who last heard the crown sound.
    int originalTime = 0;         // The match length in whole seconds (owner).
    // This device's own avatar entity; missing on a device that has none yet.
    Handle<NetEntity> myPlayer;
    std::vector<std::string> geometryList; // The level templates, in the order that ChosenLevel indexes them.
    // The template of each path in geometryList; the match data's template gives it. Empty for a path it does not know.
    std::function<Template(std::string_view)> levelTemplates;
    // On the owner, once the clock has run out and the end has gone out to every entity, with the experience that
    // each avatar earned. The driver's global end follows it, so every guest has its experience before it stops.
    Event<> GameFinished;
    Event<> GameInitialized; // On each device, right after the level is built.
    Handle<Match> match;

    // Called by the launcher when the match begins: on the owner it starts the countdown, and the clock after it.
    // Virtual so that a test can keep a match standing still.
    virtual void StartMatch();
    // The start boost that a rewarded video pays for; effective on the owner.
    virtual void Boost(GameMode mode);
    bool IsGameOver() const { return Entity().IsAttached() && State().GameTime <= 0; }
    // Between the countdown's end and the clock's: while avatars play.
    bool IsClockRunning() const {
        return Entity().IsAttached() && State().GameStartCountDown <= 0 && State().GameTime > 0;
    }
    // Refreshes the leaderboard from the score slots and gives it sorted for both boards: highest score first, equal
    // scores in seat order. Rows are told apart by PlayerName, since nicknames may be empty or shared: the final
    // board marks this device's own row by it, and each scoreboard Entry carries it as its seatName.
    std::vector<std::pair<std::string, int>> OrderPlayers(IGameState& state);

    void Attached() override;
    void OnStart() override;
    void OnEvent(GameEndEvent& event) override;

private:
    // The avatars among the entities of this listener's session.
    std::vector<PlayerBehavior*> Avatars() const;
    // The HUD of this device's match; null without one.
    static MatchHud* Hud();
    // The first score slot of that player; null when there is none.
    static const PlayerInfo* SlotNamed(const IGameState& state, const std::string& name);
    // The object that shows for a banner; null when the HUD lists none.
    static SceneObject* BannerObject(MatchHud& hud, UiEvents banner);
    static void SetBannerTrigger(MatchHud& hud, UiEvents banner, std::string_view trigger);

    // --- Property callbacks, on every device (GameDataEventListener.cpp and, for the clock, the Clock file)

    void ScoresUpdated();
    void HealthUpdate();
    void NewShark();
    void InstantiateLevel();
    void TimeUpdate();
    void StartTimeUpdate();

    // --- The owner's routines (GameDataEventListenerClock.cpp)

    Routine GetMatch();
    Routine GameStartTimer();
    Routine GameStart();
    Routine GatherAllPlayersScoreOverTime();

    // --- The end (GameDataEventListenerMatchEnd.cpp)

    // Owner: names the winner and tells every entity of the match that the game is over.
    void EndMatch();
    void ShowFinalBoard(const std::vector<std::pair<std::string, int>>& order);
    void GiveExperience(const std::vector<std::pair<std::string, int>>& order);

    bool hasFinished = false; // Owner: GameFinished has been raised.
};
