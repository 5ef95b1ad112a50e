#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <vector>

// What the run manager needs from a stage scene; each stage scene has exactly one.
class MapReferences : public Component {
public:
    std::vector<Handle<SceneObject>> playerSpawnPoints; // the shark starts at one of these, drawn uniformly
    std::vector<Handle<SceneObject>> oBTrails;          // the tutorial's guiding trails

    const std::vector<Handle<SceneObject>>& PlayerSpawnPoints() const { return playerSpawnPoints; }
    const std::vector<Handle<SceneObject>>& OBTrails() const { return oBTrails; }
};
