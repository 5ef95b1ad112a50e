/*
 * Checks that the run's own versions of the shark skins resolve by name and have the parts the
 * shark uses. RunSharkTemplates::Skins turns the shipped table into one whose shark models start
 * with the run's skin folder, and the test instantiates a copy of each.
 */
#include "content/templates/RunSharkTemplates.h"

#include "content/templates/NamedTemplates.h"
#include "meta/progress/SkinsConfig.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataFile.h"
#include "platform/physics/Collider.h"
#include "platform/render/Particles.h"
#include "platform/render/Trail.h"
#include "support/EngineTest.h"
#include "ui/match/SkinReferences.h"

namespace {

using RunSharkTemplatesTest = EngineTest;

TEST_F(RunSharkTemplatesTest, EveryRunSkinIsMadeAndCarriesWhatTheSharkReachesInto) {
    const SkinsConfig skins = RunSharkTemplates::Skins(LoadDataFile<SkinsConfig>("skins.json"));
    for (const auto& [type, skin] : skins.sharkSkins) {
        ASSERT_TRUE(skin.model.starts_with(RunSharkTemplates::skinFolder)) << skin.model;
        const Template made = NamedTemplate(skin.model);
        ASSERT_TRUE(made) << skin.model;
        SceneObject& copy = made.Instantiate();
        const auto& parts = copy.Get<SkinReferences>();
        ASSERT_TRUE(parts.hitbox && parts.hurtBox && parts.animator && parts.foamTrail && parts.foamSplash)
            << skin.model;
        EXPECT_TRUE(parts.hitbox->isTrigger);
        // The skin's bite box must not carry the HitBox tag, which the static pickups of a stage
        // use for their own hit boxes.
        EXPECT_NE(parts.hitbox->Object().tag, "HitBox");
        for (const char* state : {"Swim", "Attack", "Dash", "Died", "Transform2"})
            EXPECT_TRUE(parts.animator->HasState(state)) << state;
        // The shark turns these on itself once it is dressed.
        EXPECT_FALSE(parts.foamTrail->IsEnabled());
        EXPECT_FALSE(parts.foamSplash->Object().IsActiveSelf());
        // About five long at size 1: the bite reaches past the snout.
        EXPECT_NEAR(parts.hitbox->Object().LocalPosition().z, 2.25f, 0.5f);
        // The copy goes at once, so that skins do not pile up in the scene over the loop.
        DestroyNow(copy);
    }
    for (const std::string* device : {&skins.deviceSharkAndroid, &skins.deviceSharkIos})
        EXPECT_TRUE(NamedTemplate(*device)) << *device;
}

} // namespace
