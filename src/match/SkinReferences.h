#pragma once

#include "platform/scene/Component.h"

class Animator;
class ObservableCollider;
class Particles;
class SceneObject;
class Trail;

// The parts of a Mordax skin model that the avatar takes over when it is dressed.
class SharkSkinReferences : public Component {
public:
    Handle<SceneObject> sharkArrowBase;
    Handle<Animator> animator;
    Handle<Trail> foamTrail;
    Handle<ObservableCollider> sharkBody, sharkMouth;
    Handle<Particles> sharkBiteVFX;
};

// The parts of a boat skin model: its hull trigger, its three stages and its wake.
class BoatSkinReferences : public Component {
public:
    Handle<ObservableCollider> boatBody;
    Handle<SceneObject> baseBoat, secondBoat, thirdBoat;
    Handle<Trail> boatTrail;
};
