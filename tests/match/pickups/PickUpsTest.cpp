#include "flow/config/GameMode.h"
#include "match/GameLogic.h"
#include "match/host/HostScene.h"
#include "platform/math/Random.h"
#include "support/EngineTest.h"

#include <map>

namespace {

class PickUpsTest : public EngineTest {
protected:
    PickUpContainerConfig& Container(std::vector<Template> pickUps) {
        auto& container = SceneObject::Create("TemplateContainer").Add<PickUpContainerConfig>();
        container.pickUpGameObjs = std::move(pickUps);
        container.GeneratePickUpList();
        return container;
    }

    // How often each template is chosen in `draws` at that point of a 120 s match.
    static std::map<std::string, int> Draws(const PickUpContainerConfig& container, float elapsed, int draws) {
        std::map<std::string, int> chosen;
        for (int draw = 0; draw < draws; ++draw)
            ++chosen[container.SelectPickUp(120, 120 - elapsed)];
        return chosen;
    }
};

TEST_F(PickUpsTest, TemplatesAreChosenInProportionToTheirWeights) {
    SeedGameRandom(7);
    struct Case {
        int first, second;
        double firstShare;
    };
    for (const Case& weights : {Case{1, 1, 0.5}, Case{3, 1, 0.75}, Case{1, 0, 1}}) {
        const PickUpContainerConfig& container =
            Container({HostScene::Swimmer("First", weights.first), HostScene::Swimmer("Second", weights.second)});
        const std::map<std::string, int> chosen = Draws(container, 10, 4000);
        EXPECT_NEAR(chosen.contains("First") ? chosen.at("First") / 4000.0 : 0, weights.firstShare, 0.03)
            << weights.first << ":" << weights.second;
        EXPECT_FALSE(chosen.contains("")) << weights.first << ":" << weights.second;
    }
}

// The window holds both of its ends; outside every window, or with nothing but zero weights, nothing spawns.
TEST_F(PickUpsTest, OnlyTemplatesInTheirWindowAndWithWeightAreCandidates) {
    const PickUpContainerConfig& early = Container({HostScene::Swimmer("Early", 1, {0, 60})});
    EXPECT_EQ(early.SelectPickUp(120, 120), "Early");
    EXPECT_EQ(early.SelectPickUp(120, 60), "Early");
    EXPECT_EQ(early.SelectPickUp(120, 59.5f), "");
    const PickUpContainerConfig& weightless =
        Container({HostScene::Swimmer("None", 0), HostScene::Swimmer("Nothing", 0)});
    EXPECT_EQ(weightless.SelectPickUp(120, 100), "");
    EXPECT_EQ(Container({}).SelectPickUp(120, 100), "");
    // A template that carries no spawn data is a mistake of the content, and says so.
    const PickUpContainerConfig& bare = Container({Template("Rock", [](SceneObject&) {})});
    EXPECT_THROW(bare.SelectPickUp(120, 100), std::logic_error);
}

TEST_F(PickUpsTest, TheTableKeepsTheFirstTemplateOfEachNameInOrder) {
    const PickUpContainerConfig& container =
        Container({HostScene::Swimmer("Diver", 1), HostScene::Swimmer("Surfer", 2), HostScene::Swimmer("Diver", 3)});
    ASSERT_EQ(container.PickUps().size(), 2u);
    EXPECT_EQ(container.PickUps()[0].first, "Diver");
    EXPECT_EQ(container.PickUps()[1].first, "Surfer");
    EXPECT_EQ(container.Find("Diver")->Prototype().Get<PickUpID>().spawnWeight, 1);
    EXPECT_EQ(container.Find("Kayak"), nullptr);
}

TEST_F(PickUpsTest, SeatsStandOnTheCircleOfTheMode) {
    SceneObject& center = SceneObject::Create("GameStartCenter");
    center.SetPosition({40, 0, 40});
    auto& seats = center.Add<RadialSpawning>();
    seats.hotPotatoRadius = 250;
    seats.mordaxModeRadius = 300;
    for (const GameMode mode : {GameMode::Classic, GameMode::PrivateClassic, GameMode::SharkOnly, GameMode::BoatOnly}) {
        const float r = mode == GameMode::Classic || mode == GameMode::PrivateClassic ? 250.f : 300.f;
        const std::array<Vec3, 8> points = seats.RadialSpawnLocations(mode);
        EXPECT_NEAR(points[0].z, r, 1e-3f);
        EXPECT_NEAR(points[2].x, r, 1e-3f);
        EXPECT_NEAR(points[4].z, -r, 1e-3f);
        for (const Vec3& point : points) {
            EXPECT_NEAR(point.Length(), r, 1e-3f); // Around the world's middle, not the component.
            EXPECT_EQ(point.y, 0);
        }
    }
}

// A pickup registers once its id is set, even an empty one, and never over another of the same id.
TEST_F(PickUpsTest, APickupRegistersUnderItsIdOnceItHasOne) {
    SceneObject& wreck = SceneObject::Create("Wreck");
    auto& waiting = wreck.AddChild("Swimmer").Add<PickUpID>();
    EXPECT_EQ(waiting.Object().Parent(), nullptr); // It outlives what it came from.
    auto& preset = SceneObject::Create("Buoy").AddWith<PickUpID>([](PickUpID& made) { made.presetId = "Buoy_1"; });
    RunFor(1);
    EXPECT_EQ(GameLogic::pickUpsInScene->size(), 1u);
    EXPECT_EQ(GameLogic::pickUpsInScene->at("Buoy_1").Get(), &preset);

    waiting.SetId("Swimmer_4");
    auto& unnamed = SceneObject::Create("Unnamed").Add<PickUpID>();
    unnamed.SetId("");
    Step(2);
    auto& twin = SceneObject::Create("Twin").Add<PickUpID>();
    twin.SetId("Swimmer_4");
    Step(2);
    EXPECT_EQ(GameLogic::pickUpsInScene->at("Swimmer_4").Get(), &waiting);
    EXPECT_EQ(GameLogic::pickUpsInScene->at("").Get(), &unnamed);
    EXPECT_EQ(GameLogic::pickUpsInScene->size(), 3u);
}

// The host's word that a pickup is gone may come in the very frame that made it; one already gone here loses its key.
TEST_F(PickUpsTest, APickupRegistersTheMomentItsIdIsSet) {
    Handle<SceneObject> swimmer = &SceneObject::Create("Swimmer");
    swimmer->Add<PickUpID>().SetId("Swimmer_1");
    GameLogic::RemovePickUp("Swimmer_1");
    Step(1);
    EXPECT_FALSE(swimmer);

    auto& eaten = SceneObject::Create("Eaten").Add<PickUpID>();
    eaten.SetId("Swimmer_2");
    Destroy(Handle<SceneObject>(eaten.Object()));
    Step(1);
    GameLogic::RemovePickUp("Swimmer_2");
    EXPECT_TRUE(GameLogic::pickUpsInScene->empty());
}

} // namespace
