#pragma once

#include "platform/scene/Time.h"

#include <functional>

// Waits for routines, asked once a frame whether to keep waiting, beginning at the co_await itself.

// Ends at the (frames + 1)th question.
class WaitForFrames {
public:
    explicit WaitForFrames(int frames) : frames(static_cast<float>(frames)) {}

    bool KeepWaiting() { return !HasCompletedFrames(); }
    // Counts as a question too.
    bool HasCompletedFrames() { return static_cast<float>(++framesCompleted) > frames; }

    int framesCompleted = 0;
    float frames;
};

// Ends once the predicate holds, or once the frames' game time adds up to the limit. Only IsTimedOut, which adds the
// frame's time once more, tells the two apart.
class WaitUntilWithTimeout {
public:
    WaitUntilWithTimeout(std::function<bool()> predicate, float timeoutInSecs)
        : timeoutInSecs(timeoutInSecs), predicate(std::move(predicate)) {}

    bool KeepWaiting() {
        if (predicate())
            return false;
        timeElapsed += Time::Delta();
        return timeElapsed < timeoutInSecs;
    }
    bool IsTimedOut() {
        timeElapsed += Time::Delta();
        return timeElapsed >= timeoutInSecs;
    }

    float timeElapsed = 0;
    float timeoutInSecs;
    std::function<bool()> predicate;
};

// The same, ending as soon as the predicate fails.
class WaitWhileWithTimeout {
public:
    WaitWhileWithTimeout(std::function<bool()> predicate, float timeout)
        : timeout(timeout), predicate(std::move(predicate)) {}

    bool KeepWaiting() {
        if (!predicate())
            return false;
        timeElapsed += Time::Delta();
        return timeElapsed < timeout;
    }
    bool IsTimedOut() {
        timeElapsed += Time::Delta();
        return timeElapsed >= timeout;
    }

    float timeElapsed = 0;
    float timeout;
    std::function<bool()> predicate;
};
