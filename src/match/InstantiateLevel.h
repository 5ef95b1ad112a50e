#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

// Copies a level into the scene when it wakes, 100 below the water and turned at random, and thins the fog.
class InstantiateLevel : public Component {
public:
    Template levelTemplate;

    void OnWake() override;
};
