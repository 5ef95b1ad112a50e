#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <optional>

// The sound device plays everything this much quieter than full scale, leaving room for several sounds at once; its
// limiter catches the rest.
inline constexpr float speakerHeadroom = 0.7f;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0; // From -1 on the left to 1 on the right.
};

// What the mixer needs of a sound device.
class Speaker {
public:
    using VoiceId = uint64_t;

    virtual ~Speaker() = default;

    // Begins making the clip's samples, if nothing has yet, and returns at once.
    virtual void Prepare(const AudioClip& clip) = 0;
    // Gives nothing while the clip is still being made, or when every voice is taken.
    virtual std::optional<VoiceId> Start(const AudioClip& clip, float fromSeconds, bool loops,
                                         const VoiceSettings& settings) = 0;
    // These two ignore a voice that has ended.
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

// The machine's sound device. Where there is none, this logs a warning and gives null.
std::unique_ptr<Speaker> OpenSpeaker();
