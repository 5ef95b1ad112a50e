/*
 * Spawns two objects that carry InstantiateLevel with one shared template, then gathers the placed
 * copies and checks their position, their differing rotations and the fog density left on the
 * light.
 */
#include "match/InstantiateLevel.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

class InstantiateLevelTest : public EngineTest {};

TEST_F(InstantiateLevelTest, EachPlacesItsOwnCopyBelowTheWaterAndThinsTheFog) {
    auto& light = SceneObject::Create("Light").Add<Lighting>();
    const Template level("Level", [](SceneObject&) {});
    std::vector<SceneObject*> spawners;
    for (int i = 0; i < 2; ++i)
        spawners.push_back(
            &Spawn("Spawner", [&](SceneObject& spawner) { spawner.Add<InstantiateLevel>().levelTemplate = level; }));

    std::vector<SceneObject*> copies;
    // Only roots are searched, so a copy parented under its spawner would be missed and the size
    // check would fail.
    for (SceneObject* root : Scenes::Roots())
        if (root->name == "Level")
            copies.push_back(root);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Position(), (Vec3{0, -100, 0}));
    EXPECT_NE(copies[0]->Rotation(), copies[1]->Rotation()); // Each draws its own turn, from the seed.
    EXPECT_FLOAT_EQ(light.fogDensity, 0.005f);
}
