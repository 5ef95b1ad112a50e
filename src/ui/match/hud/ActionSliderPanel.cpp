/*
 * Paints the action meter and switches its labels to suit the avatar's form and the fill.
 * ResetFill is where the form changes: it sets the amount, stores the form and repaints. Hiding
 * only clears colours and labels, so the amount and the form are kept while the meter is out of
 * sight.
 */
#include "ui/match/hud/ActionSliderPanel.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"

namespace {

// Labels may be missing and are then skipped, whereas the three fills must be set.
void ShowLabel(const Handle<TextWidget>& label, bool shown) {
    if (label)
        label->Object().SetActive(shown);
}

} // namespace

void ActionSliderPanel::OnStart() {
    backgroundFill->color = backgroundColor;
    progressFill->color = progressColor;
    mainFill->color = boatColor;
    ShowLabel(superShotImg, !isShark);
}

void ActionSliderPanel::ResetFill(bool toShark, float toAmount) {
    FillTo(toAmount);
    // Stored before PaintForm, which picks the colour and the label from it.
    isShark = toShark;
    PaintForm();
    if (IsFull())
        Complete();
    // A meter that is full already when the form changes says so by its colour alone.
    ShowLabel(doubleTapImg, false);
}

void ActionSliderPanel::HideSlider() {
    for (ImageWidget* fill : {&*backgroundFill, &*progressFill, &*mainFill})
        fill->color = Color::clear;
    ShowLabel(doubleTapImg, false);
    ShowLabel(dashImg, false);
    ShowLabel(superShotImg, false);
}

void ActionSliderPanel::ShowSlider() {
    backgroundFill->color = backgroundColor;
    progressFill->color = progressColor;
    mainFill->color = boatColor;
    // Hiding took the double-tap label away, so a meter that is still full is completed again to
    // bring it back.
    if (IsFull())
        Complete();
    ShowLabel(dashImg, isShark);
    ShowLabel(superShotImg, !isShark);
}

void ActionSliderPanel::PaintForm() {
    mainFill->color = isShark ? sharkColor : boatColor;
    ShowLabel(dashImg, isShark);
    ShowLabel(superShotImg, !isShark);
}

void ActionSliderPanel::Complete() {
    FillAndGlow();
    ShowLabel(doubleTapImg, true);
}
