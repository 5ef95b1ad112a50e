/*
 * Queues answers and runs them in the Answers phase, oldest first. Post stamps each with the
 * current step, and Deliver runs those from earlier steps.
 */
#include "platform/scene/Answers.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <deque>

namespace {

struct AnswerQueue {
    struct Posted {
        int64_t step;
        Action answer;
    };

    AnswerQueue() {
        Engine::On(Phase::Answers).Add([this] { Deliver(); });
    }

    void Deliver() {
        // Strictly less: an answer posted in step 7, even by another answer, waits for step 8.
        while (!posted.empty() && posted.front().step < Time::StepCount()) {
            const Action answer = std::move(posted.front().answer);
            // Removed before it runs, so an answer that throws leaves no emptied entry at the
            // front.
            posted.pop_front();
            answer();
        }
    }

    std::deque<Posted> posted;
};

} // namespace

void Answers::Post(Action answer) {
    Engine::Get<AnswerQueue>().posted.push_back({Time::StepCount(), std::move(answer)});
}
