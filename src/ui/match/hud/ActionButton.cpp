/*
 * Keeps one counter of points and mirrors its changes into a form's slider and button and, where
 * there is one, the meter on the water. Gains count only while the owner is steered here, and a
 * click reaches the owner's callbacks only at 100 points. The boost clears the points itself,
 * while the boat's shot leaves them for a later reset.
 */
#include "ui/match/hud/ActionButton.h"

#include "core/settings/Prefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/match/hud/ActionSliderPanel.h"

#include <algorithm>

void ActionButton::OnStart() {
    Object().SetActive(Prefs::GetBool(settingKey));
    boatAction.action->clicked.Add(this, &ActionButton::BoatActionShoot);
    sharkAction.action->clicked.Add(this, &ActionButton::SharkActionBoost);
    // A match starts with a boat, and the meter shows the form of the last reset.
    ResetSharkActionPoints();
    ResetBoatActionPoints();
}

// The counter is shared, so resetting one form's action also drops points gained in the other
// form.
void ActionButton::Reset(const ActionInfo& info, bool isShark) {
    actionPoints = 0;
    info.actionSlider->SetValue(0);
    if (actionSlider)
        actionSlider->ResetFill(isShark, 0);
    info.action->interactable = false;
}

void ActionButton::ResetBoatActionPoints() {
    Reset(boatAction, false);
}

void ActionButton::ResetSharkActionPoints() {
    Reset(sharkAction, true);
}

void ActionButton::Add(const ActionInfo& info, float points) {
    if (!IsOwnerControlledHere())
        return;
    // The meter gets the raw gain: at 95 points a gain of 10 passes 10 here, while the counter
    // below stops at 100.
    if (actionSlider)
        actionSlider->AddPoints(points);
    actionPoints = std::clamp(actionPoints + points, 0.0f, readyPoints);
    // The slider takes a share from 0 to 1: 45 points plus 30 make 75, shown as 0.75.
    info.actionSlider->SetValue(actionPoints / readyPoints);
    info.action->interactable = IsReady();
}

void ActionButton::AddBoatActionPoints(float points) {
    Add(boatAction, points);
}

void ActionButton::AddSharkActionPoints(float points) {
    Add(sharkAction, points);
}

void ActionButton::BoatActionShoot() {
    // The points stay until the shot has gone, when the avatar resets them.
    if (IsReady())
        owner.heavyShot();
}

void ActionButton::SharkActionBoost() {
    if (!IsReady())
        return;
    owner.startBoostMordax();
    ResetSharkActionPoints();
}

void ActionButton::BootMordax() {
    owner.startBoostMordax();
}

// Only visibility changes here; the points and the buttons' readiness stay as they are.
void ActionButton::ShowActionsOf(bool isShark) {
    boatAction.holder->SetActive(!isShark);
    sharkAction.holder->SetActive(isShark);
}
