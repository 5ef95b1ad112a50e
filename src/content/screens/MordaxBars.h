#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Template.h"

#include <string>

class BarView;
class SceneObject;

// A flat bar of the run's screens, shown when made: the main layer in `color` over a lighter progress layer that
// leads a gain and trails a loss. It fills from the left.
BarView& AddBar(SceneObject& parent, std::string name, Vec2 size, Color color);

// The run's action arc on the water under the shark, following it once given its target.
Template ActionBarTemplate();
