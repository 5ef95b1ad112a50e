#pragma once

#include "platform/math/Vec2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// What a player could see and touch, for tests and playtests. None of it needs drawing.
namespace WidgetQueries {

// The objects of screen canvases that are active, not faded out, not scaled to nothing and at least partly in view,
// in drawing order. Plain containers count too.
std::vector<SceneObject*> Visible();
// The topmost visible object whose path ends in these whole names: "playButton", "stageSelectView/playButton".
SceneObject* FindVisible(std::string_view pathEnd);
// The same, or failing that the first match that a scroll view holds out of view, which ScrollIntoView can bring in.
SceneObject* FindShown(std::string_view pathEnd);
// The visible controls and drag areas that are usable and that the pointer can reach.
std::vector<SceneObject*> Usable();

// The middle of the part of a visible widget that is in view.
std::optional<Vec2> ScreenPoint(const SceneObject& widget);
// A screen point, the middle if possible, at which a press reaches the widget. Nothing if it is hidden or covered.
std::optional<Vec2> ReachablePoint(const SceneObject& widget);
// False if the control that it is or belongs to is not usable.
bool IsUsable(const SceneObject& widget);
// Where a press reaches the topmost visible widget of that name and does something; nothing while there is none, or
// it is covered or disabled. For programs that press the real screens as a finger would.
std::optional<Vec2> PressablePoint(std::string_view pathEnd);
// Of its text field, or else of the active texts at and below it, joined by blanks. Icons are left out.
std::string TextOf(SceneObject& widget);

// Scrolls whatever holds the widget until it is in view.
void ScrollIntoView(SceneObject& widget);
// A line for each visible control and text, for a report.
std::vector<std::string> Describe();

} // namespace WidgetQueries
