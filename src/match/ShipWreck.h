#pragma once

#include "platform/scene/Component.h"

class SceneObject;

// The wreck that a knocked-out boat leaves, with one model for each boat stage.
class ShipWreck : public Component {
public:
    Handle<SceneObject> baseBoat, secondBoat, thirdBoat;
};
