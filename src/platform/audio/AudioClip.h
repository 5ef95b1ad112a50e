#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr int audioSampleRate = 44100;

struct AudioSamples {
    std::vector<float> values; // From -1 to 1. With two channels, left and right take turns.
    int channels = 1;          // Only a sound with one channel can come from a direction.
};

// A sound, and the way to make it. Its samples are made when a speaker first needs them, on another thread, so a game
// that nobody hears never makes any. Copies of a clip share everything, and are equal.
class AudioClip {
public:
    using Maker = std::function<AudioSamples()>;

    AudioClip() = default;
    AudioClip(std::string name, float seconds, Maker make);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string Name() const;
    float Duration() const;
    // Slow, and safe on any thread.
    AudioSamples Make() const;

private:
    struct Recipe;
    std::shared_ptr<const Recipe> recipe;
};
