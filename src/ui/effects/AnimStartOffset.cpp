#include "ui/effects/AnimStartOffset.h"

#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"

void AnimStartOffset::OnStart() {
    Start(EnableAnimatorLater());
}

Routine AnimStartOffset::EnableAnimatorLater() {
    // The game's own source: animation events drive rules, so the offsets must replay from the seed.
    co_await Seconds(GameRandom().Float(minSec, maxSec));
    if (Animator* animator = Object().Find<Animator>())
        animator->SetEnabled(true);
}
