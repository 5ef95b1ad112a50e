/*
 * Remembers the step in which Back was last answered, so the mark lapses by itself once the step
 * count moves on.
 */
#include "ui/common/BackPress.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <cstdint>

namespace {

struct AnsweredStep {
    int64_t step = -1;
};

} // namespace

bool BackPress::IsAnswered() {
    return Engine::Get<AnsweredStep>().step == Time::StepCount();
}

void BackPress::MarkAnswered() {
    Engine::Get<AnsweredStep>().step = Time::StepCount();
}
