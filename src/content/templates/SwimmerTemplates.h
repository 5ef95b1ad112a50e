#pragma once

#include "platform/scene/Template.h"

#include <vector>

class PickUpContainerConfig;
class SceneObject;

// The swimmers of a networked match: pickups that the host spawns, that a wrecked boat throws, and that boats and
// Mordax collect. Three kinds, worth 5, 10 and 25, each a root object tagged "PickUp" with its spawn data.
namespace SwimmerTemplates {

// A little larger than life beside a boat of size 1, so that a swimmer reads at a glance on the open sea.
inline constexpr float swimmerScale = 3.5f;
inline constexpr float pickupRadius = 3; // The trigger that hulls, mouths and radars meet.

// The least worth first. Made once and shared.
const std::vector<Template>& All();

} // namespace SwimmerTemplates

// The scene's table of pickup templates, holding every swimmer.
PickUpContainerConfig& AddPickUpContainer(SceneObject& object);
