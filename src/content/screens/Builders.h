#pragma once

#include "content/screens/Theme.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/LayoutGroups.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/Toggle.h"

#include <string>

class ViewTransitionEvents;

// Short builders that screens are written with. Each adds a named child to `parent`, centred and of a sensible size
// unless said otherwise; the caller places it through its Rectangle(). Texts are shown as given: pass translations.

// A screen canvas on a root object. Higher orders draw over lower ones and get the pointer first.
Canvas& AddScreenCanvas(SceneObject& root, int sortOrder = 0);

// A rounded image of one colour, stretched over its parent unless placed.
ImageWidget& AddRoundedImage(SceneObject& parent, std::string name, Color color, float radius);
// A rounded panel that stops the pointer.
ImageWidget& AddPanel(SceneObject& parent, std::string name, Vec2 size);
// The see-through plate behind a piece of a HUD, stretched over its parent: deep blue with a pale rim, so that it
// stands out on the bright day sea and on the dark night sea alike.
ImageWidget& AddHudPill(SceneObject& parent, float radius);
// Covers the whole parent in the theme's dim colour and stops the pointer.
ImageWidget& AddBackdrop(SceneObject& parent, std::string name = "backdrop");

// A big outlined title with a drop below it, one line that shrinks to fit.
TextWidget& AddTitle(SceneObject& parent, std::string name, std::string text, Vec2 size = {960, 220});
// Outlined text that wraps and shrinks to fit its rectangle.
TextWidget& AddLabel(SceneObject& parent, std::string name, std::string text, Vec2 size = {900, 120},
                     float textSize = mainTheme.labelSize);
// An icon of Icons.h, as a text.
TextWidget& AddIcon(SceneObject& parent, std::string name, const char* icon, float size = 64);

// A chunky button whose face sinks onto its shadow when pressed. Its label is a child named "label" of "face".
Button& AddButton(SceneObject& parent, std::string name, std::string text, Color color, Vec2 size = {640, 0});
// The one main action of a screen, in the main colour. An icon, if given, stands before the text.
Button& AddMainButton(SceneObject& parent, std::string name, std::string text, const char* icon = nullptr,
                      Vec2 size = {720, 0});
// A square button that shows only an icon.
Button& AddIconButton(SceneObject& parent, std::string name, const char* icon, Color color = mainTheme.panel,
                      float size = mainTheme.iconButtonSize);
// A box that ticks, with a label that wraps beside it; the whole row takes the press. Stretches across its parent.
Toggle& AddToggleRow(SceneObject& parent, std::string name, std::string text, bool isOn = false);
// A label above a track with a fill and a knob. Stretches across its parent.
Slider& AddSliderRow(SceneObject& parent, std::string name, std::string text, float minValue, float maxValue,
                     float value);
// A light box with dark text, a placeholder and a caret.
TextField& AddTextField(SceneObject& parent, std::string name, std::string placeholder, size_t maxLength,
                        Vec2 size = {800, 0});

// A column or row that places the children added to it afterwards.
StackLayout& AddColumn(SceneObject& parent, std::string name, float spacing = mainTheme.spacing);
StackLayout& AddRow(SceneObject& parent, std::string name, float spacing = mainTheme.spacing);
// A list that scrolls when its rows outgrow it: add the rows to the column that this gives, which is as long as they
// are. A thin thumb at the right edge shows where the view is.
StackLayout& AddScrollColumn(SceneObject& parent, std::string name, Vec2 size, float spacing = mainTheme.spacing);

// A window over a dimmed backdrop: a panel with a title, a close button at its top right corner that also answers
// Back, and a body column to fill. Closing plays the outro of a ViewTransitionEvents on the root if it has one, and
// otherwise deactivates the root. The root carries a Window, so the window counts among those that are open.
struct WindowParts {
    SceneObject* root = nullptr;
    ImageWidget* panel = nullptr;
    TextWidget* title = nullptr;
    Button* closeButton = nullptr;
    StackLayout* body = nullptr;
};
WindowParts AddWindow(SceneObject& parent, std::string name, std::string title, Vec2 panelSize = {960, 1200});
// Closes a window's root at once and gives it the transition that opens and closes it from then on, for a window that
// code opens.
ViewTransitionEvents& AddClosedTransition(SceneObject& root);
// Makes a window ease in as its transition opens it and shrink away before it closes. Its panel, a child named
// "panel", springs; without one the whole view does.
void AddWindowMotion(ViewTransitionEvents& transition);
