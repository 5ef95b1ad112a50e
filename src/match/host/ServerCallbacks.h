#pragma once

#include "flow/config/GameConfig.h"
#include "flow/config/GameMode.h"
#include "match/growth/BotDifficulty.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "match/pickups/PickUpID.h"
#include "netschema/GlobalEventListener.h"
#include "platform/events/Event.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

class Match;
class NetEntity;
class OnscreenJoyStick;
class PickUpContainerConfig;
class PlayerObject;
class Session;
class UIGuidingArrow;

// The host's match driver: on the device that hosts a match it decides who sits where, which level is played and
// when the opening shark, the bonus boat and the swimmers appear, and it turns the avatars' decisions into the global
// events that every device applies. It lives on the launcher's object in the "Menu" scene, which reloads after each
// match, so every match gets a fresh one.
//
// One source file for each job: the set-up and seating (ServerCallbacks.cpp), the operations that the avatars call
// (ServerCallbacksOperations.cpp), the handlers of the global events and the session's moments
// (ServerCallbacksEvents.cpp), the timed spawns (ServerCallbacksSpawning.cpp) and the match end
// (ServerCallbacksMatchEnd.cpp).
class ServerCallbacks : public GlobalEventListener {
public:
    static constexpr int seats = 8;
    static constexpr double sharkDelay = 4.5;                           // Seconds of game time after the set-up.
    static constexpr int bonusBoatEarliest = 60, bonusBoatLatest = 110; // Seconds of game time after the set-up.
    static constexpr int bonusBoatPlacement = 500; // The bonus boat starts within this of the middle, on x and z.
    static constexpr float finalSeconds = 5; // Knocked out in the last seconds of the clock, a boat waits no more.

    Handle<OnscreenJoyStick> joystick; // Taken when the host gains control of its avatar.
    int playerCount = 0;               // Seats filled so far: the index of the next seat.
    // One counter for every pickup id that the host makes: "Swimmer_" ids and a wreck's three "PickUp_" ids.
    int pickupInstanceNumber = 0;
    SpawnZoneInfo spawnInfo;
    Handle<PickUpContainerConfig> container;         // The scene's pickup templates; taken at the end of the set-up.
    Handle<UIGuidingArrow> sharkPointer;             // Points at the opening shark, later at Mordax.
    std::vector<std::string> nameArray;              // Nothing reads it.
    std::vector<std::string> nameList;               // The bot nicknames of this match.
    std::vector<std::string> usedNames;              // Bot nicknames given so far.
    int spawnedAmount = 0;                           // Written only.
    std::vector<Handle<SceneObject>> spawnedPickups; // Written only.
    DifficultySettings botDif;                       // Every bot of this match plays at it.
    SharkScenario scenario = SharkScenario::NormalPlay;
    std::shared_ptr<const GameConfig> config;
    Event<> GameFinished;    // The global end of the match has reached the host.
    Event<> GameInitialized; // The level is in place on the host.
    Handle<Match> match;

    // --- Set-up and seating (ServerCallbacks.cpp)

    void OnWake() override;
    // Fixes what depends on the player before any seat is filled: the opening shark's placement and the bots' play.
    void Init(std::shared_ptr<const GameConfig> gameConfig, Match& launcher);
    // Makes the match state, seats everyone, draws the level and schedules the timed spawns, all in this call.
    void InitializeMatch(GameMode mode);
    void SpawnGameDataEventListener();
    // Draws the level and its rotation, once a match.
    void SpawnGeometry();
    void SpawnPlayers(GameMode mode);
    void SetupPlayer(PlayerObject& playerObj, Vec3 startPos, bool isServer, bool isBot);
    // A bot nickname that no other bot of this match has. With fewer names than bots, names repeat.
    std::string GetUniqueNameFromList();

    // --- What the avatars decide on the host, each sent to every device as one global event
    // (ServerCallbacksOperations.cpp).

    // `entity` has just become Mordax at scale `size`: fills the Mordax record and ends every other Mordax.
    void HandleSharkSelection(NetEntity& entity, float size);
    // A defeated avatar drops three pickups at `locations`, the landing-points text of its dropper.
    void HandleCollisionSpawner(NetEntity& player, const std::string& locations);
    // Knocks an avatar out, eaten or shot. It is marked disabled at once, so that the rules that ask before they
    // knock out or pay see it at the next contact of the same step. Near the end of the clock its respawn countdown
    // is skipped.
    void HandleDisablePlayer(NetEntity& entity, bool eaten);
    // The new scale of the Mordax that `entity` carries.
    void HandleSharkGrowth(NetEntity& entity, float size);
    void HandlePickup(const std::string& instanceId);

    // The three ids of a wreck's drop that start at counter value n.
    static std::string WreckPickupIds(int n);

    // --- The host's half of the global events, and the session's moments (ServerCallbacksEvents.cpp)

    void OnEvent(ServerPickedUpEvent& event) override;
    void OnEvent(SpawnPickupOnCollision& event) override;
    void OnEvent(ServerDisablePlayer& event) override;
    void OnEvent(ServerGrowSharkEvent& event) override;
    void OnEvent(ServerSharkSelection& event) override;
    void OnEvent(CreatePickUpEvent& event) override;
    void OnEvent(Matchmaking_ServerBeganMatch& event) override;
    void ControlOfEntityGained(NetEntity& entity) override;
    void Disconnected(Connection& connection) override;
    // A guest left during the match: its avatar plays on as a bot under the guest's name and colour.
    void OnPlayerDisconnected(Connection& connection, const std::string& name);

    // --- Timed spawns (ServerCallbacksSpawning.cpp)

    // Starts the bonus boat's routine, which makes it 60 to 110 s of game time later.
    void SpawnBonusBoat();
    Routine SpawnBonusBoatHelper();
    Routine SpawnShark();
    Routine SpawnPickUp();
    // A point in one of the three rings, drawn by the weights, around the middle of the arena.
    Vec3 SelectRandomPosition(const LocationWeight& weights) const;

    // --- The match end (ServerCallbacksMatchEnd.cpp)

    void OnEvent(GameEndEvent& event) override;

    // The session that this driver hosts: the one set before it woke, or the game's own.
    Session& Net() const;

private:
    // The match state's listener has seen the clock run out.
    void OnMatchDataFinished();
    void OnMatchDataInitialized();
    void SendCreatePickUp(const std::string& name);
    void CreateBonusBoat();
};
