/*
 * Callers queue clips under one mutex, and a worker thread takes them from the front, makes them
 * with the mutex released and appends the outcome to a second list, which TakeMade empties. A clip
 * whose making fails still comes out, with no samples, so that whoever asked learns that the work
 * is over.
 */
#include "platform/audio/ClipMaker.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>

ClipMaker::ClipMaker() : worker([this](const std::stop_token& stopping) { Work(stopping); }) {}

ClipMaker::~ClipMaker() {
    worker.request_stop();
    wake.notify_all();
}

void ClipMaker::Request(const AudioClip& clip, bool isUrgent) {
    {
        const std::scoped_lock lock(mutex);
        const auto known = std::ranges::find(waiting, clip);
        if (known != waiting.end()) {
            if (!isUrgent)
                return;
            // Taken out before it goes back in at the front, so that a clip never waits twice.
            waiting.erase(known);
        }
        if (isUrgent)
            waiting.push_front(clip);
        else
            waiting.push_back(clip);
    }
    wake.notify_one();
}

std::vector<MadeClip> ClipMaker::TakeMade() {
    const std::scoped_lock lock(mutex);
    return std::exchange(made, {});
}

void ClipMaker::Work(const std::stop_token& stopping) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stopping, [this] { return !waiting.empty(); })) {
        const AudioClip clip = waiting.front();
        waiting.pop_front();
        // Making may be slow, and Request and TakeMade need the mutex meanwhile.
        lock.unlock();

        MadeClip result{clip, {}, 1};
        try {
            const AudioSamples samples = clip.Make();
            if (samples.channels == 1 || samples.channels == 2) {
                result.channels = samples.channels;
                result.pcm.resize(samples.values.size());
                std::ranges::transform(samples.values, result.pcm.begin(), [](float value) {
                    // Rounds to the nearest step: 0.5 gives 16383.5 and so 16384, while anything
                    // past full scale stops at 32767 or -32767.
                    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
                });
            }
        } catch (const std::exception& error) {
            LogError("The sound \"{}\" could not be made: {}", clip.Name(), error.what());
        }

        lock.lock();
        made.push_back(std::move(result));
    }
}
