#pragma once

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Template.h"

#include <string>
#include <string_view>

// The pickups that the stages place, from data/stage_layouts.json. Each has its solid body, a hurt box on its root
// that is larger than the body, and a hitbox on a child tagged "HitBox" that lies inside the hurt box.
namespace StagePickups {

inline constexpr std::string_view folder = "run/pickups/";

// The boats that stand in the stages and come back from the pool, by the names the data gives them: empty for a name
// that no boat has. Each is made once and shared.
Template Named(std::string_view path);

// A static pickup of one of the data's kinds, which stands where its stage puts it. Throws std::out_of_range for a
// kind that the data lacks.
Template Static(const std::string& kind);

// What a pickup's animator plays under its "model" child: a bite shakes it ("Damaged"), and a boat rides the swell
// meanwhile.
SharedAnimatorGraph Reactions(bool isBoat);

} // namespace StagePickups
