/*
 * Runs the speaker that OpenSpeaker returns on a null output, so that voices and the making of
 * clips can be tested without hearing anything. Clips are made in the background, so a test polls
 * Start until it gives a voice, or waits for the log line that reports a failure. The last test
 * covers the case where no device can be opened.
 */
#include "platform/audio/Speaker.h"

#include "support/LogCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

AudioClip Tone(std::string name) {
    return {std::move(name), 0.2f, [] {
                // A fifth of a second of samples, to match the 0.2 s that the clip declares.
                AudioSamples samples{std::vector<float>(audioSampleRate / 5)};
                for (size_t i = 0; i < samples.values.size(); ++i)
                    samples.values[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
                return samples;
            }};
}

// The sound device's own null output, which mixes everything and plays it nowhere.
std::unique_ptr<Speaker> OpenNullSpeaker() {
    // The final 0 keeps a value already set in the environment. This must come before OpenSpeaker,
    // because the sound library reads the variable when it starts.
    setenv("ALSOFT_DRIVERS", "null", 0);
    return OpenSpeaker();
}

std::optional<Speaker::VoiceId> StartWhenMade(Speaker& speaker, const AudioClip& clip, bool loops = false) {
    // Waits 500 * 10 ms, about 5 s, before giving up with no voice.
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (auto voice = speaker.Start(clip, 0, loops, {}))
            return voice;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(Speaker, MakesClipsInTheBackgroundAndPlaysThem) {
    const auto speaker = OpenNullSpeaker();
    ASSERT_TRUE(speaker);
    const AudioClip clip = Tone("tone");

    // Nothing called Prepare, so this Start must itself set the making going, or the polling below
    // would never get a voice.
    EXPECT_FALSE(speaker->Start(clip, 0, false, {})) << "nothing can be heard before it is made";
    const auto voice = StartWhenMade(*speaker, clip, true);
    ASSERT_TRUE(voice);
    speaker->Adjust(*voice, {0.5f, 2, -1});
    speaker->Stop(*voice);
    speaker->Stop(*voice);
    speaker->Adjust(*voice, {}); // An ended voice is ignored.
}

TEST(Speaker, GivesNoVoiceWhenAllAreTaken) {
    const auto speaker = OpenNullSpeaker();
    ASSERT_TRUE(speaker);
    const AudioClip clip = Tone("tone");
    speaker->Prepare(clip);
    ASSERT_TRUE(StartWhenMade(*speaker, clip, true));
    // Counts the voice just started. Loops do not end by themselves, so each keeps its place, and
    // as the clip is ready, a refusal means that the voices have run out. The bound of 1000 keeps
    // the loop finite.
    int started = 1;
    while (speaker->Start(clip, 0, true, {}) && started < 1000)
        ++started;
    EXPECT_EQ(started, 32);
}

TEST(Speaker, AClipThatCannotBeMadeIsNeverHeard) {
    LogCheck log;
    const auto speaker = OpenNullSpeaker();
    ASSERT_TRUE(speaker);
    const AudioClip broken("broken", 1, []() -> AudioSamples { throw std::runtime_error("no recipe"); });
    const std::string_view failure = "The sound \"broken\" could not be made: no recipe";
    speaker->Prepare(broken);
    // Once the failure is logged the making is over, so the refusal below cannot come from a clip
    // still in progress.
    for (int attempt = 0; attempt < 500 && !log.Logged(failure); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(log.Logged(failure));
    EXPECT_FALSE(speaker->Start(broken, 0, false, {}));
}

TEST(SpeakerDeathTest, WithoutASoundDeviceTheGameIsToldSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // A fresh process, so that the sound library starts anew.
    // The block runs in a child process, so neither the changed environment nor the exit touches
    // the other tests. Exit code 0 reports a null speaker, and the message is looked for in the
    // child's stderr.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none-at-all", 1);
            std::exit(OpenSpeaker() == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "No sound device was found, so the game plays in silence");
}

} // namespace
