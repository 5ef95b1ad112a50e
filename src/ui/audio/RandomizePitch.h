#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"

// Plays a sound effect at a random pitch, and perhaps a random one of several clips, so repeats do not sound alike.
class RandomizePitch : public Component {
public:
    Handle<AudioSource> sfx;
    float minPitch = 0.9f, maxPitch = 1.1f; // Both may come up.
    bool playOnAwake = false;
    bool isMultipleSounds = false;
    std::vector<AudioClip> sounds;

    void OnWake() override;
    // Nothing without a source.
    void PlaySound();

private:
    RandomSource random{Id().serial}; // Sound's own, so that the game's draws stay as they were.
};

// Plays its source once at a random pitch when it starts.
class RandomPitch : public Component {
public:
    Handle<AudioSource> goAudio;
    float minPitch = 0.9f, maxPitch = 1.1f;

    void OnStart() override;

private:
    RandomSource random{Id().serial};
};
