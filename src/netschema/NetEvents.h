/*
 * Declares the fifteen events that peers exchange, as properties plus type constants; the creation
 * functions come from SchemaEvent. The EventForm argument decides which Create overloads an event
 * has: those taking targets or a connection, the one taking an entity handle, or both sets. A
 * raiser calls Create, fills the properties of the event it gets back and then calls Send.
 * Describe hands the layout the properties in the order they are declared here, and names who may
 * raise each form.
 */
#pragma once

#include "netschema/SchemaEvent.h"

// The moments that peers tell each other about. Who may raise each form is in NetEvents.cpp; the host decides the
// match, so nearly all of them are the host's. Each has its listener interface, I + name + Listener, which the
// listener bases (GlobalEventListener, EntityEventListener) implement.

// The match is over: the entity form to every network entity with the top scorer, then the global form, bare.
class GameEndEvent final : public SchemaEvent<GameEndEvent, EventForm::Both> {
public:
    // The events' ids run from 2 to 16 in the order of declaration, and NetSchemaRegistry.cpp
    // lists the events in that same order; PlayerCommand holds 1. Adding or moving an event here
    // therefore touches that list too.
    static constexpr NetTypeId typeId = 2;
    static constexpr std::string_view typeKey = "5fbcc04f5fde7e46848f0cdd78b97e8f";
    static constexpr std::string_view typeName = "GameEndEvent";

    Property<std::string> WinnerName; // A seat's id name; the global form carries none.

    // Static, since it works on pointers to members and needs no event. The two forms have
    // different raisers: the host for the global one, the entity's owner for the other.
    static void Describe(Layout<GameEndEvent>& layout);
};

// A swimmer to place on every peer.
class CreatePickUpEvent final : public SchemaEvent<CreatePickUpEvent, EventForm::Global> {
public:
    static constexpr NetTypeId typeId = 3;
    static constexpr std::string_view typeKey = "70879711c5a62f41968d8bedc4ebed09";
    static constexpr std::string_view typeName = "CreatePickUpEvent";

    Property<std::string> PickUpId; // Which kind of pickup.
    Property<Vec3> Position;
    Property<std::string> InstanceId; // This pickup, among all in the match.
    Property<Quat> Rotation;          // Yaw alone.

    // Rotation is narrowed to the y axis, so any pitch or roll put into it is not sent. Position
    // gets no such limit, unlike the transform of a PlayerState.
    static void Describe(Layout<CreatePickUpEvent>& layout);
};

// Tells every peer that one pickup is taken. It carries neither the kind nor the taker, so a
// listener has to know the pickup already by its InstanceId. Only the host may raise it.
class ServerPickedUpEvent final : public SchemaEvent<ServerPickedUpEvent, EventForm::Global> {
public:
    static constexpr NetTypeId typeId = 4;
    static constexpr std::string_view typeKey = "28cd6baf8d956b4ea2641267496d4796";
    static constexpr std::string_view typeName = "ServerPickedUpEvent";

    Property<std::string> InstanceId;

    static void Describe(Layout<ServerPickedUpEvent>& layout);
};

// That avatar becomes Mordax.
class ServerSharkSelection final : public SchemaEvent<ServerSharkSelection, EventForm::Global> {
public:
    static constexpr NetTypeId typeId = 5;
    static constexpr std::string_view typeKey = "1fc7e12ce1b1ca4c9cbc095c03add62c";
    static constexpr std::string_view typeName = "ServerSharkSelection";

    // Assigned from the entity's address, as in chosen.EntityToTransform = &avatar. The event has
    // only a global form, so it reaches global listeners, and this property is how they learn
    // which avatar is meant.
    EntityProperty EntityToTransform;
    Property<float> Size;

    static void Describe(Layout<ServerSharkSelection>& layout);
};

// Has the same shape as ServerSharkSelection, an entity and a size, but is a type of its own with
// its own listener interface, so code that handles the choice of a shark does not also handle its
// growth. The host alone raises it.
class ServerGrowSharkEvent final : public SchemaEvent<ServerGrowSharkEvent, EventForm::Global> {
public:
    static constexpr NetTypeId typeId = 6;
    static constexpr std::string_view typeKey = "928e7224f0721c4ead217d187c2159df";
    static constexpr std::string_view typeName = "ServerGrowSharkEvent";

    EntityProperty EntityToGrow;
    Property<float> Size;

    static void Describe(Layout<ServerGrowSharkEvent>& layout);
};

// That avatar is out until it comes back.
class ServerDisablePlayer final : public SchemaEvent<ServerDisablePlayer, EventForm::Global> {
public:
    static constexpr NetTypeId typeId = 7;
    static constexpr std::string_view typeKey = "ea8bde9818fbff4c93c40e9409e452e0";
    static constexpr std::string_view typeName = "ServerDisablePlayer";

    EntityProperty EntityToDisable;
    // Independent of FinalSeconds: nothing in the type ties the two flags together, so a listener
    // can meet either, both or neither.
    Property<bool> Eaten;
    Property<bool> FinalSeconds;
    Property<bool> SharkOnly; // Never set.

    static void Describe(Layout<ServerDisablePlayer>& layout);
};

// Exists only about an entity, so Create needs a handle: an empty one throws
// std::invalid_argument, and an entity that has no session throws NetError. The entity's owner is
// the only permitted raiser.
class GiveExperienceEvent final : public SchemaEvent<GiveExperienceEvent, EventForm::Entity> {
public:
    static constexpr NetTypeId typeId = 8;
    static constexpr std::string_view typeKey = "77ee61deb8ed574e8983a52e160833f9";
    static constexpr std::string_view typeName = "GiveExperienceEvent";

    // Signed, and Describe puts no range on it.
    Property<int32_t> Experience;

    static void Describe(Layout<GiveExperienceEvent>& layout);
};

// The only event that anyone may raise in both forms. The layout thus turns no sender away, and
// the receiving behaviour has to decide whose name it accepts.
class SendNicknameEvent final : public SchemaEvent<SendNicknameEvent, EventForm::Both> {
public:
    static constexpr NetTypeId typeId = 9;
    static constexpr std::string_view typeKey = "bddd91373b1874468eba81b201d442b7";
    static constexpr std::string_view typeName = "SendNicknameEvent";

    Property<std::string> PlayerNickname;
    Property<std::string> PlayerName;

    static void Describe(Layout<SendNicknameEvent>& layout);
};

// The pickups that a wreck leaves.
class SpawnPickupOnCollision final : public SchemaEvent<SpawnPickupOnCollision, EventForm::Global> {
public:
    static constexpr NetTypeId typeId = 10;
    static constexpr std::string_view typeKey = "91cbc590aabae940802b9052dde600af";
    static constexpr std::string_view typeName = "SpawnPickupOnCollision";

    // Plain text to the layout, which knows nothing of its format; the raiser and the listener
    // must agree on how places are written in it.
    Property<std::string> Locations;
    EntityProperty DestroyedPlayer;
    Property<std::string> InstanceId;
    Property<std::string> PlayerName; // Never set.

    static void Describe(Layout<SpawnPickupOnCollision>& layout);
};

// Carries both point values in one event about one avatar. It may be raised by the entity's owner,
// which for a match avatar is the host, so a guest that merely controls the avatar can not raise
// it.
class UpdateActionPoints final : public SchemaEvent<UpdateActionPoints, EventForm::Entity> {
public:
    static constexpr NetTypeId typeId = 11;
    static constexpr std::string_view typeKey = "8ab5ca04be93074581d2681056102192";
    static constexpr std::string_view typeName = "UpdateActionPoints";

    EntityProperty Owner; // Never set.
    Property<float> BoatActionPoints;
    Property<float> SharkActionPoints;

    static void Describe(Layout<UpdateActionPoints>& layout);
};

// Has no properties: the entity it is raised on is the whole message. Its raiser is the
// controller, not the owner, so the device that steers the avatar can send it without being the
// host.
class BoostMordaxEvent final : public SchemaEvent<BoostMordaxEvent, EventForm::Entity> {
public:
    static constexpr NetTypeId typeId = 12;
    static constexpr std::string_view typeKey = "3cb0999a759f4149ba01a4eb51410b7e";
    static constexpr std::string_view typeName = "BoostMordaxEvent";

    static void Describe(Layout<BoostMordaxEvent>& layout);
};

// Like BoostMordaxEvent, raised by the entity's controller, but with a property to fill before
// Send.
class HeavyShotEvent final : public SchemaEvent<HeavyShotEvent, EventForm::Entity> {
public:
    static constexpr NetTypeId typeId = 13;
    static constexpr std::string_view typeKey = "07724f90e150304485ee6cd48001b26c";
    static constexpr std::string_view typeName = "HeavyShotEvent";

    // Set apart from the entity that is passed to Create; assigning one does not fill the other.
    EntityProperty Shooter;

    static void Describe(Layout<HeavyShotEvent>& layout);
};

// A guest has its avatar and is ready to play.
class Matchmaking_ClientIsLoaded final : public SchemaEvent<Matchmaking_ClientIsLoaded, EventForm::Global> {
public:
    static constexpr NetTypeId typeId = 14;
    static constexpr std::string_view typeKey = "086bf37dc3a5e34ebfa788d004867aff";
    static constexpr std::string_view typeName = "Matchmaking_ClientIsLoaded";

    // The one event whose global form belongs to Raiser::Client. It has no properties, so its data
    // does not say which guest is ready.
    static void Describe(Layout<Matchmaking_ClientIsLoaded>& layout);
};

// A bare signal from the host with a global form only; its arrival is all that it tells.
class Matchmaking_ServerBeganMatch final : public SchemaEvent<Matchmaking_ServerBeganMatch, EventForm::Global> {
public:
    static constexpr NetTypeId typeId = 15;
    static constexpr std::string_view typeKey = "bd041dcc4b8c6e45a9a2f90ed1fc9b59";
    static constexpr std::string_view typeName = "Matchmaking_ServerBeganMatch";

    static void Describe(Layout<Matchmaking_ServerBeganMatch>& layout);
};

// The two forms differ in who may raise them: the global one is the host's alone, the entity one
// is open to anyone. Only the global form therefore shows that the host spoke.
class Matchmaking_ServerLaunchedGame final : public SchemaEvent<Matchmaking_ServerLaunchedGame, EventForm::Both> {
public:
    static constexpr NetTypeId typeId = 16;
    static constexpr std::string_view typeKey = "b1ff115399432947b36ff8e84b015029";
    static constexpr std::string_view typeName = "Matchmaking_ServerLaunchedGame";

    static void Describe(Layout<Matchmaking_ServerLaunchedGame>& layout);
};

using IGameEndEventListener = EventListener<GameEndEvent>;
using ICreatePickUpEventListener = EventListener<CreatePickUpEvent>;
using IServerPickedUpEventListener = EventListener<ServerPickedUpEvent>;
using IServerSharkSelectionListener = EventListener<ServerSharkSelection>;
using IServerGrowSharkEventListener = EventListener<ServerGrowSharkEvent>;
using IServerDisablePlayerListener = EventListener<ServerDisablePlayer>;
using IGiveExperienceEventListener = EventListener<GiveExperienceEvent>;
using ISendNicknameEventListener = EventListener<SendNicknameEvent>;
using ISpawnPickupOnCollisionListener = EventListener<SpawnPickupOnCollision>;
using IUpdateActionPointsListener = EventListener<UpdateActionPoints>;
using IBoostMordaxEventListener = EventListener<BoostMordaxEvent>;
using IHeavyShotEventListener = EventListener<HeavyShotEvent>;
using IMatchmaking_ClientIsLoadedListener = EventListener<Matchmaking_ClientIsLoaded>;
using IMatchmaking_ServerBeganMatchListener = EventListener<Matchmaking_ServerBeganMatch>;
using IMatchmaking_ServerLaunchedGameListener = EventListener<Matchmaking_ServerLaunchedGame>;
