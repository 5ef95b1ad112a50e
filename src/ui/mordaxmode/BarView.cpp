/*
 * Draws one value with two fill layers, where the gap between them is the change still being
 * animated. SetFill moves one layer at once and starts Rise or Fall to bring the other to it,
 * while ResetFill sets both without animation. The fill amounts on the widgets are the only record
 * of the value.
 */
#include "ui/mordaxmode/BarView.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/ImageWidget.h"

#include <stdexcept>
#include <string>

namespace {

Color ColorOf(const ColorList<BarView::BarColors>& palette, BarView::BarColors key) {
    const auto found = palette.colorList.find(key);
    if (found == palette.colorList.end())
        throw std::out_of_range("The bar's palette has no colour " + std::to_string(static_cast<int>(key)));
    return found->second;
}

} // namespace

float BarView::MainFill() const {
    return mainFill->fillAmount;
}

float BarView::ProgressFill() const {
    return progressFill->fillAmount;
}

void BarView::Show() {
    // The colours are looked up before any layer is activated, so a palette that throws does not
    // turn layers on.
    progressFill->color = ColorOf(colorPalette, BarColors::Progress);
    mainFill->color = ColorOf(colorPalette, BarColors::Main);
    backgroundFill->color = ColorOf(colorPalette, BarColors::Background);
    for (ImageWidget* layer : {&*backgroundFill, &*progressFill, &*mainFill})
        layer->Object().SetActive(true);
    if (mainFill->fillAmount >= 1)
        Complete();
}

void BarView::Hide() {
    for (ImageWidget* layer : {&*backgroundFill, &*progressFill, &*mainFill})
        layer->Object().SetActive(false);
}

void BarView::ResetFill(float percentage) {
    progressFill->fillAmount = mainFill->fillAmount = percentage;
    if (mainFill->fillAmount >= 1)
        Complete();
}

// From 0.4 to 0.7 at the default speed, progress jumps to 0.7 and main follows after 1.5 seconds,
// taking 0.6 more. From 0.4 to 0.2, main drops at once and progress drains for 0.4 seconds. An
// unchanged value takes the falling branch.
void BarView::SetFill(float perc) {
    // Both routines stop whichever way the bar moves: a rise still running after a fall would lift the main layer
    // back up to the old progress, and the bar would end above its value.
    fillRoutine.Stop();
    decreaseRoutine.Stop();
    if (perc > mainFill->fillAmount) {
        progressFill->fillAmount = perc;
        fillRoutine = Start(Rise());
    } else {
        mainFill->fillAmount = perc;
        decreaseRoutine = Start(Fall());
    }
}

void BarView::OffsetAndScale() {
    SceneObject& background = backgroundFill->Object();
    // Adds to the current scale and position, so each further call grows and shifts the bar again.
    background.SetLocalScale(background.LocalScale() + Vec3::one * 0.1f);
    Object().SetLocalPosition(Object().LocalPosition() + Object().LocalRotation() * offset);
}

// Also brings a fill above 1 back to exactly 1.
void BarView::Complete() {
    backgroundFill->fillAmount = progressFill->fillAmount = mainFill->fillAmount = 1;
}

Routine BarView::Rise() {
    co_await Seconds(gradualFillDelay);
    while (mainFill->fillAmount < progressFill->fillAmount) {
        mainFill->fillAmount += Time::Delta() * fillSpeed;
        co_await NextFrame();
    }
    // The last step can overshoot by up to a frame's worth of fill, so the layers are made equal
    // here.
    mainFill->fillAmount = progressFill->fillAmount;
}

Routine BarView::Fall() {
    while (mainFill->fillAmount < progressFill->fillAmount) {
        progressFill->fillAmount -= Time::Delta() * fillSpeed;
        co_await NextFrame();
    }
    // Removes the overshoot of the last step, as in Rise.
    progressFill->fillAmount = mainFill->fillAmount;
}
