#include "ui/mordaxmode/ActionBarView.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"

float ActionBarView::MainFill() const {
    return mainFill->fillAmount;
}

float ActionBarView::ProgressFill() const {
    return progressFill->fillAmount;
}

bool ActionBarView::IsComplete() const {
    return doubleTapText && doubleTapText->Object().IsActiveSelf();
}

void ActionBarView::OnStart() {
    progressFill->color = colorPalette.progressColor;
    mainFill->color = colorPalette.mainColor;
    backgroundFill->color = colorPalette.backgroundColor;
    Bend(actionText, actionTextArc);
}

void ActionBarView::Bend(const Handle<TextWidget>& text, float radius) {
    if (text)
        text->arcRadius = radius;
}

void ActionBarView::ResetFill(float toAmount) {
    backgroundFill->fillAmount = fillLimit;
    if (doubleTapText)
        doubleTapText->Object().SetActive(false);
    progressFill->fillAmount = mainFill->fillAmount = toAmount / 100 * fillLimit;
    if (mainFill->fillAmount >= fillLimit)
        Complete();
}

void ActionBarView::AddPoints(float amount) {
    progressFill->fillAmount += amount / 100 * fillLimit;
    catchUp.Stop();
    catchUp = Start(CatchUp());
    if (progressFill->fillAmount >= fillLimit)
        Complete();
}

void ActionBarView::OffsetAndScale() {
    zOffset = enlargedOffset;
    SceneObject& background = backgroundFill->Object();
    background.SetLocalScale(background.LocalScale() + Vec3::one * 0.1f);
}

void ActionBarView::SetTarget(Handle<SceneObject> newTarget) {
    target = newTarget;
    // It lies on the water by itself, not turning with the shark.
    Object().SetParent({});
    follow.Stop();
    follow = Start(Follow());
}

void ActionBarView::Show() {
    for (ImageWidget* layer : {&*backgroundFill, &*progressFill, &*mainFill})
        layer->Object().SetActive(true);
    Bend(doubleTapText, doubleTapTextArc);
    if (mainFill->fillAmount >= fillLimit)
        Complete();
}

void ActionBarView::Hide() {
    for (ImageWidget* layer : {&*backgroundFill, &*progressFill, &*mainFill})
        layer->Object().SetActive(false);
    if (doubleTapText)
        doubleTapText->Object().SetActive(false);
}

void ActionBarView::SetColorPalette(const ActionBarColors& palette) {
    colorPalette = palette;
}

void ActionBarView::SetActionText(std::string text) {
    if (actionText)
        actionText->text = std::move(text);
}

void ActionBarView::Complete() {
    backgroundFill->fillAmount = progressFill->fillAmount = mainFill->fillAmount = fillLimit;
    mainFill->color = colorPalette.completePingColor;
    if (doubleTapText)
        doubleTapText->Object().SetActive(true);
    Bend(doubleTapText, doubleTapTextArc);
    Start(Glow());
}

Routine ActionBarView::CatchUp() {
    while (mainFill->fillAmount < progressFill->fillAmount) {
        mainFill->fillAmount += Time::Delta() * catchUpSpeed;
        co_await NextFrame();
    }
    mainFill->fillAmount = progressFill->fillAmount;
}

Routine ActionBarView::Glow() {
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
        mainFill->color = Lerp(colorPalette.completePingColor, colorPalette.completePongColor, Clamp01(percent));
    }
}

Routine ActionBarView::Follow() {
    while (target) {
        const Vec3 at = target->Position();
        Object().SetPosition({at.x, 0, at.z - zOffset});
        co_await NextFrame();
    }
}
