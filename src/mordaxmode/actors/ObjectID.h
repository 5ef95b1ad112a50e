#pragma once

#include "platform/scene/SceneObject.h"

#include <string>

// Tells the pooled copies of different templates apart: a copy's id contains its template's.
class ObjectID : public Component {
public:
    std::string id; // Empty takes the object's name.

    const std::string& Id() const { return id; }
    void Init() {
        if (id.empty())
            id = Object().name;
    }

    void OnWake() override { Init(); }
};
