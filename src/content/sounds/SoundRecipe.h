#pragma once

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"

// How one sound is made: its length, how loud it comes, and the notes that fill it.
struct SoundRecipe {
    const char* name = "";
    double seconds = 0;
    float loudness = -15; // LUFS, as Track::Finish measures it; sounds heard in the same moments share one.
    void (*make)(Track& track, SoundNoise& noise) = nullptr;
};

// Null for a sound of the other kind.
const SoundRecipe* EffectRecipe(Sound sound);
const SoundRecipe* MusicRecipe(Sound sound);

// Shared by effects and music.
namespace Drum {
void Kick(Track& track, double at, float gain, SoundNoise& noise);
void Snare(Track& track, double at, float gain, SoundNoise& noise);
void Hat(Track& track, double at, float gain, SoundNoise& noise, float pan = 0);
void Tom(Track& track, double at, float hertz, float gain, SoundNoise& noise);
} // namespace Drum
