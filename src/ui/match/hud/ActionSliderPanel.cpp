#include "ui/match/hud/ActionSliderPanel.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"

namespace {

void ShowLabel(const Handle<TextWidget>& label, bool shown) {
    if (label)
        label->Object().SetActive(shown);
}

} // namespace

float ActionSliderPanel::MainFill() const {
    return mainFill->fillAmount;
}

float ActionSliderPanel::ProgressFill() const {
    return progressFill->fillAmount;
}

void ActionSliderPanel::OnStart() {
    backgroundFill->color = backgroundColor;
    progressFill->color = progressColor;
    mainFill->color = boatColor;
    ShowLabel(superShotImg, !isShark);
}

void ActionSliderPanel::ResetFill(bool toShark, float toAmount) {
    backgroundFill->fillAmount = fillLimit;
    progressFill->fillAmount = mainFill->fillAmount = toAmount / 100 * fillLimit;
    isShark = toShark;
    PaintForm();
    if (mainFill->fillAmount >= fillLimit)
        Complete();
    // A meter that is full already when the form changes says so by its colour alone.
    ShowLabel(doubleTapImg, false);
}

void ActionSliderPanel::AddPoints(float amount) {
    progressFill->fillAmount += amount / 100 * fillLimit;
    catchUp.Stop();
    catchUp = Start(CatchUp());
    if (progressFill->fillAmount >= fillLimit)
        Complete();
}

void ActionSliderPanel::OffsetAndScale() {
    zOffset = enlargedOffset;
    SceneObject& background = backgroundFill->Object();
    background.SetLocalScale(background.LocalScale() + Vec3::one * 0.1f);
}

void ActionSliderPanel::SetTarget(Handle<SceneObject> newTarget) {
    target = newTarget;
    follow.Stop();
    follow = Start(Follow());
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
    if (mainFill->fillAmount >= fillLimit)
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
    backgroundFill->fillAmount = progressFill->fillAmount = mainFill->fillAmount = fillLimit;
    mainFill->color = completePingColor;
    ShowLabel(doubleTapImg, true);
    Start(PingPong());
}

Routine ActionSliderPanel::CatchUp() {
    while (mainFill->fillAmount < progressFill->fillAmount) {
        co_await NextFrame();
        mainFill->fillAmount += Time::Delta() * catchUpSpeed;
        if (mainFill->fillAmount >= progressFill->fillAmount)
            mainFill->fillAmount = progressFill->fillAmount;
    }
}

Routine ActionSliderPanel::PingPong() {
    float percent = 0;
    bool rising = true;
    const auto isGlowing = [this] { return mainFill->fillAmount >= fillLimit && backgroundFill->color.a > 0; };
    while (isGlowing()) {
        co_await NextFrame();
        if (!isGlowing())
            break;
        if (rising && percent >= 1)
            rising = false;
        else if (!rising && percent <= 0)
            rising = true;
        percent += rising ? Time::Delta() : -Time::Delta();
        mainFill->color = Lerp(completePingColor, completePongColor, Clamp01(percent));
    }
}

Routine ActionSliderPanel::Follow() {
    while (target) {
        const Vec3 at = target->Position();
        Object().SetPosition({at.x, 0, at.z - zOffset});
        co_await NextFrame();
    }
}
