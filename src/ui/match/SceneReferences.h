#pragma once

#include "platform/scene/Component.h"

class MoodChanger;

// The match scene's shared objects, reached as GameLogic::sceneRefs.
class SceneReferences : public Component {
public:
    // Missing until the level's mood changer starts.
    Handle<MoodChanger> MoodLight;
};
