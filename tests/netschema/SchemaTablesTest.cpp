/*
 * Pins how the network types are identified: their ids, keys, kinds, type objects and order of
 * registration. TypeTable runs by id, while registrationOrder follows the sequence in which
 * EnvironmentSetup registers, and the two orders differ. Tests that need a registry fill a local
 * one, so nothing carries over between them. The factories are shared instances, which is why a
 * lookup can be checked by comparing addresses.
 */
#include "netschema/BonusBoatState.h"
#include "netschema/NetEvents.h"
#include "netschema/NetSchemaRegistry.h"
#include "netschema/PlayerCommand.h"
#include "netschema/PlayerState.h"
#include "netschema/SharkState.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace {

struct TypeRow {
    NetTypeId id;
    // A reference and not a copy, because the lookups are compared with this very address.
    const NetFactory& factory;
    NetKind kind;
    std::string_view key;
    bool isRegistered;
};

template <class T>
const NetFactory& Of() {
    return TypeFactory<T>::Instance();
}

// The table is built on the first call and not during static initialisation, so no factory is
// asked for before a test needs it. Later calls return the same rows.
const std::vector<TypeRow>& TypeTable() {
    static const std::vector<TypeRow> rows = {
        {1, Of<PlayerCommand>(), NetKind::Command, "4bf0461123e6d2468605398cab3698e6", true},
        {2, Of<GameEndEvent>(), NetKind::Event, "5fbcc04f5fde7e46848f0cdd78b97e8f", true},
        {3, Of<CreatePickUpEvent>(), NetKind::Event, "70879711c5a62f41968d8bedc4ebed09", true},
        {4, Of<ServerPickedUpEvent>(), NetKind::Event, "28cd6baf8d956b4ea2641267496d4796", true},
        {5, Of<ServerSharkSelection>(), NetKind::Event, "1fc7e12ce1b1ca4c9cbc095c03add62c", true},
        {6, Of<ServerGrowSharkEvent>(), NetKind::Event, "928e7224f0721c4ead217d187c2159df", true},
        {7, Of<ServerDisablePlayer>(), NetKind::Event, "ea8bde9818fbff4c93c40e9409e452e0", true},
        {8, Of<GiveExperienceEvent>(), NetKind::Event, "77ee61deb8ed574e8983a52e160833f9", true},
        {9, Of<SendNicknameEvent>(), NetKind::Event, "bddd91373b1874468eba81b201d442b7", true},
        {10, Of<SpawnPickupOnCollision>(), NetKind::Event, "91cbc590aabae940802b9052dde600af", true},
        {11, Of<UpdateActionPoints>(), NetKind::Event, "8ab5ca04be93074581d2681056102192", true},
        {12, Of<BoostMordaxEvent>(), NetKind::Event, "3cb0999a759f4149ba01a4eb51410b7e", true},
        {13, Of<HeavyShotEvent>(), NetKind::Event, "07724f90e150304485ee6cd48001b26c", true},
        {14, Of<Matchmaking_ClientIsLoaded>(), NetKind::Event, "086bf37dc3a5e34ebfa788d004867aff", true},
        {15, Of<Matchmaking_ServerBeganMatch>(), NetKind::Event, "bd041dcc4b8c6e45a9a2f90ed1fc9b59", true},
        {16, Of<Matchmaking_ServerLaunchedGame>(), NetKind::Event, "b1ff115399432947b36ff8e84b015029", true},
        {17, Of<GameState>(), NetKind::State, "8e3f661b30cf424fbe79915fbb254e5e", true},
        {18, Of<SharkState>(), NetKind::State, "95da4b29a132d9448dfa92e01fb528b1", true},
        {19, Of<BonusBoatState>(), NetKind::State, "518732624915a14c980410c8f33b7980", true},
        {20, Of<PlayerState>(), NetKind::State, "247b94b2b3cd824ba671ed22692d9dcc", true},
        {21, Of<PlayerInfo>(), NetKind::Object, "bb0bcc8fb3c9cd4fa49207b5fce8a9bd", true},
        {22, Of<SharkInfo>(), NetKind::Object, "5178e2746372344cad94b7201f04392c", true},
        {23, Of<PlayerCommandInput>(), NetKind::CommandPart, "9ab8dc4556eed7429577b451f02a4dca", false},
        {24, Of<PlayerCommandResult>(), NetKind::CommandPart, "9d678195b22fa94ebf6aed8f3718ed10", false},
    };
    return rows;
}

// These are 22 names: the 24 types of TypeTable without the two command parts. The order is not
// that of the ids. The two objects, 21 and 22, come first, and the states come as 17, 20, 19, 18.
const std::vector<std::string_view> registrationOrder = {
    "PlayerInfo",
    "SharkInfo",
    "PlayerCommand",
    "GameEndEvent",
    "CreatePickUpEvent",
    "ServerPickedUpEvent",
    "ServerSharkSelection",
    "ServerGrowSharkEvent",
    "ServerDisablePlayer",
    "GiveExperienceEvent",
    "SendNicknameEvent",
    "SpawnPickupOnCollision",
    "UpdateActionPoints",
    "BoostMordaxEvent",
    "HeavyShotEvent",
    "Matchmaking_ClientIsLoaded",
    "Matchmaking_ServerBeganMatch",
    "Matchmaking_ServerLaunchedGame",
    "GameState",
    "PlayerState",
    "BonusBoatState",
    "SharkState",
};

// Keeps the registry's own order and any duplicates, so a type registered twice or out of turn
// shows up when the caller compares the lists.
std::vector<std::string_view> NamesOf(const NetRegistry& registry) {
    std::vector<std::string_view> names;
    for (const NetFactory* factory : registry.Factories())
        names.emplace_back(factory->Name());
    return names;
}

} // namespace

// Each lookup's outcome is compared with isRegistered, which tests both ways. A registered type
// must be found by id, by key and by type object, and for a command part none of the three may
// lead to its factory.
TEST(SchemaTables, EveryTypeHasItsIdKeyAndKind) {
    NetRegistry registry;
    NetSchemaRegistry::EnvironmentSetup(registry);
    for (const TypeRow& row : TypeTable()) {
        SCOPED_TRACE(row.factory.Name());
        EXPECT_EQ(row.factory.TypeId(), row.id);
        // Compared as text, so ToHex has to give lower-case digits without separators, as in the
        // table.
        EXPECT_EQ(row.factory.Key().ToHex(), row.key);
        EXPECT_EQ(row.factory.Kind(), row.kind);
        // Registered types are found all three ways; the command parts live only inside the command.
        EXPECT_EQ(registry.Find(row.id) == &row.factory, row.isRegistered);
        EXPECT_EQ(registry.Find(row.factory.Key()) == &row.factory, row.isRegistered);
        EXPECT_EQ(registry.Find(row.factory.TypeObject()) == &row.factory, row.isRegistered);
    }
}

// Vectors are equal only if their lengths match as well, so an additional type fails here even
// when the known ones keep their order.
TEST(SchemaTables, TypesRegisterInTheirFixedOrder) {
    NetRegistry registry;
    NetSchemaRegistry::EnvironmentSetup(registry);
    EXPECT_EQ(NamesOf(registry), registrationOrder);
}

// A state's type object is its interface and not the class that implements it. A registry lookup
// with the type of IGameState therefore leads to the factory of GameState, which the test above
// relies on for its third lookup.
TEST(SchemaTables, StatesAndCommandPartsAreMatchedByTheTypeThatGameCodeNames) {
    EXPECT_EQ(Of<GameState>().TypeObject(), std::type_index(typeid(IGameState)));
    EXPECT_EQ(Of<PlayerState>().TypeObject(), std::type_index(typeid(IPlayerState)));
    EXPECT_EQ(Of<SharkState>().TypeObject(), std::type_index(typeid(ISharkState)));
    EXPECT_EQ(Of<BonusBoatState>().TypeObject(), std::type_index(typeid(IBonusBoatState)));
    EXPECT_EQ(Of<PlayerCommandInput>().TypeObject(), std::type_index(typeid(IPlayerCommandInput)));
    // The constants are named after the interfaces but must equal the keys of the implementing
    // types, so that a key taken from either side means the same state.
    EXPECT_EQ(StateSerializerTypeIds::IGameState, Of<GameState>().Key());
    EXPECT_EQ(StateSerializerTypeIds::ISharkState, Of<SharkState>().Key());
    EXPECT_EQ(StateSerializerTypeIds::IBonusBoatState, Of<BonusBoatState>().Key());
    EXPECT_EQ(StateSerializerTypeIds::IPlayerState, Of<PlayerState>().Key());
}
