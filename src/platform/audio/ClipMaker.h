#pragma once

#include "platform/audio/AudioClip.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

// A clip as a sound device takes it: 16-bit samples, channels taking turns. Empty when the making failed or gave
// nothing that can be played.
struct MadeClip {
    AudioClip clip;
    std::vector<int16_t> pcm;
    int channels = 1;
};

// Makes clips' samples on a thread of its own, one clip at a time, and puts them in the device's form there too, so
// that neither the first screen nor a step waits for them. Clips that are about to play go ahead of those that are
// only prepared.
class ClipMaker {
public:
    ClipMaker();
    // Waits for the clip in hand only; the rest are dropped.
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    // Asking again for a clip that waits moves it to the front when it is urgent.
    void Request(const AudioClip& clip, bool isUrgent);
    // What was made since the last call, in the order it was made.
    std::vector<MadeClip> TakeMade();

private:
    void Work(const std::stop_token& stopping);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<AudioClip> waiting;
    std::vector<MadeClip> made;
    std::jthread worker; // Last, so that it stops before the rest goes.
};
