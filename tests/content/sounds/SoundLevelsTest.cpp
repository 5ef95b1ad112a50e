#include "content/sounds/Sounds.h"

#include "platform/audio/AudioMeasures.h"
#include "platform/audio/Speaker.h"
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

namespace {

bool IsMusic(Sound sound) {
    return sound >= Sound::LobbyMusic;
}

// Sounds that are heard in the same moments, which should come about as loud as each other.
struct Family {
    const char* name;
    std::vector<Sound> sounds;
};

// Effects are short, so their blocks are too; a music loop is measured as any music is.
double LoudnessOf(Sound sound, const AudioSamples& samples) {
    return IsMusic(sound) ? LoudnessOf(samples, true) : LoudnessOf(samples, false, 0.1);
}

const std::vector<Family>& Families() {
    using enum Sound;
    static const std::vector<Family> families = {
        {"screen clicks", {Button, Back, Toggle, Denied, WindowOpen, WindowClose, ScoreTick}},
        {"rewards", {Banner, Purchase, Claim, Unlock, ChestRattle, ChestOpen}},
        {"calls of the match",
         {Countdown, Go, TimeWarning, TimeUp, Win, Lose, LevelUp, Crown, Transformation, SpecialReady, Respawn, Alarm}},
        {"on the water", {Bite, Gulp, Splash, BigSplash, PickUp, Coin, PowerUp, Wave, Dash}},
        {"shots and knocks", {Shot, HeavyShot, Cannon, Hit, Hurt, Bump, Wreck, Collapse, SharkDefeat, Horn}},
        {"swimmers", {YelpEek, YelpWhoa, YelpAah, YelpUhOh}},
        {"music", {LobbyMusic, BoatMusic, MordaxMusic, ApproachMusic}},
    };
    return families;
}

// Loudness in a family may spread this far from its quietest to its loudest.
constexpr double effectSpread = 4, musicSpread = 2;
// No sound may come nearer full scale than this, between samples too, before the device's headroom.
constexpr double ceilingDecibels = -1;

TEST(SoundLevels, EveryFamilyIsEvenlyLoud) {
    for (const Family& family : Families()) {
        double quietest = 0, loudest = -100;
        std::string figures;
        for (Sound sound : family.sounds) {
            const double loudness = LoudnessOf(sound, ClipOf(sound).Make());
            quietest = std::min(quietest, loudness);
            loudest = std::max(loudest, loudness);
            figures += fmt::format(" {} {:.1f}", ClipOf(sound).Name(), loudness);
        }
        const bool isMusic = IsMusic(family.sounds.front());
        EXPECT_LE(loudest - quietest, isMusic ? musicSpread : effectSpread) << family.name << ":" << figures;
    }
}

TEST(SoundLevels, NothingReachesFullScaleEvenBetweenSamples) {
    std::vector<Sound> measured;
    for (const Family& family : Families()) {
        for (Sound sound : family.sounds) {
            measured.push_back(sound);
            const double peak = TruePeakDecibels(ClipOf(sound).Make(), IsMusic(sound));
            EXPECT_LT(peak, ceilingDecibels) << ClipOf(sound).Name();
            EXPECT_LT(peak + DecibelsOf(speakerHeadroom), ceilingDecibels - 2) << ClipOf(sound).Name();
        }
    }
    std::ranges::sort(measured);
    EXPECT_TRUE(std::ranges::adjacent_find(measured) == measured.end()) << "a sound is in two families";
    EXPECT_EQ(measured.back(), Sound::ApproachMusic);
    EXPECT_EQ(measured.size(), static_cast<size_t>(Sound::ApproachMusic) + 1) << "every sound has a family";
}

// The largest jumps in level and colour across the music's own half-bar lines, which a seam may match: a loop that
// always moves on sharply may do so at its seam too.
JoinMeasure WorstHalfBarLine(const AudioSamples& samples) {
    constexpr int lines = 16; // Every loop is eight bars.
    const auto frames = static_cast<int64_t>(samples.values.size()) / samples.channels;
    JoinMeasure worst;
    for (int line = 1; line < lines; ++line) {
        const JoinMeasure inside = MeasureJoin(samples, frames * line / lines);
        worst.levelJump = std::max(worst.levelJump, inside.levelJump);
        worst.spectrumJump = std::max(worst.spectrumJump, inside.spectrumJump);
    }
    return worst;
}

TEST(SoundLevels, MusicGoesRoundWithoutASeam) {
    for (Sound sound : Families().back().sounds) {
        const AudioSamples samples = ClipOf(sound).Make();
        const JoinMeasure seam = MeasureJoin(samples, 0);
        EXPECT_LE(seam.valueStep, seam.nearbyValueStep) << ClipOf(sound).Name() << " clicks";
        EXPECT_LE(seam.slopeStep, seam.nearbySlopeStep) << ClipOf(sound).Name() << " bends";
        const JoinMeasure inside = WorstHalfBarLine(samples);
        EXPECT_LE(seam.levelJump, inside.levelJump + 1) << ClipOf(sound).Name() << " jumps in level";
        EXPECT_LE(seam.spectrumJump, inside.spectrumJump + 1) << ClipOf(sound).Name() << " changes its colour";
    }
}

// With MORDAX_SOUND_FOLDER set, writes every sound there as a WAV file, with a table of its figures.
TEST(SoundLevels, RendersEverySoundToAFolderWhenAsked) {
    const char* folder = std::getenv("MORDAX_SOUND_FOLDER");
    if (!folder || !*folder)
        GTEST_SKIP() << "MORDAX_SOUND_FOLDER is not set";
    std::filesystem::create_directories(folder);
    std::ofstream table(std::filesystem::path(folder) / "figures.txt");
    table << "sound\tseconds\tmaking ms\ttrue peak dBTP\tloudness LUFS\tseam step\tnearby step\tseam level dB\t"
             "seam spectrum dB\tworst half-bar level dB\tworst half-bar spectrum dB\n";
    double makingSeconds = 0;
    for (const Family& family : Families()) {
        for (Sound sound : family.sounds) {
            const AudioClip& clip = ClipOf(sound);
            const auto start = std::chrono::steady_clock::now();
            const AudioSamples samples = clip.Make();
            const std::chrono::duration<double> making = std::chrono::steady_clock::now() - start;
            makingSeconds += making.count();
            WriteWav(std::filesystem::path(folder) / (clip.Name() + ".wav"), samples);
            const JoinMeasure seam = IsMusic(sound) ? MeasureJoin(samples, 0) : JoinMeasure{};
            const JoinMeasure inside = IsMusic(sound) ? WorstHalfBarLine(samples) : JoinMeasure{};
            table << fmt::format("{}\t{:.2f}\t{:.0f}\t{:.1f}\t{:.1f}\t{:.4f}\t{:.4f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\n",
                                 clip.Name(), clip.Duration(), making.count() * 1000,
                                 TruePeakDecibels(samples, IsMusic(sound)), LoudnessOf(sound, samples), seam.valueStep,
                                 seam.nearbyValueStep, seam.levelJump, seam.spectrumJump, inside.levelJump,
                                 inside.spectrumJump);
        }
    }
    table << fmt::format("all\t\t{:.0f}\n", makingSeconds * 1000);
    EXPECT_TRUE(table.good());
}

} // namespace
