/*
 * Turns levels in decibels into mixer levels and stored whole numbers. The setters do both at
 * once; SetSavedVolume, run by Init, by UnmuteEverything and at the end of a pause, reads the
 * stored numbers and sends them through the same setters, then to the sliders. Two of the channel
 * names double as storage keys.
 */
#include "ui/audio/AudioManager.h"

#include "core/settings/Prefs.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Engine.h"

namespace Prefs = Qeld::IO::Prefs;

namespace {

constexpr std::string_view musicChannel = "musicVol";
constexpr std::string_view matchMusicChannel = "matchMusicVol";
constexpr std::string_view effectsChannel = "gameEffectsVol";

// -30 counts as silence, -29.5 stays as it is.
float Audible(float decibels) {
    return decibels <= AudioManager::floor ? AudioMixer::silence : decibels;
}

void ApplyStored(int level, void (AudioManager::*apply)(float), AudioManager& manager, const Handle<Slider>& slider) {
    (manager.*apply)(static_cast<float>(level));
    if (slider)
        slider->SetValue(static_cast<float>(level));
}

} // namespace

// One stored number serves both music channels. With -12.7 the mixer gets -12.7 but -12 is stored,
// which is what SetSavedVolume later applies.
void AudioManager::SetMusicVolume(float decibels) {
    const float level = Audible(decibels);
    auto& mixer = Engine::Get<AudioMixer>();
    mixer.SetLevel(musicChannel, level);
    mixer.SetLevel(matchMusicChannel, level);
    Prefs::SetInt(musicChannel, SaturateToInt(level)); // Truncated toward zero, as the slider's whole decibels.
}

void AudioManager::SetGameEffectsVolume(float decibels) {
    const float level = Audible(decibels);
    Engine::Get<AudioMixer>().SetLevel(effectsChannel, level);
    Prefs::SetInt(effectsChannel, SaturateToInt(level));
    LogInfo("GAME EFFECTS VOL = {}", level);
}

void AudioManager::SetSavedVolume() {
    // Read both first: moving a slider may store its own value on the way.
    const int musicLevel = Prefs::GetInt(musicChannel);
    const int effectsLevel = Prefs::GetInt(effectsChannel);
    ApplyStored(musicLevel, &AudioManager::SetMusicVolume, *this, music);
    ApplyStored(effectsLevel, &AudioManager::SetGameEffectsVolume, *this, sfx);
}

void AudioManager::Init() {
    LogInfo("INIT CALLED");
    SetSavedVolume();
}

// Bypasses the setters, which would store silence in place of the player's levels that
// UnmuteEverything needs.
void AudioManager::MuteEverything() {
    auto& mixer = Engine::Get<AudioMixer>();
    for (std::string_view channel : {musicChannel, matchMusicChannel, effectsChannel})
        mixer.SetLevel(channel, AudioMixer::silence);
}

void AudioManager::OnPause(bool isPaused) {
    if (!isPaused)
        SetSavedVolume();
}
