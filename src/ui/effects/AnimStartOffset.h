#pragma once

#include "platform/scene/Component.h"

// Starts the animator on its object after a random while, so that copies of one looping animation run out of step.
// The animator is left disabled in the recipe.
class AnimStartOffset : public Component {
public:
    float minSec = 0, maxSec = 0; // Game time, both ends included.

    void OnStart() override;

private:
    Routine EnableAnimatorLater();
};
