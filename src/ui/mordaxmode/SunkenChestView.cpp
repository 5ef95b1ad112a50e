/*
 * Switches the chest message on and off, starting the icon's delayed event after activation.
 */
#include "ui/mordaxmode/SunkenChestView.h"

#include "core/behaviours/DelayedEvent.h"
#include "platform/scene/SceneObject.h"

void SunkenChestView::ShowMessage() {
    Object().SetActive(true);
    iconView->InvokeDelayed();
}

void SunkenChestView::Hide() {
    Object().SetActive(false);
}
