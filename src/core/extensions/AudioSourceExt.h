#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Random.h"

#include <stdexcept>
#include <vector>

namespace Qeld::AudioSourceExt {

// Sound draws on a source of its own, never on the game's. Throws for no clips at all.
inline const AudioClip& GetRandomClip(const std::vector<AudioClip>& clips, RandomSource& random) {
    if (clips.empty())
        throw std::out_of_range("there is no clip to choose from");
    return clips[static_cast<size_t>(random.Int(0, static_cast<int>(clips.size())))];
}

} // namespace Qeld::AudioSourceExt

namespace AudioSourceExt = Qeld::AudioSourceExt;
