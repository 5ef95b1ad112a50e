/*
 * Each play sets the source's pitch, and in PlaySound the clip if several are wanted, before
 * starting it; an empty list keeps the source's own clip.
 */
#include "ui/audio/RandomizePitch.h"

void RandomizePitch::OnWake() {
    if (playOnAwake)
        PlaySound();
}

void RandomizePitch::PlaySound() {
    if (!sfx)
        return;
    if (isMultipleSounds && !sounds.empty())
        sfx->clip = random.Pick(sounds);
    sfx->pitch = random.Float(minPitch, maxPitch);
    sfx->Play();
}

void RandomPitch::OnStart() {
    if (!goAudio)
        return;
    goAudio->pitch = random.Float(minPitch, maxPitch);
    goAudio->Play();
}
