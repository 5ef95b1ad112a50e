/*
 * Checks the tables that say which pickups and enemies each stage spawns at each threat level,
 * along with the thresholds of those levels. JSON text is read and validated first, and Resolve
 * then turns names into templates with a lookup that the caller supplies. Mistakes inside the text
 * fail on reading, while names that lead to no usable template fail on resolving. The shipped
 * tables are also compared with the pools of their stages.
 */
#include "mordaxmode/run/ThreatLevelSpawnsConfig.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/run/InitialPoolsConfig.h"
#include "mordaxmode/run/ThreatLevelsConfig.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace {

// Validation happens while reading, so a refused table leaves as a JsonError and no config is
// returned.
template <class Config>
Config Read(std::string_view text) {
    Config config;
    const Json json = Json::Parse(text);
    ReadJson(JsonPlace(json, true), config);
    return config;
}

TEST(ThreatLevelsConfig, ShippedThresholdsOpenAllFiveLevels) {
    EXPECT_EQ(ThreatLevelsConfig::Load().thresholds.size(), 5);
}

TEST(ThreatLevelsConfig, RefusesMoreThanFiveThresholdsAndAmountsThatDoNotRise) {
    EXPECT_NO_THROW(Read<ThreatLevelsConfig>(R"({"thresholds": [{"amount": 10}, {"amount": 20, "alert": "a"}]})"));
    // Amounts must rise strictly, and the first must be above 0. The six in the last case do rise,
    // so only their number is wrong.
    for (const char* broken : {R"([{"amount": 10}, {"amount": 10}])", R"([{"amount": 0}])",
                               R"([{"amount": 1}, {"amount": 2}, {"amount": 3}, {"amount": 4}, {"amount": 5},
                                   {"amount": 6}])"})
        EXPECT_THROW(Read<ThreatLevelsConfig>(fmt::format(R"({{"thresholds": {}}})", broken)), JsonError) << broken;
}

// Every playable stage at every level, with `level` standing for Corvale's LevelFive.
std::string SpawnTable(std::string_view level) {
    std::string text = R"({"threatConfigs": {)";
    // Built from the enums, so the table stays complete when a stage or a level is added.
    for (const StageType stage : EnumValues<StageType>()) {
        if (stage == StageType::None)
            continue;
        text += fmt::format(R"("{}": {{)", EnumName(stage));
        for (const ThreatLevel threat : EnumValues<ThreatLevel>()) {
            // One level of one stage gets the caller's text and the others stay valid, so a
            // refusal can only come from that text.
            const bool isChanged = stage == StageType::Corvale && threat == ThreatLevel::LevelFive;
            text +=
                fmt::format(R"("{}": {}, )", EnumName(threat),
                            isChanged ? level : R"({"spawns": {"Consumables": {"A": {"weight": 2}}, "Enemies": {}}})");
        }
        // Drops the comma and space after the last level, which JSON does not allow. The same is
        // done below for the last stage.
        text.resize(text.size() - 2);
        text += "}, ";
    }
    text.resize(text.size() - 2);
    return text + "}}";
}

TEST(ThreatLevelSpawnsConfig, RefusesTablesThatLeaveOutALevelOrCannotBeDrawnFromAsWeighed) {
    // A weight of 1 is accepted here because A is not last. Below, the same weight in last place
    // is refused.
    EXPECT_NO_THROW(Read<ThreatLevelSpawnsConfig>(
        SpawnTable(R"({"spawns": {"Consumables": {"A": {"weight": 1}, "B": {"weight": 2}}, "Enemies": {}}})")));
    const std::pair<const char*, const char*> broken[] = {
        {"no enemies", R"({"spawns": {"Consumables": {"A": {"weight": 2}}}})"},
        {"a last weight of 1",
         R"({"spawns": {"Consumables": {"A": {"weight": 2}, "B": {"weight": 1}}, "Enemies": {}}})"},
        {"a weight of 0", R"({"spawns": {"Consumables": {"A": {"weight": 0}, "B": {"weight": 2}}, "Enemies": {}}})"},
        {"a repeated name", R"({"spawns": {"Consumables": {"A": {"weight": 2}, "A": {"weight": 2}}, "Enemies": {}}})"},
        {"an empty name", R"({"spawns": {"Consumables": {"": {"weight": 2}}, "Enemies": {}}})"},
    };
    for (const auto& [what, level] : broken)
        EXPECT_THROW(Read<ThreatLevelSpawnsConfig>(SpawnTable(level)), JsonError) << what;

    std::string text = SpawnTable(R"({"spawns": {"Consumables": {"A": {"weight": 2}}, "Enemies": {}}})");
    // The cut goes two characters further back to take the separator along, and two braces close
    // the text again. JapanHard and whatever follows it are gone, while the rest is still valid
    // JSON.
    const size_t japanHard = text.find(R"("JapanHard")");
    EXPECT_THROW(Read<ThreatLevelSpawnsConfig>(text.substr(0, japanHard - 2) + "}}"), JsonError) << "a stage left out";
}

TEST(ThreatLevelSpawnsConfig, ShippedTablesSpawnOnlyWhatTheStagesPoolAndTheNightBringsHuntersSooner) {
    const ThreatLevelSpawnsConfig config = ThreatLevelSpawnsConfig::Load();
    const InitialPoolsConfig pools = InitialPoolsConfig::Load();
    for (const auto& [stage, levels] : config.threatConfigs)
        for (const auto& [threat, level] : levels)
            for (const auto& [type, list] : level.spawns)
                for (const auto& [name, weight] : list) {
                    const std::vector<std::string>& pooled = pools.initialPools.at(stage).pickupList;
                    // A name that the stage does not pool could not be taken from its pool during
                    // a run.
                    EXPECT_TRUE(std::ranges::count(pooled, name)) << EnumName(stage) << " " << name;
                    // Works both ways: an enemy must come from the hunters' folder, and a
                    // consumable must not.
                    EXPECT_EQ(name.starts_with("run/hunters/"), type == SpawnType::Enemies) << name;
                }
    // Battleships come out a level earlier at night.
    const auto firstBattleships = [&](StageType stage) {
        for (const auto& [threat, level] : config.threatConfigs.at(stage))
            for (const auto& [name, weight] : level.spawns.at(SpawnType::Enemies))
                if (name == "run/hunters/Battleship")
                    return static_cast<int>(threat);
        // Sorts after the real levels when a stage has no battleships. The day stage may therefore
        // lack them, but the night stage must have them for the comparison to hold.
        return 99;
    };
    EXPECT_LT(firstBattleships(StageType::JapanHard), firstBattleships(StageType::Japan));
    EXPECT_LT(firstBattleships(StageType::CorvaleHard), firstBattleships(StageType::Corvale_Alt));
}

using SpawnTablesTest = EngineTest;

TEST_F(SpawnTablesTest, ResolvingFindsEachTemplateOnceAndKeepsTheTablesOrder) {
    // std::less<> lets the lookup search by string_view without making a string.
    std::map<std::string, Template, std::less<>> templates;
    int lookups = 0;
    for (const char* name : {"A", "B"})
        templates.emplace(name, Template(name, [](SceneObject& root) { root.Add<ObjectID>(); }));
    // Found by name but without an ObjectID, unlike A and B. This is the second way for Resolve to
    // fail.
    templates.emplace("Plain", Template("Plain", [](SceneObject&) {}));
    const auto find = [&](std::string_view name) {
        ++lookups;
        const auto found = templates.find(name);
        return found == templates.end() ? Template() : found->second;
    };

    // B stands before A on purpose, so a list sorted by name would be noticed.
    const auto config = Read<ThreatLevelSpawnsConfig>(
        SpawnTable(R"({"spawns": {"Consumables": {"B": {"weight": 3}, "A": {"weight": 2}}, "Enemies": {}}})"));
    const SpawnTables tables = config.Resolve(find);
    // A occurs at every level of every stage, yet each name is looked up only once.
    EXPECT_EQ(lookups, 2);
    const SpawnList& list = tables.Spawns(StageType::Corvale, ThreatLevel::LevelFive, SpawnType::Consumables);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].first, templates.at("B"));
    EXPECT_EQ(list[0].second.weight, 3);
    EXPECT_EQ(list[1].first, templates.at("A"));
    // A type with no entries gives an empty list, whereas a stage that the tables do not hold is
    // an error.
    EXPECT_TRUE(tables.Spawns(StageType::Japan, ThreatLevel::LevelOne, SpawnType::Enemies).empty());
    EXPECT_THROW(tables.Spawns(StageType::None, ThreatLevel::LevelOne, SpawnType::Enemies), std::out_of_range);

    // Unknown gets an empty template from the lookup, and Plain a template that lacks the ID. Both
    // texts pass the reading, so the error comes from Resolve.
    for (const char* name : {"Unknown", "Plain"}) {
        const auto broken = Read<ThreatLevelSpawnsConfig>(SpawnTable(
            fmt::format(R"({{"spawns": {{"Consumables": {{"{}": {{"weight": 2}}}}, "Enemies": {{}}}}}})", name)));
        EXPECT_THROW(broken.Resolve(find), std::invalid_argument) << name;
    }
}

} // namespace
