#pragma once

#include "content/screens/Builders.h"

#include <string>
#include <string_view>

class MordaxModeView;
class ViewTransitionEvents;

// The heads-up display of a run on a canvas of its own under `parent`: the score and best score, the clock with its
// bonus seconds, the destruction bar, the coins, the threat meter, the start countdown, the toasts, the last seconds,
// the rising "+50"s and the two offers to play on for a video. Only buttons take the pointer, so that the joystick
// works under all of it.
//
// The threat meter is laid out for its view under "threatMeter": the message "messageText" and the five level fills
// "fill0" to "fill4".
MordaxModeView& AddMordaxHud(SceneObject& parent);

namespace MordaxScreens {

// The rising "+50" of a gain, which the run's floating-score pool names by this path.
inline constexpr std::string_view floatingScorePath = "run/FloatingScore";
Template FloatingScore();

// The run's own texts, of the group MordaxModeHUD.
std::string Term(std::string_view id);
// The show and hide of a view of the run: it pops in, or only `popping` within it does, and goes at once.
ViewTransitionEvents& AddPopTransition(SceneObject& view, SceneObject* popping = nullptr);
// Outlined text that neither wraps nor takes the pointer.
TextWidget& AddHudText(SceneObject& parent, std::string name, std::string text, float size, Vec2 boxSize);
// The HUD's pill behind a piece of the run's HUD, which leaves the pointer to the joystick.
ImageWidget& AddPill(SceneObject& parent, float radius = 40);

} // namespace MordaxScreens
