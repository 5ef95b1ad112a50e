/*
 * Checks that switching moods copies a full set of colours and fog values onto the light and the
 * water. The mood changer becomes active at the first step after it is made: it then applies the
 * boat mood and registers with the scene references. Recording goes the other way, from what the
 * scene shows at that moment back into the boat settings.
 */
#include "ui/match/MoodChanger.h"
#include "content/templates/LevelMood.h"
#include "match/GameLogic.h"
#include "match/SceneReferences.h"
#include "platform/render/Lighting.h"
#include "platform/render/Water.h"
#include "support/EngineTest.h"

namespace {

class MoodChangerTest : public EngineTest {
protected:
    MoodChanger& MakeLevel() {
        SceneObject& level =
            Spawn("level", [](SceneObject& root) { AddMoodChanger(root, root.Add<Water>(), root.Add<Lighting>()); });
        return level.Get<MoodChanger>();
    }

    // Compares the six light values and the two water tints, so a mood that leaves one of them
    // unchanged fails. The light colour of a mood is found in the sunColor of the light.
    static void ExpectShows(const MoodChanger& mood, const MoodChanger::MoodSettings& look) {
        const Lighting& light = *mood.lightsource;
        EXPECT_EQ(light.skyColor, look.skyColor);
        EXPECT_EQ(light.equatorColor, look.equatorColor);
        EXPECT_EQ(light.groundColor, look.groundColor);
        EXPECT_EQ(light.sunColor, look.lightColor);
        EXPECT_EQ(light.fogColor, look.fogColor);
        EXPECT_EQ(light.fogDensity, look.fogDensity);
        EXPECT_EQ(mood.water->shallowColor, look.shallowColorWaterTint);
        EXPECT_EQ(mood.water->deepSeaColor, look.deepSeaColorWaterTint);
    }
};

TEST_F(MoodChangerTest, ItStartsInTheBoatMoodAndRegistersWithTheScene) {
    SceneReferences& refs = SceneObject::Create("refs").Add<SceneReferences>();
    // The references have to be set before the first step, because that is when the mood changer
    // looks for them.
    GameLogic::sceneRefs = refs;
    MoodChanger& mood = MakeLevel();
    EXPECT_FALSE(refs.MoodLight) << "not before it starts";
    Step();
    EXPECT_EQ(refs.MoodLight.Get(), &mood);
    EXPECT_EQ(mood.Object().tag, "LightingMoodChanger");
    ExpectShows(mood, mood.boat);
}

TEST_F(MoodChangerTest, TheMordaxMoodIsStormyRedAndTheBoatMoodComesBack) {
    // With no scene references set, starting up and changing moods must still work.
    GameLogic::sceneRefs = nullptr;
    MoodChanger& mood = MakeLevel();
    Step();
    mood.ChangeToMordaxMood();
    ExpectShows(mood, mood.mordax);
    EXPECT_GT(mood.mordax.deepSeaColorWaterTint.r, mood.mordax.deepSeaColorWaterTint.b) << "red over blue";
    EXPECT_GT(mood.mordax.fogDensity, mood.boat.fogDensity);
    mood.ChangeToBoatMood();
    ExpectShows(mood, mood.boat);
}

TEST_F(MoodChangerTest, RecordingTheBoatMoodLeavesItsFogAlone) {
    MoodChanger& mood = MakeLevel();
    Step();
    // The Mordax mood is put on first so that the scene differs from the stored boat mood.
    // Recording while the boat mood shows would change nothing and prove nothing.
    mood.ChangeToMordaxMood();
    // This is a copy, because RecordBoatMood overwrites mood.boat and the old fog values are
    // needed afterwards.
    const MoodChanger::MoodSettings before = mood.boat;
    mood.RecordBoatMood();
    EXPECT_EQ(mood.boat.skyColor, mood.mordax.skyColor);
    EXPECT_EQ(mood.boat.deepSeaColorWaterTint, mood.mordax.deepSeaColorWaterTint);
    EXPECT_EQ(mood.boat.lightColor, mood.mordax.lightColor);
    EXPECT_EQ(mood.boat.fogColor, before.fogColor);
    EXPECT_EQ(mood.boat.fogDensity, before.fogDensity);
}

} // namespace
