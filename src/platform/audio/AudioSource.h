#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/SceneObject.h"

// Plays a clip. It keeps its own time on the real-time clock, so it behaves the same with or without a speaker.
// Disabling it stops it, except that a sound which does not loop is heard to its end; so is one that Play restarts.
class AudioSource final : public Component {
public:
    AudioClip clip;
    std::string channel; // The mixer level that applies to it.
    float volume = 1;    // From 0 to 1.
    float pitch = 1;     // 2 is an octave up, and twice as fast.
    bool loops = false;
    bool playsOnWake = false; // And each time it is enabled again, so that pooled objects sound every time.

    // A positional sound is full within `nearDistance` of the listener, and fades to nothing at `farDistance`.
    bool isPositional = false;
    float nearDistance = 50, farDistance = 220;

    // From the beginning. Does nothing without a clip, or while disabled or inactive.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;
    bool isPlaying = false;
};

// Where positional sounds are heard from: the running listener that was enabled last. With none, they are all near.
class AudioListener final : public Component {
public:
    Vec3 right = Vec3::right; // In the world. It does not turn with the object, since the view may not either.

    void OnEnable() override;
};
