/*
 * Sinks a control's face while it is pressed and answers whether it can be used. Pointer events
 * and disabling all go through one press state, and usability also depends on the running canvas
 * groups on the object and its ancestors.
 */
#include "platform/widgets/Control.h"

#include "platform/widgets/Canvas.h"

bool Control::IsUsable() const {
    return IsRunning() && interactable && GroupsAllow();
}

bool Control::IsGreyedOut() const {
    return IsRunning() && !interactable && greysWhenOff && GroupsAllow();
}

bool Control::GroupsAllow() const {
    for (const SceneObject* at = &Object(); at; at = at->Parent())
        if (const auto* group = at->Find<CanvasGroup>(); group && group->IsRunning() && !group->interactable)
            return false;
    return true;
}

void Control::OnPointerDown(const PointerData& pointer) {
    if (IsUsable())
        SetPressed(true);
}

void Control::OnPointerUp(const PointerData& pointer) {
    SetPressed(false);
}

void Control::OnDisable() {
    SetPressed(false);
}

void Control::SetPressed(bool pressed) {
    // A repeated press or release stops here, so the face shifts once each way.
    if (std::exchange(isPressed, pressed) == pressed || !face || pressDepth == 0)
        return;
    WidgetRect& sinking = *face;
    sinking.SetAnchoredPosition(sinking.AnchoredPosition() + Vec2{0, pressed ? -pressDepth : pressDepth});
}
