/*
 * Compares the property layouts that the type factories hold with tables written out by hand. Each
 * test fetches a layout through LayoutOf; the state tests pass it to ExpectRows, while the command
 * and event tests run loops of their own, because they check other settings. Row's defaults stand
 * for the common settings, so a table spells out what differs. The playerInfo list serves both the
 * game state's slots and the avatar's group, so a change to it shifts the expected indices in
 * both. Property counts are checked apart from the state rows, in the first test.
 */
#include "netschema/BonusBoatState.h"
#include "netschema/NetEvents.h"
#include "netschema/PlayerCommand.h"
#include "netschema/PlayerState.h"
#include "netschema/SharkState.h"

#include <gtest/gtest.h>

namespace {

// Short names keep a table row on one line. `all` and `owner` are also Row's defaults, so a row
// that leaves them out still has them checked.
constexpr uint32_t all = Filter::everyone, others = Filter::toOthers;
constexpr auto owner = WriteRule::Owner, ownerOrController = WriteRule::OwnerOrController;
constexpr auto none = AnimatorDirection::None, fromProperty = AnimatorDirection::FromProperty,
               fromAnimator = AnimatorDirection::FromAnimator;
// Axes combine as bits. The tests compare whole masks, so an extra axis fails just as a missing
// one does.
constexpr uint8_t xz = Axes::x | Axes::z, xyz = Axes::all;

// One expected property. A row such as {0, "GameTime", Float} expects the filter for everyone, the
// owner as writer, no animator direction and no damping. Rows are filled by position, so one that
// gives a damping has to spell out filter, writer and animator before it.
struct Row {
    int index;
    std::string path;
    PropertyKind kind;
    uint32_t filter = all;
    WriteRule writer = owner;
    AnimatorDirection animator = none;
    float damping = 0;
};

// The nine properties of a player's group, in order.
const std::vector<std::pair<std::string, PropertyKind>> playerInfo = {
    {"PlayerName", PropertyKind::String},      {"PlayerScore", PropertyKind::Integer},
    {"BoatLevel", PropertyKind::Integer},      {"IsShark", PropertyKind::Bool},
    {"PlayerColor", PropertyKind::Color},      {"IsDisabled", PropertyKind::Bool},
    {"PlayerNickname", PropertyKind::String},  {"BoatActionPoints", PropertyKind::Float},
    {"SharkActionPoints", PropertyKind::Float}};

// Hands out a reference into the type's factory instance. The row structs below keep such
// references for a whole test, so the layout has to outlive this call.
template <class T>
const TypeLayout& LayoutOf() {
    return TypeFactory<T>::Instance().Layout();
}

// Looks each property up by the row's own index, so rows may come in any order and need not cover
// the layout. The total is pinned by the test of counts and widths.
void ExpectRows(const TypeLayout& layout, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // All rows fail on the same few lines below, so the path in the trace is what tells them
        // apart.
        SCOPED_TRACE(row.path);
        // Fatal, because the next line would index past the end. It leaves only this function; the
        // calling test goes on.
        ASSERT_LT(row.index, layout.Count());
        const PropertyDescription& property = layout.properties[static_cast<size_t>(row.index)];
        EXPECT_EQ(property.path, row.path);
        EXPECT_EQ(property.settings.kind, row.kind);
        EXPECT_EQ(property.settings.filter, row.filter);
        EXPECT_EQ(property.settings.writer, row.writer);
        EXPECT_EQ(property.settings.animator, row.animator);
        EXPECT_EQ(property.settings.animatorDamping, row.damping);
        // Layer and priority have no member in Row: each listed state property is expected to have
        // 0 and 1. A property that needs another value needs a new member there first.
        EXPECT_EQ(property.settings.animatorLayer, 0);
        EXPECT_EQ(property.settings.priority, 1);
    }
}

} // namespace

// Each expected width has room for the highest index: 81 fits in 7 bits (up to 127) but not in 6
// (up to 63), 14 fits in 4 and 6 fits in 3. A state with a single property still takes one bit.
TEST(PropertyTables, StatesHaveTheirCountsWidthsAndCreationPlacement) {
    struct StateRow {
        const TypeLayout& layout;
        int count, indexWidth;
        bool sendsPlacement;
    };
    const StateRow rows[] = {
        {LayoutOf<GameState>(), 82, 7, true},
        {LayoutOf<PlayerState>(), 15, 4, false},
        {LayoutOf<SharkState>(), 7, 3, true},
        {LayoutOf<BonusBoatState>(), 1, 1, true},
    };
    for (const StateRow& row : rows) {
        EXPECT_EQ(row.layout.Count(), row.count);
        EXPECT_EQ(row.layout.IndexWidth(), row.indexWidth);
        EXPECT_EQ(row.layout.sendsCreationPlacement, row.sendsPlacement);
    }
    EXPECT_EQ(maxStateBitsPerPacket, 512);
    EXPECT_EQ(maxStatePropertiesPerPacket, 16);
    // A count from 0 to 16 has 17 possible values, one too many for 4 bits, so raising the limit
    // of 16 to 32 or more would call for a wider count.
    EXPECT_EQ(statePropertyCountWidth, 5);
}

// The rows cover the whole layout: 1 for the time, 8 slots of 9, 1 for the countdown, 6 for the
// shark record and 2 at the end make 82, the count expected above.
TEST(PropertyTables, GameStateFlattensItsSlotsAndTheMordaxRecordInOrder) {
    const TypeLayout& layout = LayoutOf<GameState>();
    std::vector<Row> rows = {{0, "GameTime", PropertyKind::Float}};
    // For slot 4 and `at` 4 the index is 1 + 36 + 4 = 41, a PlayerColor. The path says [] whatever
    // the slot, so eight properties share each path and only the index and arrayIndices tell them
    // apart.
    for (int element = 0; element < 8; ++element)
        for (size_t at = 0; at < playerInfo.size(); ++at)
            rows.push_back({1 + 9 * element + static_cast<int>(at), "PlayerScores[]." + playerInfo[at].first,
                            playerInfo[at].second});
    rows.push_back({73, "GameStartCountDown", PropertyKind::Float});
    const std::vector<std::pair<std::string, PropertyKind>> shark = {
        {"IsSharkAvailable", PropertyKind::Bool}, {"SharkLevel", PropertyKind::Integer},
        {"SharkScore", PropertyKind::Integer},    {"CurrentHealth", PropertyKind::Integer},
        {"PlayerName", PropertyKind::String},     {"PlayerNickname", PropertyKind::String}};
    for (size_t at = 0; at < shark.size(); ++at)
        rows.push_back({74 + static_cast<int>(at), "SharkData." + shark[at].first, shark[at].second});
    rows.push_back({80, "LevelRotation", PropertyKind::Float});
    rows.push_back({81, "ChosenLevel", PropertyKind::Integer});
    ExpectRows(layout, rows);

    // Element i of the slots holds 1 + 9i to 9 + 9i, and says which element it is.
    EXPECT_EQ(layout.properties[1].arrayIndices, std::vector<int>{0});
    // 64 and 72 are the two ends of the last slot, 1 + 9 * 7 and 8 more. 73 is the first property
    // after the array and must not carry an element number over from it.
    EXPECT_EQ(layout.properties[64].arrayIndices, std::vector<int>{7});
    EXPECT_EQ(layout.properties[72].arrayIndices, std::vector<int>{7});
    EXPECT_EQ(layout.properties[73].arrayIndices, std::vector<int>{});
    // Property 40 is IsShark of slot 4, as 1 + 36 + 3 = 40. Its group path leaves out both the
    // element number and the property's own name.
    EXPECT_EQ(layout.properties[40].groupPaths, std::vector<std::string>{"PlayerScores[]"});
    EXPECT_EQ(layout.properties[75].groupPaths, std::vector<std::string>{"SharkData"});
}

TEST(PropertyTables, AvatarStateKeepsToTheWaterAndLetsTheControllerTurn) {
    const TypeLayout& layout = LayoutOf<PlayerState>();
    std::vector<Row> rows = {{0, "PlayerTransform", PropertyKind::Transform}};
    for (size_t at = 0; at < playerInfo.size(); ++at)
        rows.push_back({1 + static_cast<int>(at), "PlayerInfo." + playerInfo[at].first, playerInfo[at].second});
    // The nine group properties end at 9, so these go on from 10. CanMove names no filter or
    // writer and so falls back to the defaults, unlike the four animator properties before it.
    rows.insert(rows.end(), {
                                {10, "DIED", PropertyKind::Trigger, others, ownerOrController, fromProperty},
                                {11, "ATTACK", PropertyKind::Trigger, others, ownerOrController, fromProperty},
                                {12, "XDIR", PropertyKind::Float, others, ownerOrController, fromProperty, 0.1f},
                                {13, "YDIR", PropertyKind::Float, others, ownerOrController, fromProperty, 0.1f},
                                {14, "CanMove", PropertyKind::Bool},
                            });
    ExpectRows(layout, rows);
    const PropertySettings& transform = layout.properties[0].settings;
    // Height is missing from the position mask, and y is the only Euler axis, so of the rotation
    // just the heading remains.
    EXPECT_EQ(transform.positionAxes, xz);
    EXPECT_EQ(transform.rotationForm, RotationForm::Euler);
    EXPECT_EQ(transform.eulerAxes, Axes::y);
    EXPECT_EQ(transform.snapMagnitude, 10);
}

// The shark's three triggers take their direction from the animator, while XDIR and YDIR take it
// from the property. In PlayerState all four animator properties go from the property, so the rows
// can't be copied across.
TEST(PropertyTables, SmallStatesSendTheirWholeTransform) {
    ExpectRows(LayoutOf<SharkState>(),
               {
                   {0, "SharkTransform", PropertyKind::Transform},
                   {1, "Health", PropertyKind::Integer},
                   {2, "DIED", PropertyKind::Trigger, others, ownerOrController, fromAnimator},
                   {3, "ATTACK", PropertyKind::Trigger, others, ownerOrController, fromAnimator},
                   {4, "XDIR", PropertyKind::Float, others, ownerOrController, fromProperty, 0.1f},
                   {5, "YDIR", PropertyKind::Float, others, ownerOrController, fromProperty, 0.1f},
                   {6, "DASH", PropertyKind::Trigger, others, ownerOrController, fromAnimator},
               });
    ExpectRows(LayoutOf<BonusBoatState>(), {{0, "Transform", PropertyKind::Transform}});
    // Both states share these expectations. The list holds pointers because an initializer list
    // cannot hold references.
    for (const PropertySettings* transform :
         {&LayoutOf<SharkState>().properties[0].settings, &LayoutOf<BonusBoatState>().properties[0].settings}) {
        EXPECT_EQ(transform->positionAxes, xyz);
        EXPECT_EQ(transform->rotationForm, RotationForm::Whole);
        EXPECT_EQ(transform->snapMagnitude, 10);
    }
}

// Numbering runs on from one part to the other: the input has 0 and 1, the result 2 and 3, and
// isResult has to change at exactly that border.
TEST(PropertyTables, CommandNumbersItsInputThenItsResult) {
    const TypeLayout& layout = LayoutOf<PlayerCommand>();
    // Fatal, because the loop and the checks after it index up to 3 without looking at the size.
    ASSERT_EQ(layout.Count(), 4);
    const std::tuple<std::string, PropertyKind, bool> rows[] = {
        {"Input.MoveDirection", PropertyKind::Vector, false},
        {"Input.SpeedPercentage", PropertyKind::Float, false},
        {"Result.Position", PropertyKind::Vector, true},
        {"Result.Rotation", PropertyKind::Quaternion, true},
    };
    for (size_t index = 0; index < 4; ++index) {
        const auto& [path, kind, isResult] = rows[index];
        EXPECT_EQ(layout.properties[index].path, path);
        EXPECT_EQ(layout.properties[index].settings.kind, kind);
        EXPECT_EQ(layout.properties[index].isResult, isResult);
        EXPECT_EQ(layout.properties[index].settings.filter, all);
    }
    EXPECT_EQ(layout.properties[0].settings.positionAxes, xz);
    // Input and result leave out y alike, so the direction asked for and the position given back
    // lie in the same plane.
    EXPECT_EQ(layout.properties[2].settings.positionAxes, xz);
    EXPECT_TRUE(layout.properties[2].settings.correctionSmoothing);
    EXPECT_EQ(layout.properties[2].settings.correctionSnap, 20);
    EXPECT_EQ(layout.properties[3].settings.rotationForm, RotationForm::Euler);
    EXPECT_EQ(layout.properties[3].settings.eulerAxes, Axes::y);
    EXPECT_TRUE(layout.properties[3].settings.correctionSmoothing);
    EXPECT_EQ(layout.properties[3].settings.correctionSnap, 0);
}

// Events without properties are listed with an empty list, so that adding a property to one of
// them fails on the count.
TEST(PropertyTables, EventsCarryTheirPropertiesInOrder) {
    using K = PropertyKind;
    struct EventRow {
        const TypeLayout& layout;
        std::vector<std::pair<std::string, PropertyKind>> properties;
    };
    const EventRow rows[] = {
        {LayoutOf<GameEndEvent>(), {{"WinnerName", K::String}}},
        {LayoutOf<CreatePickUpEvent>(),
         {{"PickUpId", K::String}, {"Position", K::Vector}, {"InstanceId", K::String}, {"Rotation", K::Quaternion}}},
        {LayoutOf<ServerPickedUpEvent>(), {{"InstanceId", K::String}}},
        {LayoutOf<ServerSharkSelection>(), {{"EntityToTransform", K::Entity}, {"Size", K::Float}}},
        {LayoutOf<ServerGrowSharkEvent>(), {{"EntityToGrow", K::Entity}, {"Size", K::Float}}},
        {LayoutOf<ServerDisablePlayer>(),
         {{"EntityToDisable", K::Entity}, {"Eaten", K::Bool}, {"FinalSeconds", K::Bool}, {"SharkOnly", K::Bool}}},
        {LayoutOf<GiveExperienceEvent>(), {{"Experience", K::Integer}}},
        {LayoutOf<SendNicknameEvent>(), {{"PlayerNickname", K::String}, {"PlayerName", K::String}}},
        {LayoutOf<SpawnPickupOnCollision>(),
         {{"Locations", K::String},
          {"DestroyedPlayer", K::Entity},
          {"InstanceId", K::String},
          {"PlayerName", K::String}}},
        {LayoutOf<UpdateActionPoints>(),
         {{"Owner", K::Entity}, {"BoatActionPoints", K::Float}, {"SharkActionPoints", K::Float}}},
        {LayoutOf<BoostMordaxEvent>(), {}},
        {LayoutOf<HeavyShotEvent>(), {{"Shooter", K::Entity}}},
        {LayoutOf<Matchmaking_ClientIsLoaded>(), {}},
        {LayoutOf<Matchmaking_ServerBeganMatch>(), {}},
        {LayoutOf<Matchmaking_ServerLaunchedGame>(), {}},
    };
    for (const EventRow& row : rows) {
        // Guards the indexing below. Being fatal, it ends the whole test, so after one wrong count
        // the later events go unchecked.
        ASSERT_EQ(row.layout.Count(), static_cast<int>(row.properties.size()));
        for (size_t at = 0; at < row.properties.size(); ++at) {
            EXPECT_EQ(row.layout.properties[at].path, row.properties[at].first);
            EXPECT_EQ(row.layout.properties[at].settings.kind, row.properties[at].second);
            EXPECT_EQ(row.layout.properties[at].settings.filter, all);
        }
    }
    // Indices 1 and 3 are Position and Rotation in the event's row above. Unlike the command's
    // vectors, this position keeps its height; the rotation is reduced to y in both.
    EXPECT_EQ(LayoutOf<CreatePickUpEvent>().properties[1].settings.positionAxes, xyz);
    EXPECT_EQ(LayoutOf<CreatePickUpEvent>().properties[3].settings.rotationForm, RotationForm::Euler);
    EXPECT_EQ(LayoutOf<CreatePickUpEvent>().properties[3].settings.eulerAxes, Axes::y);
}
