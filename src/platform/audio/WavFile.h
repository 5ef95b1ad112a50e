#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>

// Writes samples as 16-bit PCM at audioSampleRate, which any sound editor reads, so that a made sound can be looked
// at and listened to outside the game. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const AudioSamples& samples);
