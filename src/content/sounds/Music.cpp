/*
 * Writes the four background loops as code: each loop function lays its drums, bass and upper
 * parts onto one Track bar by bar, and MusicRecipe hands out the table entry that points to the
 * function. MakeClip builds a Track of the recipe's length, runs the function on it and then calls
 * Track::Finish. Notes are placed by their start times and simply added up, so parts may be
 * written in whichever order reads best. Hats, snares and strums all draw from one SoundNoise,
 * though, so moving or adding such a call changes the exact samples of those after it.
 */
#include "content/sounds/SoundRecipe.h"

#include <array>

// Every loop is a whole number of bars on a track that wraps, so notes that ring over the end come in again at its
// start and the seam cannot be heard. ApproachMusic shares BoatMusic's tempo, key and length, to be faded in over it.

namespace Drum {

// The pitch drops from 150 to 45 Hz over the 0.12 seconds held, then stays at 45 through the
// release, because Glide clamps its progress. The fast drop makes it a thump instead of a note.
void Kick(Track& track, double at, float gain, SoundNoise& noise) {
    Play(track, at,
         Tone{.from = 150, .to = 45, .seconds = 0.12f, .envelope = {0.001f, 0.12f, 0.6f, 0.08f}, .gain = gain}, noise);
}

// Two layers start together: band-passed noise for the rattle, and a short falling triangle at 60%
// of the gain for the body of the drum.
void Snare(Track& track, double at, float gain, SoundNoise& noise) {
    Play(track, at,
         Burst{.seconds = 0.05,
               .envelope = {0.001f, 0.05f, 0.4f, 0.1f},
               .gain = gain,
               .kind = Biquad::Kind::Bandpass,
               .cutoff = 1900,
               .resonance = 0.8f},
         noise);
    Play(track, at,
         Tone{.wave = Wave::Triangle,
              .from = 220,
              .to = 160,
              .seconds = 0.04f,
              .envelope = {0.001f, 0.04f, 0.5f, 0.04f},
              .gain = gain * 0.6f},
         noise);
}

void Hat(Track& track, double at, float gain, SoundNoise& noise, float pan) {
    Play(track, at,
         Burst{.seconds = 0.01,
               .envelope = {0.001f, 0.01f, 0.5f, 0.03f},
               .gain = gain,
               .kind = Biquad::Kind::Highpass,
               .cutoff = 7000,
               .pan = pan},
         noise);
}

// The pitch sinks to 70% of where it began, so a tom at 80 Hz ends at 56.
void Tom(Track& track, double at, float hertz, float gain, SoundNoise& noise) {
    Play(track, at,
         Tone{.from = hertz, .to = hertz * 0.7f, .seconds = 0.2f, .envelope = {0.002f, 0.2f, 0.5f, 0.2f}, .gain = gain},
         noise);
}

} // namespace Drum

namespace {

// Eighth notes, eight to a bar.
struct Groove {
    double bpm;
    // A beat lasts 60 / bpm seconds and an eighth note half of that: at 100 bpm a step is 0.3
    // seconds and a bar 2.4.
    double Step() const { return 30 / bpm; }
    double Bar() const { return Step() * 8; }
};

// Boats and Approach both read the boats groove, so a change of tempo here keeps the two loops in
// step.
constexpr Groove lobby{100}, boats{128}, mordax{112};
// Sets the length of the chord and root tables too. The melody strings must be kept to it by hand:
// 8 bars of 8 steps are 64 tokens, and further ones would wrap round onto the start.
constexpr int bars = 8;

// Held for only 0.01 seconds, so nearly all that is heard is the 0.45 second release. That is why
// Lobby ignores the held length that Sequence passes, and a "-" in its melody sounds the same as a
// rest.
Tone Marimba(int note, float gain) {
    return {.from = static_cast<float>(Hertz(note)),
            .seconds = 0.01f,
            .envelope = {0.002f, 0.01f, 1, 0.45f},
            .gain = gain,
            .modulatorRatio = 4,
            .modulatorDepth = 0.15f,
            .pan = 0.35f};
}

// The modulator runs at 2.3 times the note, which is no whole multiple, so the overtones fall out
// of tune with it and ring like metal.
Tone SteelDrum(int note, float gain) {
    return {.from = static_cast<float>(Hertz(note)),
            .seconds = 0.02f,
            .envelope = {0.003f, 0.02f, 1, 0.5f},
            .gain = gain,
            .modulatorRatio = 2.3f,
            .modulatorDepth = 0.3f,
            .pan = 0.3f};
}

// Sounds for 80% of the time given, so that repeated notes stay apart. Callers that want another
// colour change the returned Tone before they play it.
Tone Bass(int note, double seconds, float gain, Wave wave = Wave::Triangle) {
    return {.wave = wave,
            .from = static_cast<float>(Hertz(note)),
            .seconds = static_cast<float>(seconds * 0.8),
            .envelope = {0.005f, 0.1f, 0.7f, 0.06f},
            .gain = gain,
            .lowpass = 900};
}

// Plays the notes in the order listed, each 12 ms after the last, like a thumb drawn across
// strings: the fourth of four comes 36 ms after the first.
void Strum(Track& track, double at, std::initializer_list<int> chord, float gain, SoundNoise& noise) {
    double offset = 0;
    for (int note : chord) {
        Pluck(track, at + offset, static_cast<float>(Hertz(note)), 0.9, gain, noise, 0.4f, -0.3f);
        offset += 0.012;
    }
}

void Lobby(Track& t, SoundNoise& n) {
    const double step = lobby.Step();
    // C, Am, F, G, C, Am, Dm, G: a ukulele strumming in the sun.
    const std::array<std::initializer_list<int>, bars> chords = {{{60, 64, 67, 72},
                                                                  {57, 60, 64, 69},
                                                                  {53, 57, 60, 65},
                                                                  {55, 59, 62, 67},
                                                                  {60, 64, 67, 72},
                                                                  {57, 60, 64, 69},
                                                                  {50, 57, 62, 65},
                                                                  {55, 59, 62, 67}}};
    const int roots[bars] = {36, 33, 41, 43, 36, 33, 38, 43};
    for (int bar = 0; bar < bars; ++bar) {
        const double at = bar * lobby.Bar();
        for (int hit : {0, 2, 3, 5, 6})
            Strum(t, at + hit * step, chords[static_cast<size_t>(bar)], hit == 0 ? 0.22f : 0.15f, n);
        // Root, fifth and octave: over the C chord these are 36, 43 and 48.
        Play(t, at, Bass(roots[bar], step * 3, 0.5f), n);
        Play(t, at + 4 * step, Bass(roots[bar] + 7, step * 2, 0.4f), n);
        Play(t, at + 6 * step, Bass(roots[bar] + 12, step * 2, 0.35f), n);
        for (int i = 0; i < 8; ++i)
            Drum::Hat(t, at + i * step, i % 2 ? 0.05f : 0.09f, n, 0.5f);
    }
    Sequence("E5 - G5 . A5 G5 E5 . D5 - C5 . D5 E5 - . "
             "F5 - A5 . C6 A5 F5 . G5 - - . B5 A5 G5 . "
             "E5 - G5 . A5 G5 E5 . C6 - A5 . G5 E5 - . "
             "D5 - F5 . A5 - F5 . G5 - B4 . C5 - - .",
             0, step, [&](double start, int note, double) { Play(t, start, Marimba(note, 0.3f), n); });
}

void Boats(Track& t, SoundNoise& n) {
    const double step = boats.Step();
    // F, Bb, C, F, Dm, Bb, C, C: a bouncy harbour dance.
    const int roots[bars] = {41, 46, 48, 41, 38, 46, 48, 48};
    for (int bar = 0; bar < bars; ++bar) {
        const double at = bar * boats.Bar();
        // Jumps up an octave on steps 3 and 7, just before the next beat, and leans on the even
        // steps.
        for (int i = 0; i < 8; ++i)
            Play(t, at + i * step, Bass(roots[bar] + (i % 4 == 3 ? 12 : 0), step, i % 2 ? 0.3f : 0.45f), n);
        for (int beat = 0; beat < 4; ++beat) {
            Drum::Kick(t, at + beat * 2 * step, 0.55f, n);
            if (beat % 2 == 1)
                Drum::Snare(t, at + beat * 2 * step, 0.35f, n);
            Drum::Hat(t, at + (beat * 2 + 1) * step, 0.1f, n, -0.4f);
        }
    }
    Sequence("C6 . A5 C6 . A5 F5 . D6 . Bb5 D6 . Bb5 F5 . E6 . C6 E6 . G5 C6 . A5 - - . F5 G5 A5 . "
             "D6 . A5 D6 . F5 A5 . D6 . Bb5 F6 . D6 Bb5 . C6 . G5 C6 . E6 D6 . C6 - - . G5 - - .",
             0, step, [&](double start, int note, double) { Play(t, start, SteelDrum(note, 0.28f), n); });
}

void Approach(Track& t, SoundNoise& n) {
    const double step = boats.Step();
    // Low pulses on the minor chord that BoatMusic passes through, and a rising tremolo: something big is coming.
    const int roots[bars] = {38, 38, 36, 36, 38, 38, 34, 36};
    for (int bar = 0; bar < bars; ++bar) {
        const double at = bar * boats.Bar();
        for (int i = 0; i < 8; ++i) {
            Tone pulse = Bass(roots[bar], step, i % 4 == 0 ? 0.5f : 0.3f, Wave::Saw);
            // Darker than the 900 Hz that Bass sets, since a saw has far more overtones than a
            // triangle.
            pulse.lowpass = 500;
            Play(t, at + i * step, pulse, n);
        }
        Drum::Tom(t, at, 80, 0.5f, n);
        // Two rising hits on the last two steps lead into the next bar's downbeat.
        Drum::Tom(t, at + 6 * step, 95, 0.3f, n);
        Drum::Tom(t, at + 7 * step, 110, 0.3f, n);
    }
    // Each half lasts four bars, 7.5 seconds: 7.2 held and 0.3 of release, so the first pair fades
    // out just as the second enters a whole tone higher.
    for (int half = 0; half < 2; ++half) {
        for (int note : {62, 69}) {
            Tone strings{.wave = Wave::Saw,
                         .from = static_cast<float>(Hertz(note + half * 2)),
                         .seconds = static_cast<float>(boats.Bar() * 4 - 0.3),
                         .envelope = {1.2f, 0.5f, 0.8f, 0.3f},
                         .gain = 0.12f,
                         .vibratoRate = 7,
                         .vibratoDepth = 0.15f,
                         .lowpass = 1400,
                         .pan = note == 62 ? -0.5f : 0.5f};
            Play(t, half * 4 * boats.Bar(), strings, n);
        }
    }
}

void Mordax(Track& t, SoundNoise& n) {
    const double step = mordax.Step();
    // A minor with a tuba that lumbers and brass that snaps: big teeth, but a wink.
    const int roots[bars] = {33, 33, 29, 31, 33, 33, 28, 28};
    for (int bar = 0; bar < bars; ++bar) {
        const double at = bar * mordax.Bar();
        Tone tuba = Bass(roots[bar], step, 0.55f, Wave::Saw);
        tuba.lowpass = 450;
        for (int hit : {0, 3, 4, 6})
            Play(t, at + hit * step, tuba, n);
        for (int beat = 0; beat < 4; ++beat) {
            Drum::Kick(t, at + beat * 2 * step, beat % 2 ? 0.4f : 0.6f, n);
            if (beat % 2 == 1)
                Drum::Snare(t, at + beat * 2 * step, 0.4f, n);
            Drum::Hat(t, at + (beat * 2 + 1) * step, 0.08f, n, -0.4f);
        }
        // A minor triad two octaves above the bass root: 33 gives 57, 60 and 64. The pan below
        // places root left, third centre and fifth right.
        for (int note : {roots[bar] + 24, roots[bar] + 27, roots[bar] + 31}) {
            Tone stab = Bass(note, step * 0.6, 0.12f, Wave::Saw);
            stab.lowpass = 2200;
            stab.envelope.attack = 0.01f;
            stab.pan = note == roots[bar] + 27 ? 0 : note == roots[bar] + 24 ? -0.35f : 0.35f;
            Play(t, at + 2 * step, stab, n);
            Play(t, at + 7 * step, stab, n);
        }
    }
    Sequence("A4 . . C5 B4 . A4 . . . E5 . . . . . F5 . E5 . D5 . C5 . B4 - - . . . . . "
             "A4 . . C5 B4 . A4 . . . E5 . . . . . F5 . E5 . D5 . B4 . G#4 - - . . . . .",
             0, step, [&](double start, int note, double held) {
                 // Unlike the struck leads, this one sustains, so the held length counts: a note
                 // with two dashes lasts three steps, of which 90% is held.
                 Tone whistle{.wave = Wave::Triangle,
                              .from = static_cast<float>(Hertz(note)),
                              .seconds = static_cast<float>(held * 0.9),
                              .envelope = {0.01f, 0.1f, 0.7f, 0.1f},
                              .gain = 0.2f,
                              .vibratoRate = 5,
                              .vibratoDepth = 0.2f,
                              .pan = 0.25f};
                 Play(t, start, whistle, n);
             });
}

// The gains above therefore only balance the parts within a loop; Track::Finish sets the level of
// the whole mix.
constexpr float loudness = -20; // LUFS, so that the loops can follow each other and the effects carry over them.

// Must stay in the order of the Sound enum from LobbyMusic on, because MusicRecipe finds an entry
// by its distance from there.
const SoundRecipe music[] = {
    {"LobbyMusic", lobby.Bar() * bars, loudness, Lobby},
    {"BoatMusic", boats.Bar() * bars, loudness, Boats},
    {"MordaxMusic", mordax.Bar() * bars, loudness, Mordax},
    {"ApproachMusic", boats.Bar() * bars, loudness, Approach},
};
// Checks the number of entries, not their order.
static_assert(std::size(music) ==
              static_cast<size_t>(Sound::ApproachMusic) - static_cast<size_t>(Sound::LobbyMusic) + 1);

} // namespace

// Null tells IsMusic that the sound is an effect. Otherwise the pointer leads into a static table,
// so MakeClip's generator can keep a reference to the recipe.
const SoundRecipe* MusicRecipe(Sound sound) {
    if (sound < Sound::LobbyMusic || sound > Sound::ApproachMusic)
        return nullptr;
    return &music[static_cast<size_t>(sound) - static_cast<size_t>(Sound::LobbyMusic)];
}
