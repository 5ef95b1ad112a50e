/*
 * Adds texts, colours and a completion state to the arc meter. ResetFill and Show both end in
 * Complete when the bar is full, and Complete turns on the double-tap text, whose active flag is
 * what IsComplete reads.
 */
#include "ui/mordaxmode/ActionBarView.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"

// Without a double-tap text the bar never counts as complete, and hiding the bar also ends
// completion.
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
    // Cleared first, so that a bar refilled to less than full stops being complete; Complete turns
    // it on again if needed.
    if (doubleTapText)
        doubleTapText->Object().SetActive(false);
    FillTo(toAmount);
    if (IsFull())
        Complete();
}

void ActionBarView::SetTarget(Handle<SceneObject> newTarget) {
    Object().SetParent({});
    ArcMeter::SetTarget(newTarget);
}

void ActionBarView::Show() {
    for (ImageWidget* layer : {&*backgroundFill, &*progressFill, &*mainFill})
        layer->Object().SetActive(true);
    Bend(doubleTapText, doubleTapTextArc);
    if (IsFull())
        Complete();
}

void ActionBarView::Hide() {
    for (ImageWidget* layer : {&*backgroundFill, &*progressFill, &*mainFill})
        layer->Object().SetActive(false);
    if (doubleTapText)
        doubleTapText->Object().SetActive(false);
}

void ActionBarView::SetColorPalette(const ActionBarColors& palette) {
    // Only stored here: OnStart copies the three layer colours, while GlowColors reads the palette
    // when called.
    colorPalette = palette;
}

void ActionBarView::SetActionText(std::string text) {
    if (actionText)
        actionText->text = std::move(text);
}

void ActionBarView::Complete() {
    FillAndGlow();
    if (doubleTapText)
        doubleTapText->Object().SetActive(true);
    Bend(doubleTapText, doubleTapTextArc);
}
