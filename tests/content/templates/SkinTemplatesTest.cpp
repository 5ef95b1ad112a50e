/*
 * Checks the shark and boat models that SkinTemplates hands out by path. The first test goes
 * through the skins table and reads prototypes, so nothing enters the scene. The other two
 * instantiate one shark and one boat, to look at which layers the shark's parts meet and at what
 * the boat shows before and after its first step.
 */
#include "content/templates/SkinTemplates.h"
#include "content/templates/MatchLayers.h"
#include "core/events/ObservableCollider.h"
#include "match/visuals/BoatLineRenderer.h"
#include "meta/progress/SkinsConfig.h"
#include "platform/data/DataFile.h"
#include "platform/physics/Collider.h"
#include "platform/render/Line.h"
#include "platform/render/Particles.h"
#include "support/EngineTest.h"
#include "ui/match/SkinReferences.h"

namespace {

class SkinTemplatesTest : public EngineTest {
protected:
    // Gives the layers that a part's collider meets, looked up in the match's layer table by the
    // collider's own layer. A test then masks the result with one layer, and a non-zero result
    // means the two meet.
    static LayerMask MetBy(const Handle<ObservableCollider>& part) {
        return MatchLayers::Table().MetBy(part->ObsCollider()->Layer());
    }
};

TEST_F(SkinTemplatesTest, EverySkinInTheTableHasAModelThatCarriesAllItsReferences) {
    const auto skins = LoadDataFile<SkinsConfig>("skins.json");
    // The two device sharks are named outside the skins map, so they are added to the same list
    // and held to the same checks.
    std::vector<std::string> sharks{skins.deviceSharkAndroid, skins.deviceSharkIos};
    for (const auto& [type, skin] : skins.sharkSkins)
        sharks.push_back(skin.model);
    for (const std::string& path : sharks) {
        SCOPED_TRACE(path);
        const Template model = SkinTemplates::Named(path);
        ASSERT_TRUE(model);
        const auto& parts = model.Prototype().Get<SharkSkinReferences>();
        EXPECT_TRUE(parts.sharkArrowBase && parts.animator && parts.foamTrail && parts.sharkBiteVFX);
        ASSERT_TRUE(parts.sharkBody && parts.sharkMouth);
        EXPECT_TRUE(parts.sharkMouth->ObsCollider()->isTrigger);
    }
    for (const auto& [type, skin] : skins.boatSkins) {
        SCOPED_TRACE(skin.model);
        const Template model = SkinTemplates::Named(skin.model);
        ASSERT_TRUE(model);
        const auto& parts = model.Prototype().Get<BoatSkinReferences>();
        EXPECT_TRUE(parts.baseBoat && parts.secondBoat && parts.thirdBoat && parts.boatTrail);
        ASSERT_TRUE(parts.boatBody);
    }
    EXPECT_FALSE(SkinTemplates::Named("models/sharks/Nobody"));
    EXPECT_FALSE(SkinTemplates::Named("models/wrecks/RedFishingBoat")) << "wrecks are not skins";
    // Two lookups of one path must compare equal, so the second hands back the same template
    // instead of building another.
    EXPECT_EQ(SkinTemplates::Named(skins.boatSkins.begin()->second.model),
              SkinTemplates::Named(skins.boatSkins.begin()->second.model))
        << "made once";
}

TEST_F(SkinTemplatesTest, TheSharksPartsMeetWhatTheyAreFor) {
    SceneObject& shark = SkinTemplates::Named("models/sharks/Mordax").Instantiate();
    const auto& parts = shark.Get<SharkSkinReferences>();
    using namespace MatchLayers;
    EXPECT_TRUE(MetBy(parts.sharkMouth) & MaskOf(pickUp));
    EXPECT_TRUE(MetBy(parts.sharkMouth) & MaskOf(boatHull));
    EXPECT_TRUE(MetBy(parts.sharkMouth) & MaskOf(bonusBoat));
    EXPECT_FALSE(MetBy(parts.sharkMouth) & MaskOf(projectile)) << "bullets strike the body";
    EXPECT_TRUE(MetBy(parts.sharkBody) & MaskOf(projectile));
    EXPECT_TRUE(MetBy(parts.sharkBody) & MaskOf(radar));
    // The mouth meets pickups and the body does not, so a pickup that touches both is reported
    // once.
    EXPECT_FALSE(MetBy(parts.sharkBody) & MaskOf(pickUp)) << "one touch, one contact";
    EXPECT_GT(parts.sharkMouth->Object().LocalPosition().z, 0) << "the mouth is at the front";
    EXPECT_FALSE(parts.sharkBiteVFX->playsOnEnable) << "it bites only when it eats";
}

TEST_F(SkinTemplatesTest, ABoatShowsItsFirstStageAndDrawsItsReachOnceItStarts) {
    SceneObject& boat = SkinTemplates::Named("models/boats/PoliceBoat").Instantiate();
    const auto& parts = boat.Get<BoatSkinReferences>();
    EXPECT_TRUE(parts.baseBoat->IsActiveSelf());
    EXPECT_FALSE(parts.secondBoat->IsActiveSelf());
    EXPECT_FALSE(parts.thirdBoat->IsActiveSelf());
    EXPECT_EQ(&parts.boatBody->Object(), &boat) << "the hull trigger sits on the skin's root";
    // This radius is the boat's reach, and the circle drawn after the first step must have the
    // same 9.
    EXPECT_EQ(boat.Get<SphereCollider>().radius, 9);

    // The circle's renderer is looked at after this step, because the boat draws its reach once it
    // starts.
    Step();
    const BoatLineRenderer& circle = boat.Get<BoatLineRenderer>();
    EXPECT_EQ(circle.sphereRadius, 9);
    ASSERT_TRUE(circle.circleRenderer);
    EXPECT_EQ(circle.circleRenderer->points.size(), 129u);
    EXPECT_TRUE(circle.circleRenderer->IsEnabled());
}

} // namespace
