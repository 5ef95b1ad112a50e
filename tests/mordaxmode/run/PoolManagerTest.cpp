/*
 * Checks how a stage's pools are built from its config, how copies are picked from them by id, and
 * which config tables are refused. The fixture fills a template map and a config in code, and the
 * manager looks names up in that map during InitPools. The resulting pools are reached through the
 * static PoolManager::Pools(). The last two tests need no manager, as they only read config
 * tables.
 */
#include "mordaxmode/run/PoolManager.h"
#include "mordaxmode/actors/Bullet.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PowerUp.h"
#include "mordaxmode/run/GameEvents.h"
#include "support/EngineTest.h"

#include <map>

using testing::ElementsAre;

namespace {

// Parses and reads in one step and lets exceptions through, so a test can expect JsonError from
// the whole call.
InitialPoolsConfig Read(std::string_view text) {
    InitialPoolsConfig config;
    const Json json = Json::Parse(text);
    ReadJson(JsonPlace(json, true), config);
    return config;
}

class PoolManagerTest : public EngineTest {
protected:
    PoolManagerTest() {
        GameEvents::Init(); // pooled bullets listen to the run's bus
        Add("Swimmer");
        Add("SwimmerBig");
        Add("Shot", [](SceneObject& root) { root.Add<Bullet>(); });
        Add("Magnet", [](SceneObject& root) { root.Add<PowerUp>(); });
        Add("Splash");
        // An id set on the template wins over its name.
        Add("Coin", [](SceneObject& root) { root.Get<ObjectID>().id = "gold"; });
        // These two skip Add, which would give them an ObjectID first. Nameless has none, which
        // makes it unfit for a pool, and Plain has one but is in no stage's lists.
        templates.emplace("Nameless", Template("Nameless", [](SceneObject&) {}));
        templates.emplace("Plain", Template("Plain", [](SceneObject& root) { root.Add<ObjectID>(); }));

        // Counts apply to each name in the matching list: 2 pickups for 2 names make 4 copies. A
        // count of 0 leaves the floating score pool empty although its list has a name.
        PoolInitializerConfig stage{.initialPickups = 2,
                                    .initialFloatingScores = 0,
                                    .initialBullets = 1,
                                    .initialDeathVFXs = 1,
                                    .initialCoins = 3,
                                    .initialPowerups = 1,
                                    .pickupList = {"Swimmer", "SwimmerBig"},
                                    .floatingScoreList = {"Splash"},
                                    .bulletList = {"Shot"},
                                    .deathVFXList = {"Splash"},
                                    .coinList = {"Coin"},
                                    .powerUpList = {"Magnet"}};
        config.initialPools[StageType::Japan] = stage;
        // Corvale differs from Japan only in having one pickup name, so it gets 2 pickups against
        // 4 and the pool size tells the stages apart.
        stage.pickupList = {"Swimmer"};
        config.initialPools[StageType::Corvale] = stage;
        // An unknown name gives an empty Template instead of throwing here, so the refusal has to
        // come from InitPools.
        manager.findTemplate = [this](std::string_view name) {
            const auto found = templates.find(std::string(name));
            return found == templates.end() ? Template() : found->second;
        };
        manager.config = std::make_shared<const InitialPoolsConfig>(config);
    }

    // The ObjectID is added before the extra recipe runs, because a recipe such as Coin's fetches
    // it with Get.
    void Add(const std::string& name, const Template::Recipe& more = {}) {
        templates.emplace(name, Template(name, [more](SceneObject& root) {
                              root.Add<ObjectID>();
                              if (more)
                                  more(root);
                          }));
    }

    // As the run's callers pick copies of one template.
    static SceneObject& Take(Pooling::Pooler<SceneObject>& pool, const Template& source) {
        // Init has to run before Id is read, since the prototype's id may not have been set from
        // its name yet.
        source.Prototype().Get<ObjectID>().Init();
        const std::string wanted = source.Prototype().Get<ObjectID>().Id();
        return pool.GetAvailable(
            [&](SceneObject& item) { return item.Get<ObjectID>().Id().find(wanted) != std::string::npos; }, source);
    }

    std::map<std::string, Template> templates;
    InitialPoolsConfig config;
    // Created as a member initializer, so the manager already exists when the constructor body
    // sets its findTemplate and config.
    PoolManager& manager = SceneObject::Create("PoolManager").Add<PoolManager>();
};

TEST_F(PoolManagerTest, BuildsTheStagesSixPoolsOfInactiveCopiesWithTheirIds) {
    EXPECT_EQ(PoolManager::Pools(), nullptr);
    manager.InitPools(StageType::Japan);
    Pools& pools = *PoolManager::Pools();

    std::vector<std::string> ids;
    for (const Handle<SceneObject>& copy : pools.PickupPool.GetEntirePool()) {
        EXPECT_FALSE(copy->IsActiveSelf());
        ids.push_back(copy->Get<ObjectID>().Id());
    }
    // Copies are grouped by name in list order, and the index checks below rely on it: 0 and 1 are
    // Swimmer, 2 and 3 are SwimmerBig.
    EXPECT_THAT(ids, ElementsAre("Swimmer", "Swimmer", "SwimmerBig", "SwimmerBig"));
    EXPECT_TRUE(pools.FloatingScorePool.GetEntirePool().empty());
    EXPECT_EQ(pools.BulletPool.GetEntirePool().size(), 1);
    EXPECT_EQ(pools.DeathVFXPool.GetEntirePool().size(), 1);
    EXPECT_EQ(pools.PowerUpPool.GetEntirePool().size(), 1);
    EXPECT_EQ(pools.CoinPool.GetEntirePool()[2]->Get<ObjectID>().Id(), "gold");

    // Ids match by substring: the longer name's copies pass for the shorter one, an unused one is made afresh.
    SceneObject& swimmer = Take(pools.PickupPool, templates.at("Swimmer"));
    EXPECT_EQ(&swimmer, pools.PickupPool.GetEntirePool()[0].Get());
    EXPECT_EQ(&Take(pools.PickupPool, templates.at("SwimmerBig")), pools.PickupPool.GetEntirePool()[2].Get());
    // Copies 0 and 2 are taken by now. The three calls get copy 1, then copy 3 because
    // "SwimmerBig" contains "Swimmer", and then a new one at index 4, which brings the size to 5.
    for (int i = 0; i < 3; ++i)
        Take(pools.PickupPool, templates.at("Swimmer"));
    EXPECT_EQ(pools.PickupPool.GetEntirePool().size(), 5);
    EXPECT_EQ(pools.PickupPool.GetEntirePool()[4]->Get<ObjectID>().Id(), "Swimmer");
    // A copy made from a template that is not pooled still gets its id before the condition reads it.
    templates.at("Plain").Prototype().SetActive(false);
    EXPECT_EQ(Take(pools.PickupPool, templates.at("Plain")).Get<ObjectID>().Id(), "Plain");
}

TEST_F(PoolManagerTest, AStageItCannotBuildLeavesTheCurrentPoolsInPlace) {
    // A stage that builds without trouble comes first, so there are current pools for the failures
    // below to leave alone.
    manager.InitPools(StageType::Corvale);
    Pools* corvale = PoolManager::Pools();
    const Handle<SceneObject> oldCopy = corvale->PickupPool.GetEntirePool()[0];

    // The fixture's config has entries for Japan and Corvale only, so this stage fails at the
    // lookup.
    EXPECT_THROW(manager.InitPools(StageType::Mediterranean), std::out_of_range);
    // Each name fails as a bullet for its own reason: Unknown has no template, Nameless has no
    // ObjectID, and Swimmer has an ObjectID but no Bullet component.
    for (const char* broken : {"Unknown", "Nameless", "Swimmer"}) {
        // Starts from the intact config on every pass, so the one replaced bullet list is the only
        // fault.
        InitialPoolsConfig changed = config;
        changed.initialPools[StageType::Japan].bulletList = {broken};
        manager.config = std::make_shared<const InitialPoolsConfig>(changed);
        EXPECT_THROW(manager.InitPools(StageType::Japan), std::invalid_argument) << broken;
    }
    EXPECT_EQ(PoolManager::Pools(), corvale);

    // A new stage replaces the pools, and leaves the old copies where they are.
    manager.config = std::make_shared<const InitialPoolsConfig>(config);
    manager.InitPools(StageType::Japan);
    EXPECT_EQ(PoolManager::Pools()->PickupPool.GetEntirePool().size(), 4);
    // Runs a step before looking at the old handle, so that a removal delayed until the next
    // update would show up as well.
    Step();
    EXPECT_TRUE(oldCopy);
}

TEST(InitialPoolsConfig, ShippedTableCoversEveryStage) {
    const InitialPoolsConfig config = InitialPoolsConfig::Load();
    // The eight entries are the seven stages named in the test below plus Corvale. Adding a stage
    // or a power-up to the shipped table means changing these counts too.
    EXPECT_EQ(config.initialPools.size(), 8);
    EXPECT_FALSE(config.initialPools.contains(StageType::None));
    for (const auto& [stage, pools] : config.initialPools) {
        EXPECT_FALSE(pools.pickupList.empty()) << EnumName(stage);
        EXPECT_EQ(pools.powerUpList.size(), 7) << EnumName(stage);
    }
}

TEST(InitialPoolsConfig, RefusesBrokenTables) {
    // Builds a table with all eight stages where only Corvale's body varies, so a refusal points
    // to that body. In the format strings a doubled brace prints one brace; the last line closes
    // Corvale, initialPools and the root.
    const auto table = [](std::string_view corvale) {
        std::string text = R"({"initialPools": {)";
        for (const char* stage : {"Mediterranean", "CorvaleHard", "Corvale_Alt", "Corvale_Onboarding",
                                  "MediterraneanHard", "Japan", "JapanHard"})
            text += fmt::format(R"("{}": {{"coinList": ["Coin"]}}, )", stage);
        return text + fmt::format(R"("Corvale": {{{}}}}}}})", corvale);
    };
    // Shows that the helper's table is accepted, along with a count of 0 and two names where
    // neither contains the other.
    EXPECT_NO_THROW(Read(table(R"("pickupList": ["Swimmer", "Raft"], "initialPickups": 0)")));
    // A name inside another is refused because ids match by substring, so asking for "Swimmer"
    // could return a "BigSwimmer". The fixture can still pair Swimmer with SwimmerBig, as its
    // config is filled in code and does not go through ReadJson.
    const std::map<std::string, std::string> broken = {
        {"a negative count", R"("initialCoins": -1)"},
        {"a name inside another", R"("pickupList": ["Raft", "Swimmer", "BigSwimmer"])"},
        {"a repeated name", R"("coinList": ["Coin", "Coin"])"},
        {"an empty name", R"("deathVFXList": [""])"},
        {"an unknown key", R"("initialSharks": 1)"},
    };
    for (const auto& [what, corvale] : broken)
        EXPECT_THROW(Read(table(corvale)), JsonError) << what;
    // Here the fault is the seven absent stages: a table has to name them even if a stage's entry
    // sets very little.
    EXPECT_THROW(Read(R"({"initialPools": {"Corvale": {}}})"), JsonError);
}

} // namespace
