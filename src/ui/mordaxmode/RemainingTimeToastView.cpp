/*
 * Shows a number of seconds and, if hasDuration is set, hides itself later; otherwise it stays
 * until Hide is called.
 */
#include "ui/mordaxmode/RemainingTimeToastView.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"

void RemainingTimeToastView::SetUp(int remainingTime) {
    timeRemainingTxt->text = std::to_string(remainingTime);
}

void RemainingTimeToastView::Show() {
    Object().SetActive(true);
    if (hasDuration)
        StartAfter(duration, {this, &RemainingTimeToastView::Hide});
}

void RemainingTimeToastView::Hide() {
    Object().SetActive(false);
}
