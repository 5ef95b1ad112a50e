#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Template.h"

#include <optional>
#include <string>

class ObjectID;

// The run's pooled copies are told apart by their ObjectID: a copy belongs to a template when its id contains the
// template's.
namespace PoolIds {

// The id that a template's copies carry, initialised on its prototype as the pools do; its name when it has no
// ObjectID, and empty for an empty template.
std::string IdOf(const Template& source);

// Whether a copy carries an id that contains `id`.
bool Carries(const SceneObject& copy, const std::string& id);

// A free copy from the effects pool, or a new one, at `position`, turned to `rotation` when one is given. Null for an
// empty template or while the run has no pools.
SceneObject* PlaceEffect(const Template& effect, const std::string& id, Vec3 position,
                         std::optional<Quat> rotation = std::nullopt);

} // namespace PoolIds
