#pragma once

#include "core/functional/Option.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

#include <cstdint>

namespace Qeld::Pooling {

// How a pool is built.
struct Config {
    Template templateObject;      // What the copies are made from.
    Handle<SceneObject> parentGO; // Where the copies go; the registry's own holder when missing.
    int32_t startAmount = 0;      // Copies made with the pool.

    // Leaves the parent as it was.
    Config& Set(Template source, int32_t amount) {
        templateObject = std::move(source);
        startAmount = amount;
        return *this;
    }

    Option<Handle<SceneObject>> ParentObject() const { return parentGO; }
};

} // namespace Qeld::Pooling
