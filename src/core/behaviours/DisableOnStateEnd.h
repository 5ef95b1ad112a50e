#pragma once

#include "platform/animation/AnimatorGraph.h"

// Put on an animator state: hides the animator's object once the state is past 80 %, not at its very end.
class DisableOnStateEnd final : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, float normalizedTime) const override;
};
