#pragma once

#include "core/pools/Pooler.h"
#include "mordaxmode/actors/ObjectID.h"

#include <string>

// A run finds the pooled copies of a template by the template's id: a copy's ObjectID contains it.

// The id that the copies of `source` carry, initialised on its prototype as a pool does. A template without an
// ObjectID is known by its name, as its copies are; an empty template has no id.
std::string PooledIdOf(const Template& source);

// A free copy of the effect from the run's effects pool, or a new one, placed at `position`. Null without an effect
// or before the run's pools are built.
SceneObject* PlacePooledEffect(const Template& effect, const std::string& effectId, Vec3 position);

// A pool of bare objects as the arc spawner asks for them: by their ObjectID, which all the run's pooled copies carry.
struct ObjectsById {
    Pooling::Pooler<SceneObject>& pool;

    template <class Condition>
    ObjectID& GetAvailable(Condition&& condition, const Template& source, bool getInactive) {
        SceneObject& copy = pool.GetAvailable(
            [&condition](SceneObject& candidate) {
                auto* id = candidate.Find<ObjectID>();
                return id && condition(*id);
            },
            source, getInactive);
        return copy.Get<ObjectID>();
    }
};
