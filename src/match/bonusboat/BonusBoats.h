/*
 * Pairs a boat model with a portrait for each of three characters, held by handle and handed out
 * as raw pointers.
 */
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/widgets/ImageWidget.h"

// The bonus boat's three characters: each one's boat model and HUD portrait.
struct BonusBoats {
    Handle<SceneObject> vantryBoat;
    Handle<ImageWidget> vantryImage;
    Handle<SceneObject> pellamBoat;
    Handle<ImageWidget> pellamImage;
    Handle<SceneObject> dastryBoat;
    Handle<ImageWidget> dastryImage;

    // These pointers can be null when a handle is not set, so test them before use, as ShowOnly
    // does in BonusBoatBehavior.cpp.
    SceneObject* VantryBoat() const { return vantryBoat.Get(); }
    ImageWidget* VantryImage() const { return vantryImage.Get(); }
    SceneObject* PellamBoat() const { return pellamBoat.Get(); }
    ImageWidget* PellamImage() const { return pellamImage.Get(); }
    SceneObject* DastryBoat() const { return dastryBoat.Get(); }
    ImageWidget* DastryImage() const { return dastryImage.Get(); }
};
