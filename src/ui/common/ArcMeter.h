#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

class AudioSource;
class ImageWidget;

// A meter that lies on the water behind what it follows: three radial layers, the one behind, the one that jumps
// ahead with each gain and the one that catches up slowly behind it. Once full it glows between two colours until it
// is emptied or hidden. The match's action meter and the run's action bar are both one.
class ArcMeter : public Component {
public:
    static constexpr float catchUpSpeed = 0.1f; // Fill a second.
    static constexpr float enlargedOffset = 5.5f;

    // Behind, then the layer that jumps ahead, then the one that catches up.
    Handle<ImageWidget> backgroundFill, progressFill, mainFill;
    float fillLimit = 0.25f; // The fill that means full: a quarter of the radial images.
    float zOffset = 0;       // World units behind its target, along -z.
    Handle<SceneObject> target;
    Handle<AudioSource> readySFX; // Heard once as the meter fills, not again while it stays full.

    // Points out of 100.
    void AddPoints(float amount);
    // At each level change of the one it follows.
    void OffsetAndScale();
    void SetTarget(Handle<SceneObject> newTarget);

    float MainFill() const;
    float ProgressFill() const;

protected:
    // Both layers at `points` out of 100, the background full.
    void FillTo(float points);
    bool IsFull() const;
    // Every layer full, glowing between the colours that GlowColors gives.
    void FillAndGlow();

    // What the meter does once it is full, beyond FillAndGlow.
    virtual void Complete() = 0;
    // The two colours of the glow, read at every frame, so that a new palette takes effect at once.
    virtual std::pair<Color, Color> GlowColors() const = 0;

private:
    Routine CatchUp();
    Routine Glow();
    Routine Follow();

    RoutineHandle catchUp, follow;
};
