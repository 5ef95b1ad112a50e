#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Slider.h"

// The player's music and effects levels: it applies them to the mixer's channels, stores them, and silences every
// channel around an ad without touching what is stored. One of the services under "Services".
class AudioManager : public Component {
public:
    // The settings page's sliders, in decibels. Either may be missing.
    Handle<Slider> music, sfx;

    // At or below `floor` a level means silence.
    static constexpr float floor = -30;

    // Both music channels follow the music level.
    void SetMusicVolume(float decibels);
    void SetGameEffectsVolume(float decibels);
    // Applies the stored levels (0 dB where none is stored) and moves the sliders to them.
    void SetSavedVolume();
    void Init();

    void MuteEverything();
    void UnmuteEverything() { SetSavedVolume(); }

    void OnPause(bool isPaused) override;
};
