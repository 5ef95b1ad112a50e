#pragma once

#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"

#include <vector>

// The root of the waypoints, listing its direct children while it is awake.
class Waypoints : public Component {
public:
    static inline Resettable<std::vector<Handle<SceneObject>>> Points;

    void OnWake() override;
    void OnEnd() override;
};
