/*
 * Switches the dot's whole object on or off at once, without a transition.
 */
#include "ui/common/NotificationPip.h"

#include "platform/widgets/ImageWidget.h"

void NotificationPip::Show() {
    pip->Object().SetActive(true);
}

void NotificationPip::Hide() {
    pip->Object().SetActive(false);
}
