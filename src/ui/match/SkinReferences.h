#pragma once

#include "platform/scene/Component.h"

class Animator;
class AudioSource;
class Collider;
class ObservableCollider;
class Particles;
class SceneObject;
class Trail;

// Each skin template carries the holder of its kind, naming the parts of the model that the game reaches into, so
// that any skin plugs into its owner without the game knowing how the model is built. Holders do nothing; every
// field is set by the skin's recipe.

// On the single-player shark's skins and on the run's enemy models.
class SkinReferences : public Component {
public:
    Handle<Collider> hitbox; // Its trigger contacts are what the shark and the enemies listen to.
    Handle<Collider> hurtBox;
    Handle<Animator> animator;
    Handle<Trail> foamTrail;
    Handle<AudioSource> audioSource;
    Handle<Particles> foamSplash; // At the bow.
};

// On the match's Mordax skins.
class SharkSkinReferences : public Component {
public:
    Handle<SceneObject> sharkArrowBase; // Where the direction arrow stands while in Mordax form.
    // Also becomes the animator that the avatar's replicated state drives.
    Handle<Animator> animator;
    Handle<Trail> foamTrail;
    Handle<ObservableCollider> sharkBody;  // Where projectiles hit.
    Handle<ObservableCollider> sharkMouth; // What it eats with.
    Handle<Particles> sharkBiteVFX;
};

// On the match's boat skins.
class BoatSkinReferences : public Component {
public:
    Handle<ObservableCollider> boatBody; // The hull trigger, for collecting and ramming.
    // The boat's three stages; the avatar shows one at a time by its boat level.
    Handle<SceneObject> baseBoat, secondBoat, thirdBoat;
    Handle<Trail> boatTrail;
};
