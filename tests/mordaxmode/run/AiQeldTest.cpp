#include "mordaxmode/run/AiQeld.h"
#include "platform/navigation/Navigation.h"
#include "support/EngineTest.h"

namespace {

class AiQeldTest : public EngineTest {
protected:
    // A stage whose water is the given floors.
    static NavigationMesh& Stage(std::initializer_list<std::pair<Vec3, Vec3>> floors) {
        Triangles water;
        for (const auto& [center, size] : floors)
            water.AddFloor(center, size);
        NavigationMesh& mesh = SceneObject::Create("stage").Add<NavigationMesh>();
        mesh.areas.push_back({water});
        return mesh;
    }

    static bool OnMesh(Vec3 point) {
        const auto nearest = Navigation::NearestPoint(point, 0.5f);
        return nearest && Distance(*nearest, point) < 0.01f;
    }
};

TEST_F(AiQeldTest, TheBoundsFollowTheStageThatIsInWithoutBeingAskedToMeasure) {
    EXPECT_FALSE(AiQeld::NavmeshBounds());
    EXPECT_FALSE(AiQeld::GetValidPointInNavMesh()) << "no stage, no point";

    NavigationMesh& first = Stage({{{0, 0, 0}, {200, 0, 200}}});
    EXPECT_NEAR(AiQeld::NavmeshBounds()->Max().x, 96, 2);
    const auto point = AiQeld::GetValidPointInNavMesh();
    ASSERT_TRUE(point);
    EXPECT_TRUE(OnMesh(*point));

    // The next stage's mesh answers once it is in, and the old box is not used for it.
    Destroy(Handle<SceneObject>(first.Object()));
    Step();
    Stage({{{1000, 0, 0}, {100, 0, 100}}});
    EXPECT_NEAR(AiQeld::CalculateNavmeshBounds()->center.x, 1000, 1);
    for (int i = 0; i < 20; ++i) {
        const auto later = AiQeld::GetValidPointInNavMesh();
        ASSERT_TRUE(later);
        EXPECT_GT(later->x, 940);
    }
}

TEST_F(AiQeldTest, TheSearchGivesUpAfterItsTriesAndSaysSo) {
    // Two thin strips in an L leave most of their box far from any water.
    Stage({{{0, 0, 0}, {400, 0, 60}}, {{-170, 0, 200}, {60, 0, 400}}});
    int givenUp = 0;
    for (int i = 0; i < 200; ++i) {
        const auto point = AiQeld::GetValidPointInNavMesh(1);
        givenUp += !point;
        if (point)
            EXPECT_TRUE(OnMesh(*point));
    }
    EXPECT_GT(givenUp, 50);
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(AiQeld::GetValidPointInNavMesh()) << "enough tries find one";
}

} // namespace
