#pragma once

#include "platform/widgets/PointerHandlers.h"

class PaintedWidget;

// What buttons, toggles, sliders and text fields share. One that is not interactable is drawn greyed, with all that
// is below it, and still stops the pointer.
class Control : public Widget, public PressHandler {
public:
    bool interactable = true;
    // Off for a control that is switched off for being the chosen one, such as the selected tab of a row, which keeps
    // its colours.
    bool greysWhenOff = true;
    // The part that carries the control's colour, for code that changes it.
    Handle<PaintedWidget> targetGraphic;
    // The part that sinks under the pointer, and by how many layout units.
    Handle<WidgetRect> face;
    float pressDepth = 0;

    // Running, interactable, and in no canvas group that is not.
    bool IsUsable() const;
    // Running and in no canvas group that holds it back, but not interactable itself and drawn so: a chosen control
    // that keeps its colours is not refused, only already chosen.
    bool IsGreyedOut() const;

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnDisable() override;

private:
    bool GroupsAllow() const;
    void SetPressed(bool pressed);

    bool isPressed = false;
};
