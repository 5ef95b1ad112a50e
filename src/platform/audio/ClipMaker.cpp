#include "platform/audio/ClipMaker.h"

#include "platform/base/Log.h"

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
            waiting.erase(known);
        }
        if (isUrgent)
            waiting.push_front(clip);
        else
            waiting.push_back(clip);
    }
    wake.notify_one();
}

std::vector<std::pair<AudioClip, AudioSamples>> ClipMaker::TakeMade() {
    const std::scoped_lock lock(mutex);
    return std::exchange(made, {});
}

void ClipMaker::Work(const std::stop_token& stopping) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stopping, [this] { return !waiting.empty(); })) {
        const AudioClip clip = waiting.front();
        waiting.pop_front();
        lock.unlock();

        AudioSamples samples;
        try {
            samples = clip.Make();
        } catch (const std::exception& error) {
            LogError("The sound \"{}\" could not be made: {}", clip.Name(), error.what());
        }

        lock.lock();
        made.emplace_back(clip, std::move(samples));
    }
}
