#pragma once

#include "flow/config/GameConfig.h"
#include "flow/config/GameMode.h"
#include "match/growth/BotDifficulty.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "match/pickups/PickUpID.h"
#include "netschema/GlobalEventListener.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>
#include <vector>

class Match;
class NetEntity;
class OnscreenJoyStick;
class PickUpContainerConfig;
class UIGuidingArrow;

// The host's match driver: on the device that hosts a match it decides who sits where, which level is played and
// when the opening shark, the bonus boat and the swimmers appear, and it turns the avatars' decisions into the global
// events that every device applies. It lives on the launcher's object in the "Menu" scene, which reloads after each
// match, so every match gets a fresh one.
//
// One source file for each job: the operations that the avatars call (ServerCallbacksOperations.cpp), the set-up and
// seating, the handlers of the global events, the timed spawns and the match end.
class ServerCallbacks : public GlobalEventListener {
public:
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

    virtual void Init(std::shared_ptr<const GameConfig> gameConfig, Match& launcher) = 0;
    virtual void InitializeMatch(GameMode mode) = 0;

    // --- What the avatars decide on the host, each sent to every device as one global event.

    // `entity` has just become Mordax at scale `size`: fills the Mordax record and ends every other Mordax.
    void HandleSharkSelection(NetEntity& entity, float size);
    // A defeated avatar drops three pickups at `locations`, the landing-points text of its dropper.
    void HandleCollisionSpawner(NetEntity& player, const std::string& locations);
    // Knocks an avatar out, eaten or shot; near the end of the clock its respawn countdown is skipped.
    void HandleDisablePlayer(NetEntity& entity, bool eaten);
    // The new scale of the Mordax that `entity` carries.
    void HandleSharkGrowth(NetEntity& entity, float size);
    void HandlePickup(const std::string& instanceId);

    // The three ids of a wreck's drop that start at counter value n.
    static std::string WreckPickupIds(int n);
};
