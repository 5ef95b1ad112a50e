#pragma once

#include "core/ui/SliderValues.h"

#include <vector>

class SceneObject;
struct Achievement;

// The experience milestones that the progress panels run toward, each with a reward to own.
namespace ExperienceMilestones {

// Lowest first; none while the achievement tracker is missing.
std::vector<const Achievement*> All();
bool IsOwned(const Achievement& milestone);
const Achievement* WithAmount(int amount);
// Between the last owned milestone that `experience` reached and the first reward above it that is not owned. A
// milestone owned already is never the target; its end is 0 past the last reward.
SliderValues Band(int experience);
// Stands the preview of a milestone's reward in its holder: sharks large and high, boats small.
void PlaceRewardModel(SceneObject& model, const Achievement& milestone);
// Of the progress service, 0 without it.
int CurrentExperience();

} // namespace ExperienceMilestones
