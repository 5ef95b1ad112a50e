#pragma once

#include "platform/scene/Template.h"

#include <string>

// A run finds the pooled copies of a template by the template's id: a copy's ObjectID contains it.

// The id that the copies of `source` carry, initialised on its prototype as a pool does. A template without an
// ObjectID is known by its name, as its copies are; an empty template has no id.
std::string PooledIdOf(const Template& source);

// A free copy of the effect from the run's effects pool, or a new one, placed at `position`. Null without an effect
// or before the run's pools are built.
SceneObject* PlacePooledEffect(const Template& effect, const std::string& effectId, Vec3 position);
