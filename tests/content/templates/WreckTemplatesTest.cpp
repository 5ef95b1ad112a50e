/*
 * Instantiates the wreck named after the first boat look and checks that, one step later, it is
 * already playing the wreck clip as a positional sound, with no call to start it.
 */
#include "content/templates/WreckTemplates.h"

#include "content/models/BoatModels.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace {

using WreckTemplatesTest = EngineTest;

TEST_F(WreckTemplatesTest, AWreckBreaksUpWithItsSoundWhereItLies) {
    const BoatLook& look = BoatLooks().front();
    SceneObject& wreck = WreckTemplates::Named(std::string(WreckTemplates::folder) + look.name).Instantiate();
    Step();
    const AudioSource& sound = wreck.Get<AudioSource>();
    EXPECT_EQ(sound.clip, ClipOf(Sound::Wreck));
    EXPECT_TRUE(sound.isPositional);
    EXPECT_TRUE(sound.IsPlaying());
}

} // namespace
