#pragma once

#include <string>

class ImageWidget;
class SceneObject;
class TextWidget;

// The quarter circle that lies on the water ahead of what it follows, as a world-space canvas: the action meters of
// the match and of the run.
namespace WaterArc {

// Layout units to a world unit, so that the texts are drawn at a fair size.
inline constexpr float unitsPerWorldUnit = 10;
inline constexpr float radius = 16; // World units: a little beyond a boat's bow, or the shark's snout, at first.
inline constexpr float edge = radius * unitsPerWorldUnit; // The radius in layout units.

struct Layers {
    ImageWidget& background;
    ImageWidget& progress;
    ImageWidget& main;
};

// Makes `arc` the canvas, with its three layers empty.
Layers Build(SceneObject& arc);
// A text across the arc, `y` layout units ahead of its centre.
TextWidget& AddLabel(SceneObject& arc, std::string name, std::string text, float y);

} // namespace WaterArc
