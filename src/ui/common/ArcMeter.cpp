/*
 * Drives the fill of three layered arcs, with routines doing the work that spans frames. A gain
 * moves the progress layer at once and restarts the catch-up, which brings the main layer up to it
 * over the following frames. Arriving points judge fullness by the progress layer, while the glow
 * goes by the main one.
 */
#include "ui/common/ArcMeter.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/ImageWidget.h"

float ArcMeter::MainFill() const {
    return mainFill->fillAmount;
}

float ArcMeter::ProgressFill() const {
    return progressFill->fillAmount;
}

bool ArcMeter::IsFull() const {
    return mainFill->fillAmount >= fillLimit;
}

void ArcMeter::FillTo(float points) {
    backgroundFill->fillAmount = fillLimit;
    // Points are scaled to the arc: 50 points with a fillLimit of 0.25 give 50 / 100 * 0.25 =
    // 0.125.
    progressFill->fillAmount = mainFill->fillAmount = points / 100 * fillLimit;
}

void ArcMeter::AddPoints(float amount) {
    // Read before the gain is added, so that the sound marks only the gain that crosses the limit.
    // Complete runs for each gain that ends at or above it.
    const bool wasFull = progressFill->fillAmount >= fillLimit;
    progressFill->fillAmount += amount / 100 * fillLimit;
    // Two catch-ups at once would both add to the main layer and double its speed.
    catchUp.Stop();
    catchUp = Start(CatchUp());
    if (progressFill->fillAmount < fillLimit)
        return;
    if (!wasFull && readySFX)
        readySFX->Play();
    Complete();
}

void ArcMeter::FillAndGlow() {
    backgroundFill->fillAmount = progressFill->fillAmount = mainFill->fillAmount = fillLimit;
    mainFill->color = GlowColors().first;
    Start(Glow());
}

void ArcMeter::OffsetAndScale() {
    zOffset = enlargedOffset;
    SceneObject& background = backgroundFill->Object();
    background.SetLocalScale(background.LocalScale() + Vec3::one * 0.1f);
}

void ArcMeter::SetTarget(Handle<SceneObject> newTarget) {
    target = newTarget;
    follow.Stop();
    follow = Start(Follow());
}

Routine ArcMeter::CatchUp() {
    while (mainFill->fillAmount < progressFill->fillAmount) {
        co_await NextFrame();
        mainFill->fillAmount += Time::Delta() * catchUpSpeed;
        // Without the clamp the last step would carry the main layer past the progress layer.
        if (mainFill->fillAmount >= progressFill->fillAmount)
            mainFill->fillAmount = progressFill->fillAmount;
    }
}

Routine ArcMeter::Glow() {
    float percent = 0;
    bool rising = true;
    const auto isGlowing = [this] { return IsFull() && backgroundFill->color.a > 0; };
    while (isGlowing()) {
        co_await NextFrame();
        // Checked again after the wait, since the meter may have been emptied or hidden meanwhile.
        if (!isGlowing())
            break;
        if (rising && percent >= 1)
            rising = false;
        else if (!rising && percent <= 0)
            rising = true;
        percent += rising ? Time::Delta() : -Time::Delta();
        const auto [ping, pong] = GlowColors();
        // The direction turns only after percent has passed 0 or 1, so the small overshoot is
        // clamped here.
        mainFill->color = Lerp(ping, pong, Clamp01(percent));
    }
}

Routine ArcMeter::Follow() {
    while (target) {
        const Vec3 at = target->Position();
        Object().SetPosition({at.x, 0, at.z - zOffset});
        co_await NextFrame();
    }
}
