#pragma once

#include "flow/config/GameConfig.h"
#include "match/PickUpID.h"
#include "match/growth/BotDifficulty.h"
#include "netschema/GlobalEventListener.h"
#include "platform/events/Event.h"
#include "platform/math/Vec3.h"

#include <memory>
#include <string>
#include <vector>

class Match;
class NetEntity;
class OnscreenJoyStick;
class PickUpContainerConfig;
class PlayerObject;
class SceneObject;
class UIGuidingArrow;
enum class GameMode;

// Where the opening shark is placed.
enum class SharkScenario { firstFive = 0, NormalPlay = 1 };

// The host's match driver. It seats the host, the guests and the bots, spawns the game state, the opening shark, the
// swimmers and the bonus boat, and runs the match's rules: each decision goes out as a global event, reliable and
// ordered, which reaches its own handlers too, and every device applies it with the same GameLogic operation.
//
// Set-up lives in ServerCallbacks.cpp and the rules in ServerCallbacksRules.cpp. It hears the global events
// ServerPickedUpEvent, SpawnPickupOnCollision, ServerDisablePlayer, ServerGrowSharkEvent, ServerSharkSelection,
// CreatePickUpEvent, Matchmaking_ServerBeganMatch and GameEndEvent, and the session's control-gained and
// disconnection moments; those overrides are declared with their rules.
class ServerCallbacks : public GlobalEventListener {
public:
    Handle<OnscreenJoyStick> joystick; // Taken when the host gains control of its own avatar.
    int playerCount = 0;               // Seats filled so far: the index of the next, 0 to 8.
    int pickupInstanceNumber = 0;      // One counter for every pickup id the host makes.
    SpawnZoneInfo spawnInfo;
    Handle<PickUpContainerConfig> container;         // Taken at the end of set-up.
    Handle<UIGuidingArrow> sharkPointer;             // Points at the opening shark, and later at Mordax.
    std::vector<std::string> nameArray;              // Nothing uses it.
    std::vector<std::string> nameList;               // This match's pool of bot nicknames.
    std::vector<std::string> usedNames;              // Bot nicknames given already.
    int spawnedAmount = 0;                           // Written only.
    std::vector<Handle<SceneObject>> spawnedPickups; // Written only.
    DifficultySettings botDif;                       // Every bot of this match plays at this difficulty.
    SharkScenario scenario = SharkScenario::NormalPlay;
    GameConfig config;
    Event<> GameFinished;    // The match has ended here; the launcher shows Continue.
    Event<> GameInitialized; // The level is in place.
    Handle<Match> match;

    // --- Set-up

    void Init(const GameConfig& gameConfig, Match& launcher);
    void InitializeMatch(GameMode mode);
    void SpawnGameDataEventListener();
    void SpawnGeometry();
    void SpawnPlayers(GameMode mode);
    void SetupPlayer(PlayerObject& playerObj, Vec3 startPos, bool isServer, bool isBot);
    // A bot nickname not given yet in this match.
    std::string GetUniqueNameFromList();

    // --- Rules, called on the host by the avatars

    // A wreck spills pickups at these landing points, written as "(x, y, z)" three times, comma separated.
    void HandleCollisionSpawner(NetEntity& player, const std::string& locations);
    // Knocks the avatar out; `eaten` by Mordax, or rammed and shot. It writes IsDisabled as it decides, before the
    // announcement goes out, so that a second contact in the same step finds the avatar out already.
    void HandleDisablePlayer(NetEntity& ent, bool eaten);
    // The avatar becomes Mordax at this size.
    void HandleSharkSelection(NetEntity& ent, float size);
    // Mordax grows to this size.
    void HandleSharkGrowth(NetEntity& ent, float size);
    void HandlePickup(const std::string& instanceId);
    void OnPlayerDisconnected(Connection& connection, const std::string& name);

    // --- Timed spawns
    Routine SpawnBonusBoatHelper();
    Routine SpawnShark();
    Routine SpawnPickUp();
    Routine SpawnBonusBoat();
    Vec3 SelectRandomPosition(const LocationWeight& weights);
};
