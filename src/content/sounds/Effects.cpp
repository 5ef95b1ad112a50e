/*
 * Holds the recipes of the game's short sound effects and looks them up by Sound. A recipe's
 * function plays tones, noise bursts and vowels onto the track it is given, at times in seconds
 * from the sound's start, and parts that overlap are heard together. The helpers at the top turn a
 * few numbers into those parts, and recipes adjust single fields of the result where they need a
 * slower attack, a filter or vibrato. The random variations come from the SoundNoise passed along.
 * The table is indexed by the enumeration's value, so its order is part of its meaning.
 */
#include "content/sounds/SoundRecipe.h"

#include <array>

// Bright and toy-like: woodblocks, bells, slide whistles and splashes, never anything harsh.

namespace {

using Kind = Biquad::Kind;

// The tone is held for `seconds` and then fades over `release`, so it takes up the sum of both:
// 0.03 with the default release is 0.07. Recipes that must keep their notes apart count on that
// sum.
Tone Blip(Wave wave, float from, float to, float seconds, float gain, float release = 0.04f) {
    return {.wave = wave,
            .from = from,
            .to = to,
            .seconds = seconds,
            .envelope = {0.002f, seconds, 0.8f, release},
            .gain = gain};
}

// A struck bar or bell: quick to sound, long to fade.
Tone Bell(double hertz, float seconds, float gain, float ratio = 3.5f) {
    // The note is held for a hundredth of a second, and `seconds` becomes the release, so nearly
    // all of the sound is its fade. A ratio of 3.5 puts overtones between the pitch's own
    // harmonics, at 2.5 and 4.5 times the pitch, which is what makes it ring like metal; a whole
    // ratio such as 2 sounds purer.
    return {.from = static_cast<float>(hertz),
            .seconds = 0.01f,
            .envelope = {0.002f, 0.01f, 1, seconds},
            .gain = gain,
            .modulatorRatio = ratio,
            .modulatorDepth = 0.4f};
}

// The cutoff moves from `cutoff` to `cutoffTo`: upward the noise brightens, as in a dash, and
// downward it dulls, as in a splash.
Burst Noise(double seconds, float cutoff, float cutoffTo, float gain, Kind kind = Kind::Lowpass,
            float release = 0.15f) {
    return {.seconds = seconds,
            .envelope = {0.004f, static_cast<float>(seconds), 0.6f, release},
            .gain = gain,
            .kind = kind,
            .cutoff = cutoff,
            .cutoffTo = cutoffTo};
}

// Each note is a bell with a quieter triangle under it, which gives the pitch some body and fades
// in half the bell's time. The gap is much shorter than the fade, so the notes pile up into a
// chord: Claim's five start from 0 to 0.24 and each rings for 0.5.
void Arpeggio(Track& track, double at, std::initializer_list<int> notes, double gap, float seconds, float gain,
              SoundNoise& noise) {
    for (int note : notes) {
        Play(track, at, Bell(Hertz(note), seconds, gain), noise);
        Play(track, at, Blip(Wave::Triangle, static_cast<float>(Hertz(note)), 0, 0.05f, gain * 0.6f, seconds / 2),
             noise);
        at += gap;
    }
}

// Scatters `count` short rising chirps, each starting at random within `spread` seconds of `at`. A
// bubble that starts at 300 Hz ends at 660, one at 700 ends at 1540.
void Bubbles(Track& track, double at, int count, double spread, SoundNoise& noise, float gain = 0.3f) {
    for (int i = 0; i < count; ++i) {
        // Drawn once and kept, as both ends of the chirp depend on it.
        const float from = noise.Between(300, 700);
        Play(track, at + noise.Between(0, static_cast<float>(spread)), Blip(Wave::Sine, from, from * 2.2f, 0.05f, gain),
             noise);
    }
}

Vowel Voice(float pitchFrom, float pitchTo, std::array<float, 3> from, std::array<float, 3> to, double seconds) {
    Vowel vowel{.pitchFrom = pitchFrom, .pitchTo = pitchTo, .seconds = seconds};
    // The vowel's formants are passed as a bare pointer, so the copy writes three floats with no
    // check of the room there. The sizes must change together.
    std::ranges::copy(from, vowel.formantsFrom);
    std::ranges::copy(to, vowel.formantsTo);
    return vowel;
}

// The three resonances, in hertz, that make each vowel. A voice that goes from one set to another
// glides between the vowels: from oo to oh the first moves from 330 to 480. The same set at both
// ends holds the vowel while only the pitch moves.
constexpr std::array<float, 3> ee{300, 2300, 3000}, ah{750, 1150, 2500}, oh{480, 850, 2500}, uh{620, 1200, 2550},
    oo{330, 800, 2400};

// Loudness in LUFS for sounds that are heard in the same moments. Clicks are heard most often and stay soft; what the
// match calls out must carry over the music, which sits at -20.
constexpr float click = -17, reward = -14, call = -13, water = -14, knock = -14, voice = -16;

// Each is the notes that make one sound, in the order of the enumeration.
const SoundRecipe effects[] = {
    {"Button", 0.12, click,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Blip(Wave::Sine, 1100, 700, 0.03f, 0.6f), n);
         Play(t, 0, Noise(0.005, 4000, 0, 0.3f, Kind::Bandpass, 0.01f), n);
     }},
    {"Back", 0.22, click,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Blip(Wave::Sine, 900, 800, 0.04f, 0.5f), n);
         // Starts 0.01 before the first blip has faded out, at 0.08, so the two join into one
         // falling gesture.
         Play(t, 0.07, Blip(Wave::Sine, 650, 560, 0.05f, 0.5f), n);
     }},
    {"Toggle", 0.2, click,
     [](Track& t, SoundNoise& n) { Pluck(t, 0, static_cast<float>(Hertz(84)), 0.2, 0.6f, n, 0.4f); }},
    {"Denied", 0.4, click,
     [](Track& t, SoundNoise& n) {
         // Each buzz takes 0.11 + 0.04 = 0.15, which leaves a silence of 0.02 before the second,
         // so two are heard and not one long one.
         for (double at : {0.0, 0.17}) {
             Tone buzz = Blip(Wave::Square, 196, 185, 0.11f, 0.4f);
             // A square wave at 196 Hz has overtones at 588, 980 and up; this dulls those from 980
             // on and takes off the harshness.
             buzz.lowpass = 900;
             Play(t, at, buzz, n);
         }
     }},
    {"WindowOpen", 0.3, click,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Blip(Wave::Sine, 500, 1300, 0.2f, 0.5f), n);
         Play(t, 0, Noise(0.2, 800, 3000, 0.2f, Kind::Bandpass), n);
     }},
    {"WindowClose", 0.3, click,
     [](Track& t, SoundNoise& n) {
         // WindowOpen with both sweeps reversed. Keep the two in step, so that they still sound
         // like a pair.
         Play(t, 0, Blip(Wave::Sine, 1300, 500, 0.2f, 0.5f), n);
         Play(t, 0, Noise(0.2, 3000, 800, 0.2f, Kind::Bandpass), n);
     }},
    {"Banner", 0.7, reward, [](Track& t, SoundNoise& n) { Arpeggio(t, 0, {72, 76, 79, 84}, 0.07, 0.4f, 0.35f, n); }},
    {"ScoreTick", 0.08, click,
     [](Track& t, SoundNoise& n) { Play(t, 0, Blip(Wave::Sine, 1900, 2000, 0.02f, 0.5f), n); }},
    {"Purchase", 0.8, reward,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Noise(0.03, 5000, 0, 0.4f, Kind::Bandpass, 0.02f), n);
         Play(t, 0.05, Bell(Hertz(88), 0.6f, 0.4f, 2.76f), n);
         Play(t, 0.12, Bell(Hertz(91), 0.6f, 0.4f, 2.76f), n);
     }},
    {"Claim", 0.9, reward, [](Track& t, SoundNoise& n) { Arpeggio(t, 0, {72, 76, 79, 84, 88}, 0.06, 0.5f, 0.3f, n); }},
    {"Unlock", 1.0, reward,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Noise(0.02, 2500, 0, 0.6f, Kind::Bandpass, 0.02f), n);
         Play(t, 0.06, Noise(0.02, 1800, 0, 0.6f, Kind::Bandpass, 0.02f), n);
         // The two clicks of the lock have faded by 0.1, so the notes start after a short pause.
         Arpeggio(t, 0.15, {79, 83, 86, 91}, 0.05, 0.5f, 0.3f, n);
     }},
    {"ChestRattle", 0.55, reward,
     [](Track& t, SoundNoise& n) {
         // Each knock rings a little, as a lid on a wooden box does, rather than ticking.
         for (int i = 0; i < 8; ++i) {
             // One random start for both parts of a knock, so that its noise and its ring land
             // together. The jitter of 0.015 is well below the step of 0.06, so the knocks never
             // swap places.
             const double at = i * 0.06 + n.Between(0, 0.015f);
             Play(t, at, Noise(0.02, n.Between(1500, 3000), 0, 0.4f, Kind::Bandpass, 0.05f), n);
             Play(t, at, Blip(Wave::Sine, n.Between(380, 460), 300, 0.02f, 0.3f, 0.04f), n);
         }
     }},
    {"ChestOpen", 1.2, reward,
     [](Track& t, SoundNoise& n) {
         Tone creak = Blip(Wave::Saw, 110, 190, 0.35f, 0.3f);
         creak.lowpass = 700;
         creak.vibratoRate = 30;
         creak.vibratoDepth = 0.6f;
         Play(t, 0, creak, n);
         // Comes in as the creak's hold ends, at 0.35.
         Arpeggio(t, 0.35, {84, 88, 91, 96, 100}, 0.05, 0.5f, 0.25f, n);
     }},

    {"Countdown", 0.3, call, [](Track& t, SoundNoise& n) { Play(t, 0, Blip(Wave::Triangle, 660, 0, 0.15f, 0.6f), n); }},
    {"Go", 0.7, call,
     [](Track& t, SoundNoise& n) {
         // 1320 Hz is twice Countdown's 660, an octave higher, so the start stands out from the
         // counts before it.
         Play(t, 0, Blip(Wave::Triangle, 1320, 0, 0.4f, 0.5f, 0.15f), n);
         Tone edge = Blip(Wave::Square, 1320, 0, 0.4f, 0.15f, 0.15f);
         edge.lowpass = 3000;
         Play(t, 0, edge, n);
     }},
    {"TimeWarning", 0.65, call,
     [](Track& t, SoundNoise& n) {
         // Alternates 880 and 660 Hz, high first. Each note is over after 0.14 of its 0.15 step,
         // which keeps the four apart.
         for (int i = 0; i < 4; ++i)
             Play(t, i * 0.15, Blip(Wave::Triangle, i % 2 ? 660.0f : 880.0f, 0, 0.12f, 0.5f, 0.02f), n);
     }},
    {"TimeUp", 0.9, call,
     [](Track& t, SoundNoise& n) {
         Tone whistle = Blip(Wave::Sine, 2600, 0, 0.6f, 0.5f, 0.1f);
         // A fast vibrato makes the trill of a referee's whistle, and the faint noise below adds
         // the breath.
         whistle.vibratoRate = 28;
         whistle.vibratoDepth = 1.2f;
         Play(t, 0, whistle, n);
         Play(t, 0, Noise(0.6, 3000, 0, 0.08f, Kind::Bandpass), n);
     }},
    {"Win", 1.8, call,
     [](Track& t, SoundNoise& n) {
         Arpeggio(t, 0, {72, 76, 79}, 0.12, 0.3f, 0.3f, n);
         for (int note : {72, 76, 79, 84}) {
             Tone brass = Blip(Wave::Saw, static_cast<float>(Hertz(note)), 0, 0.8f, 0.15f, 0.5f);
             brass.lowpass = 2500;
             // Replaces Blip's attack of 0.002: brass swells into a note, where the default would
             // sound plucked.
             brass.envelope.attack = 0.03f;
             Play(t, 0.4, brass, n);
         }
         Arpeggio(t, 0.4, {84, 88, 91, 96}, 0.04, 1.0f, 0.2f, n);
     }},
    {"Lose", 2.0, call,
     [](Track& t, SoundNoise& n) {
         const int notes[] = {55, 54, 53, 52};
         for (int i = 0; i < 4; ++i) {
             // The first three notes last 0.3 + 0.2 with their fade, longer than the step of 0.35,
             // so each slides into the next. The last is held for 0.8 and is the only one to
             // wobble.
             Tone trombone = Blip(Wave::Saw, static_cast<float>(Hertz(notes[i])), 0, i < 3 ? 0.3f : 0.8f, 0.5f, 0.2f);
             trombone.envelope.attack = 0.04f;
             trombone.lowpass = 1100;
             if (i == 3) {
                 trombone.vibratoRate = 6;
                 trombone.vibratoDepth = 0.5f;
             }
             Play(t, i * 0.35, trombone, n);
         }
     }},
    {"LevelUp", 0.9, call,
     [](Track& t, SoundNoise& n) {
         Arpeggio(t, 0, {67, 71, 74, 79, 83, 86}, 0.05, 0.4f, 0.3f, n);
         // Rises under the whole run of notes, the last of which starts at 0.25.
         Play(t, 0, Blip(Wave::Triangle, 400, 1600, 0.3f, 0.25f), n);
     }},
    {"Crown", 1.2, call,
     [](Track& t, SoundNoise& n) {
         // Random starts within 0.04 spread the four bells like a strum, so each crown sounds a
         // little different.
         for (int note : {84, 88, 91, 96})
             Play(t, n.Between(0, 0.04f), Bell(Hertz(note), 1.0f, 0.3f, 2.0f), n);
     }},
    {"Transformation", 1.3, call,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Noise(1.0, 300, 6000, 0.4f, Kind::Bandpass, 0.25f), n);
         Tone rise = Blip(Wave::Saw, 110, 880, 1.0f, 0.25f, 0.25f);
         rise.lowpass = 400;
         // The filter opens from 400 to 5000 Hz while the pitch climbs three octaves, so the sound
         // grows brighter as well as higher. The bells at 0.9 land just before the climb ends.
         rise.lowpassTo = 5000;
         Play(t, 0, rise, n);
         Arpeggio(t, 0.9, {84, 91}, 0.05, 0.35f, 0.18f, n);
     }},
    {"SpecialReady", 0.6, call, [](Track& t, SoundNoise& n) { Arpeggio(t, 0, {88, 95}, 0.09, 0.45f, 0.35f, n); }},
    {"Respawn", 0.7, call,
     [](Track& t, SoundNoise& n) {
         Tone rise = Blip(Wave::Sine, 300, 900, 0.45f, 0.4f, 0.15f);
         rise.vibratoRate = 12;
         rise.vibratoDepth = 0.8f;
         Play(t, 0, rise, n);
         Bubbles(t, 0.05, 6, 0.4, n);
     }},
    {"Alarm", 1.3, call,
     [](Track& t, SoundNoise& n) {
         // Three rising whoops, each over after 0.35 of its 0.4 step. ThreatAlerts plays the same
         // alarm at every level; only its picture grows harder.
         for (int i = 0; i < 3; ++i) {
             Tone klaxon = Blip(Wave::Square, 440, 554, 0.3f, 0.35f, 0.05f);
             klaxon.lowpass = 1800;
             Play(t, i * 0.4, klaxon, n);
         }
     }},

    {"Bite", 0.35, water,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Noise(0.04, 2500, 600, 0.6f, Kind::Lowpass, 0.06f), n);
         // The low thump follows the snap by a hundredth of a second, close enough to be heard as
         // one bite.
         Play(t, 0.01, Blip(Wave::Sine, 140, 60, 0.1f, 0.7f, 0.08f), n);
     }},
    {"Gulp", 0.45, water,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Voice(220, 120, oo, oh, 0.2), n);
         // The drop begins as the voice ends, at 0.2, and finishes the swallow.
         Play(t, 0.2, Blip(Wave::Sine, 500, 200, 0.08f, 0.5f), n);
     }},
    {"Splash", 0.7, water,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Noise(0.2, 4000, 900, 0.6f, Kind::Lowpass, 0.35f), n);
         Bubbles(t, 0.1, 4, 0.3, n);
     }},
    {"BigSplash", 1.4, water,
     [](Track& t, SoundNoise& n) {
         // A low thud under the noise gives the weight that the plain Splash lacks.
         Play(t, 0, Blip(Wave::Sine, 90, 45, 0.15f, 0.25f, 0.2f), n);
         Play(t, 0, Noise(0.5, 3500, 500, 0.7f, Kind::Lowpass, 0.6f), n);
         Bubbles(t, 0.3, 8, 0.7, n);
     }},
    {"PickUp", 0.18, water, [](Track& t, SoundNoise& n) { Play(t, 0, Blip(Wave::Sine, 420, 1300, 0.06f, 0.6f), n); }},
    {"Coin", 0.4, water,
     [](Track& t, SoundNoise& n) {
         Tone first = Blip(Wave::Square, static_cast<float>(Hertz(83)), 0, 0.06f, 0.3f, 0.02f);
         first.lowpass = 5000;
         Play(t, 0, first, n);
         // Copies the first note for its wave, gain and filter, then changes its pitch and length.
         // The envelope is replaced too, since the copied one was shaped for a note of 0.06.
         Tone second = first;
         second.from = static_cast<float>(Hertz(88));
         second.seconds = 0.2f;
         second.envelope = {0.002f, 0.05f, 0.6f, 0.1f};
         Play(t, 0.07, second, n);
     }},
    {"PowerUp", 0.7, water,
     [](Track& t, SoundNoise& n) {
         for (int i = 0; i < 6; ++i) {
             // Climbs in steps of four, from note 60 to 80. Each note lasts 0.08 with its fade
             // against a step of 0.07, so they just touch.
             Tone step = Blip(Wave::Square, static_cast<float>(Hertz(60 + i * 4)), 0, 0.05f, 0.3f, 0.03f);
             step.lowpass = 2500;
             Play(t, i * 0.07, step, n);
         }
     }},
    {"Wave", 1.8, water,
     [](Track& t, SoundNoise& n) {
         Burst surf = Noise(0.7, 600, 2500, 0.6f, Kind::Lowpass, 0.9f);
         // The swell takes most of the 0.7 that the burst is held, so the wave rolls in where
         // Noise's own attack would make it burst.
         surf.envelope.attack = 0.45f;
         Play(t, 0, surf, n);
     }},
    {"Dash", 0.55, water,
     [](Track& t, SoundNoise& n) { Play(t, 0, Noise(0.3, 500, 3500, 0.6f, Kind::Bandpass, 0.2f), n); }},
    {"Shot", 0.28, knock,
     [](Track& t, SoundNoise& n) {
         Tone pew = Blip(Wave::Square, 1300, 320, 0.11f, 0.35f, 0.05f);
         pew.lowpass = 4000;
         Play(t, 0, pew, n);
         Play(t, 0, Noise(0.01, 6000, 0, 0.3f, Kind::Highpass, 0.02f), n);
     }},
    {"HeavyShot", 0.45, knock,
     [](Track& t, SoundNoise& n) {
         // Shot's shape an octave lower at its start and nearly twice as long, to sound like a
         // bigger gun.
         Tone pew = Blip(Wave::Square, 650, 120, 0.2f, 0.4f, 0.1f);
         pew.lowpass = 2000;
         Play(t, 0, pew, n);
         Play(t, 0, Noise(0.05, 2000, 400, 0.4f, Kind::Lowpass, 0.1f), n);
     }},
    {"Cannon", 1.1, knock,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Blip(Wave::Sine, 110, 38, 0.25f, 0.8f, 0.5f), n);
         Play(t, 0, Noise(0.15, 1800, 200, 0.6f, Kind::Lowpass, 0.6f), n);
     }},
    {"Hit", 0.28, knock,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Noise(0.02, 3000, 800, 0.5f, Kind::Lowpass, 0.05f), n);
         Play(t, 0, Blip(Wave::Sine, 240, 110, 0.07f, 0.6f, 0.08f), n);
     }},
    {"Hurt", 0.45, knock,
     [](Track& t, SoundNoise& n) {
         Tone ow = Blip(Wave::Triangle, 620, 260, 0.25f, 0.5f, 0.1f);
         ow.vibratoRate = 18;
         ow.vibratoDepth = 0.7f;
         Play(t, 0, ow, n);
     }},
    {"Bump", 0.4, knock,
     [](Track& t, SoundNoise& n) {
         Tone boing = Blip(Wave::Sine, 140, 260, 0.25f, 0.7f, 0.1f);
         boing.vibratoRate = 14;
         boing.vibratoDepth = 1.5f;
         Play(t, 0, boing, n);
     }},
    {"Wreck", 1.5, knock,
     [](Track& t, SoundNoise& n) {
         for (int i = 0; i < 5; ++i)
             Play(t, i * 0.07 + n.Between(0, 0.03f), Noise(0.04, n.Between(800, 2500), 300, 0.5f, Kind::Lowpass, 0.1f),
                  n);
         Tone groan = Blip(Wave::Saw, 160, 70, 0.6f, 0.25f, 0.2f);
         groan.lowpass = 600;
         Play(t, 0.2, groan, n);
         Play(t, 0.4, Noise(0.4, 3000, 600, 0.5f, Kind::Lowpass, 0.5f), n);
         // Half the usual gain, so that the bubbles stay behind the breaking and the splash.
         Bubbles(t, 0.7, 6, 0.6, n, 0.15f);
     }},
    {"Collapse", 1.9, knock,
     [](Track& t, SoundNoise& n) {
         // The rumble is held for 1.0, and the last crack starts by 0.89, so all seven fall on top
         // of it.
         Play(t, 0, Noise(1.0, 400, 150, 0.4f, Kind::Lowpass, 0.7f), n);
         for (int i = 0; i < 7; ++i)
             Play(t, i * 0.14 + n.Between(0, 0.05f), Noise(0.05, n.Between(1000, 3000), 0, 0.25f, Kind::Bandpass, 0.1f),
                  n);
     }},
    {"SharkDefeat", 1.8, knock,
     [](Track& t, SoundNoise& n) {
         Tone slide = Blip(Wave::Sine, 1200, 180, 1.1f, 0.5f, 0.3f);
         slide.vibratoRate = 7;
         slide.vibratoDepth = 0.4f;
         Play(t, 0, slide, n);
         // Starts before the slide ends at 1.1. The last bubble can start at 1.7 and is gone by
         // 1.79, so a longer spread needs a longer recipe.
         Bubbles(t, 0.9, 10, 0.8, n);
     }},
    {"Horn", 1.4, knock,
     [](Track& t, SoundNoise& n) {
         // 165 is one and a half times 110, a fifth above it: two pitches at once make a ship's
         // horn rather than a single note.
         for (float hertz : {110.0f, 165.0f}) {
             Tone horn = Blip(Wave::Saw, hertz, 0, 1.0f, 0.35f, 0.3f);
             horn.envelope.attack = 0.08f;
             horn.lowpass = 800;
             Play(t, 0, horn, n);
         }
     }},
    {"YelpEek", 0.45, voice, [](Track& t, SoundNoise& n) { Play(t, 0, Voice(700, 1000, ee, ee, 0.32), n); }},
    {"YelpWhoa", 0.6, voice, [](Track& t, SoundNoise& n) { Play(t, 0, Voice(420, 300, oo, oh, 0.48), n); }},
    {"YelpAah", 0.7, voice, [](Track& t, SoundNoise& n) { Play(t, 0, Voice(560, 380, ah, ah, 0.58), n); }},
    {"YelpUhOh", 0.7, voice,
     [](Track& t, SoundNoise& n) {
         Play(t, 0, Voice(360, 380, uh, uh, 0.16), n);
         // The tenth of a second between the two vowels is the break that makes them two
         // syllables.
         Play(t, 0.26, Voice(330, 260, oh, oo, 0.3), n);
     }},
};

// Counts up to YelpUhOh, which must therefore stay the last effect in the enumeration. The check
// below compares only the number of recipes: two in the wrong order would still compile and play
// each other's sounds.
constexpr auto effectCount = static_cast<size_t>(Sound::YelpUhOh) + 1;
static_assert(std::size(effects) == effectCount, "one recipe for each effect, in the enumeration's order");

} // namespace

// Null for a sound past the last effect, which has no recipe in this table. The pointer leads into
// the static table, so the caller must not free it.
const SoundRecipe* EffectRecipe(Sound sound) {
    const auto index = static_cast<size_t>(sound);
    return index < effectCount ? &effects[index] : nullptr;
}
