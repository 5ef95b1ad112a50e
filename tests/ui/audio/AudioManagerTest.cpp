/*
 * Sets volumes through the manager and reads the result back in two places, the mixer's level and
 * the stored preference, because they can differ: muting, for one, reaches the mixer but not the
 * store. Further tests cover a start with nothing stored and the return of the levels after a
 * pause. The last one checks a separate component that varies the pitch and the clip of a sound.
 */
#include "ui/audio/AudioManager.h"

#include "core/settings/Prefs.h"
#include "platform/audio/AudioMixer.h"
#include "support/EngineTest.h"
#include "ui/audio/RandomizePitch.h"

#include <limits>

namespace Prefs = Qeld::IO::Prefs;

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        manager = &Spawn("Services", [](SceneObject& root) { root.Add<AudioManager>(); }).Get<AudioManager>();
    }

    static float Level(std::string_view channel) { return Engine::Get<AudioMixer>().Level(channel); }

    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, SlidersAtTheFloorSilenceAndOthersStoreWholeDecibels) {
    struct Case {
        float slider;
        float heard;
        int stored;
    };
    // A stored level far beyond the slider, as a damaged store may hold, is heard at the top and stored as it stands.
    const Case huge{3e9f, 0, std::numeric_limits<int>::max()};
    // A slider at -30 or below drops to -80 in both places, while -29.5 is heard as it is and
    // loses its fraction towards zero in the store, giving -29.
    for (const Case& c : {Case{-30, -80, -80}, Case{-29.5f, -29.5f, -29}, Case{-45, -80, -80}, Case{0, 0, 0}, huge}) {
        manager->SetMusicVolume(c.slider);
        manager->SetGameEffectsVolume(c.slider);
        EXPECT_EQ(Level("musicVol"), c.heard) << c.slider;
        EXPECT_EQ(Level("matchMusicVol"), c.heard) << c.slider;
        EXPECT_EQ(Level("gameEffectsVol"), c.heard) << c.slider;
        // The fallback 99 matches no case, so a key that was never written fails here.
        EXPECT_EQ(Prefs::GetInt("musicVol", 99), c.stored) << c.slider;
        EXPECT_EQ(Prefs::GetInt("gameEffectsVol", 99), c.stored) << c.slider;
    }
    EXPECT_TRUE(Logged("GAME EFFECTS VOL = -29.5"));
}

TEST_F(AudioManagerTest, InitWithNothingStoredOpensEveryChannel) {
    // This level starts away from 0, so that the 0 expected below can come only from Init.
    Engine::Get<AudioMixer>().SetLevel("matchMusicVol", -50);
    manager->Init();
    for (std::string_view channel : {"musicVol", "matchMusicVol", "gameEffectsVol"})
        EXPECT_EQ(Level(channel), 0) << channel;
    EXPECT_TRUE(Logged("INIT CALLED"));
}

TEST_F(AudioManagerTest, MutingLeavesTheStoredLevelsAndAResumeBringsThemBack) {
    SceneObject& page = Spawn("Settings", [](SceneObject& root) {
        root.AddChild("Music").AddWith<Slider>([](Slider& slider) { slider.minValue = -30, slider.maxValue = 0; });
    });
    manager->music = page.FindChild("Music")->Get<Slider>();
    manager->SetMusicVolume(-12);
    manager->SetGameEffectsVolume(-20);

    manager->MuteEverything();
    for (std::string_view channel : {"musicVol", "matchMusicVol", "gameEffectsVol"})
        EXPECT_EQ(Level(channel), AudioMixer::silence) << channel;
    EXPECT_EQ(Prefs::GetInt("musicVol"), -12);

    Engine::NotifyPause(true);
    EXPECT_EQ(Level("musicVol"), AudioMixer::silence); // A pause alone changes nothing.
    // The resume is what restores: both music channels take the one music level of -12, the
    // effects get -20, and the slider follows the music.
    Engine::NotifyPause(false);
    EXPECT_EQ(Level("musicVol"), -12);
    EXPECT_EQ(Level("matchMusicVol"), -12);
    EXPECT_EQ(Level("gameEffectsVol"), -20);
    EXPECT_EQ(manager->music->Value(), -12);
}

TEST_F(AudioManagerTest, RandomizedPitchStaysWithinItsLimitsAndPicksAmongTheClips) {
    std::vector<AudioClip> clips;
    for (int i = 0; i < 3; ++i)
        clips.emplace_back(fmt::format("shot{}", i), 0.1f, [] { return AudioSamples{std::vector<float>(441)}; });
    // The source is added first so that it can be handed to the pitch component, and playOnAwake
    // has to be set in the recipe, before the object wakes.
    SceneObject& object = Spawn("Gun", [&](SceneObject& root) {
        AudioSource& source = root.Add<AudioSource>();
        root.AddWith<RandomizePitch>([&](RandomizePitch& pitch) {
            pitch.sfx = source;
            pitch.minPitch = 0.8f, pitch.maxPitch = 1.2f;
            pitch.isMultipleSounds = true;
            pitch.sounds = clips;
            pitch.playOnAwake = true;
        });
    });
    auto& source = object.Get<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    // Pitch and clip are random, so one call would prove little. Both limits count as allowed
    // values.
    for (int i = 0; i < 50; ++i) {
        object.Get<RandomizePitch>().PlaySound();
        EXPECT_GE(source.pitch, 0.8f);
        EXPECT_LE(source.pitch, 1.2f);
        EXPECT_NE(std::ranges::find(clips, source.clip), clips.end());
    }

    RandomizePitch& silent =
        Spawn("Empty", [](SceneObject& root) { root.Add<RandomizePitch>(); }).Get<RandomizePitch>();
    silent.PlaySound(); // No source: nothing happens.
}
