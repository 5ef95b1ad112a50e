/*
 * Passes a press on to the owner once actionPoints reach 100, without spending them.
 */
#include "match/hud/ActionButton.h"

#include "match/PlayerBehavior.h"

void ActionButton::BoatActionShoot() {
    if (actionPoints >= 100 && owner)
        owner->HeavyShot();
}

void ActionButton::SharkActionBoost() {
    if (actionPoints >= 100 && owner)
        owner->StartBoostMordax();
}
