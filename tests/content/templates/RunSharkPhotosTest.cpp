/*
 * Draws the run's shark at its first level and again after growth, and checks the colours and
 * sizes a player would notice. The first picture is compared at two points, the body and open
 * water to its side, before growth changes the shark's size.
 */
#include "RunSeaPhotos.h"

#include "content/templates/RunSharkTemplates.h"
#include "meta/progress/SkinsConfig.h"
#include "mordaxmode/actors/Player.h"
#include "platform/data/DataFile.h"
#include "ui/match/SkinReferences.h"

namespace {

// The run's shark as a player sees it. Set MORDAX_MATCH_SHOTS to a folder to keep the pictures.
class RunSharkPhotos : public RunSeaPhotos {};

TEST_F(RunSharkPhotos, TheSharkShowsWithItsBarsAndGrowsIntoALateLevel) {
    if (!renderer)
        GTEST_SKIP() << "no renderer";
    const auto skins =
        std::make_shared<const SkinsConfig>(RunSharkTemplates::Skins(LoadDataFile<SkinsConfig>("skins.json")));
    const auto levels = std::make_shared<const SharkGrowthConfig>(SharkGrowthConfig::Load());
    Player& shark = RunSharkTemplates::Shark(skins, levels).Instantiate().Get<Player>();
    shark.InstantiateSharkSkin(SharkSkinType::Hammerhead);
    Step(30);
    const auto first = Shoot("run-shark-first-level");
    const Vec3 body = shark.Object().Position() + Vec3{0, 0.5f, 0};
    const Vec3 openSea = shark.Object().Position() + Vec3{-25, 0, 10};
    const Color sea = At(*first, openSea);
    const Color hull = At(*first, body);
    EXPECT_GT(std::abs(hull.r - sea.r) + std::abs(hull.g - sea.g) + std::abs(hull.b - sea.b), 0.2f)
        << "the shark stands out from the sea";
    // The health bar's parent must lie outside the shark's own hierarchy.
    EXPECT_FALSE(shark.healthBarParent->IsWithin(shark.Object()));

    // 30,000 points in a single call must carry the shark to level 5, where the skin's local scale
    // is 8.
    shark.Grow(30'000, false);
    Step(60);
    EXPECT_EQ(shark.GetLevel(), 5);
    EXPECT_FLOAT_EQ(shark.SkinRefs()->Object().LocalScale().x, 8);
    Shoot("run-shark-late-level");
}

} // namespace
