#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Resettable.h"
#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class Component;
class CreatePickUpEvent;
class GameDataEventListener;
class GameState;
class NetEntity;
class PickUpContainerConfig;
class PickUpID;
class PlayerBehavior;
struct PlayerLoadoutToken;
class SceneObject;
class SceneReferences;
class ServerDisablePlayer;
class ServerGrowSharkEvent;
class ServerSharkSelection;
class SpawnPickupOnCollision;
struct BoatSkin;
struct MatchConfig;
struct SkinsConfig;
enum class GameMode;

// The templates that an avatar's skins name, as the caller has looked them up.
struct SkinModels {
    Template shark;     // A Mordax model carrying SharkSkinReferences.
    Template boats;     // A boat skin carrying BoatSkinReferences.
    Template shipWreck; // Its wreck, carrying ShipWreck.
    // This device's chosen colour, which every avatar but a bot wears on its shark; empty keeps the skin's own.
    std::vector<Color> colorSwap;
};

// The match's process-wide registry, and the operations by which every device applies the host's decisions to its own
// copies. The registry holds handles only: what they name belongs to the "Menu" scene and ends with it.
class GameLogic {
public:
    // --- Registry

    // Every networked pickup on this device, by its instance id. A second pickup under a taken id is not listed.
    static inline Resettable<std::map<std::string, Handle<PickUpID>>> pickUpsInScene;
    // Every avatar of the match, by its own scene object. Entries are never removed one by one.
    static inline Resettable<std::map<Handle<SceneObject>, Handle<PlayerBehavior>>> currentPlayers;
    // The avatars' name tags, which leave their avatar for the scene root once it has started.
    static inline Resettable<std::vector<Handle<SceneObject>>> infoDisplays;
    // The listener of the running match's game state; missing outside a match.
    static inline Handle<GameDataEventListener> gameData;
    // The shared objects of the scene that holds the match; missing outside a match.
    static inline Handle<SceneReferences> sceneRefs;
    // Whether leaving the match that is under way shows an interstitial. A rewarded video watched in it clears this.
    static inline Resettable<bool> showInterstitialAd;

    // A plain test for null, not whether a scene object still lives.
    template <class T>
    static bool IsValid(const T* value) {
        return value != nullptr;
    }

    // The avatar that an object, or the object of an entity, is; null for anything else and for a destroyed avatar.
    static PlayerBehavior* FindPlayer(const SceneObject* object);
    static PlayerBehavior* FindPlayer(const NetEntity* entity);

    // The running match's game state; null outside a match and before its entity attaches.
    static GameState* MatchState();

    // What the end of the match object leaves: every list empty and both references missing. showInterstitialAd
    // keeps its value until the next match's game state attaches.
    static void Clear();

    // --- Operations. Each finds its avatar through currentPlayers; where none is registered it changes nothing.
    // `routineOwner` is the component that runs the timed parts, normally the caller's match callbacks.

    // Shows the avatar as Mordax at the event's size, with music and mood to match this device's view of it.
    static PlayerBehavior* SwitchToMordax(ServerSharkSelection& event, Component& routineOwner);
    // A second after the switch, the Mordax foam trail comes on at a width that suits `size`.
    static Routine TurnOnTrail(Handle<PlayerBehavior> player, float size);
    static void GrowShark(ServerGrowSharkEvent& event, Component& routineOwner);
    // Knocks the avatar out: wreck, banners and the timed respawn. `isServer` is true on the host only.
    static PlayerBehavior* DisablePlayer(ServerDisablePlayer& event, bool isServer, const MatchConfig& matchConfig,
                                         Component& routineOwner);
    // Throws the three pickups of a wreck from the avatar's dropper.
    static void SpawnPickup(SpawnPickupOnCollision& event);
    // Makes the pickup that the host spawned, from the scene's template of that name, under its instance id. Null
    // when the container holds no such template.
    static SceneObject* CreatePickUp(const CreatePickUpEvent& event, const PickUpContainerConfig& container);
    // Takes an eaten pickup out of the scene and the registry; an id that is not registered changes nothing.
    static void RemovePickUp(const std::string& instanceId);
    // The path of the avatar's shark model and its boat skin row. Empty names in the token become the defaults,
    // written back into it; a name that is no skin gives the default as well. The device shark looks like the phone
    // that this device runs on.
    static std::pair<std::string, const BoatSkin*> GetSharkAndBoatSkin(PlayerLoadoutToken* skinToken,
                                                                       const SkinsConfig& skinsConfig);
    // Dresses a new avatar in the models that its skins name, and wires its contacts.
    static void InitializePlayerBehavior(const SkinModels& models, PlayerBehavior& behavior);
    // Shows the boat model of the avatar's level; gives the model on show.
    static SceneObject* SetBoatEvolution(PlayerBehavior& player, const MatchConfig& matchConfig);
    // The result of the match on the controlling device: banners, achievements, analytics and the music's end.
    static void WinHandler(bool isWinner, bool isShark, int playerScore, GameMode gameMode);

    // The default skins, for an empty name and for one that is no skin.
    static constexpr std::string_view defaultSharkSkin = "Mordax";
    static constexpr std::string_view defaultBoatSkin = "RedFishingBoat";

private:
    static Routine DisableDelayed(Handle<PlayerBehavior> player);
    static Routine SpawnShipWreck(Template shipWreck, Vec3 location, Quat rotation, int boat, float size);
    static Routine EnableEntity(Handle<NetEntity> entity, bool isServer, MatchConfig matchConfig);
    static Routine LerpCameraBack();
};
