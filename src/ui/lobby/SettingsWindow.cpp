#include "ui/lobby/SettingsWindow.h"

#include "core/settings/Prefs.h"
#include "flow/lobby/Lobby.h"
#include "flow/services/Service.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetQueries.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/BackPress.h"
#include "ui/common/Window.h"

void SettingsWindow::OnWake() {
    actionToggle->SetOn(Prefs::GetBool(actionButtonKey));
    actionToggle->changed.Add(this, &SettingsWindow::StoreActionButton);
    HandSlidersToAudio();
}

void SettingsWindow::HandSlidersToAudio() {
    AudioManager* audio = Service::GetAudioManager();
    if (!audio)
        return;
    audio->music = musicSlider;
    audio->sfx = effectsSlider;
    audio->SetSavedVolume();
    // After the sliders have their stored places, so that only the player's moves store anything.
    const Handle<AudioManager> manager = *audio;
    if (musicSlider)
        musicSlider->changed.Add(this, [manager](float level) {
            if (manager)
                manager->SetMusicVolume(level);
        });
    if (effectsSlider)
        effectsSlider->changed.Add(this, [manager](float level) {
            if (manager)
                manager->SetGameEffectsVolume(level);
        });
}

void SettingsWindow::StoreActionButton(bool isOn) {
    Prefs::SetBool(actionButtonKey, isOn);
}

void SettingsWindow::OnEnable() {
    Lobby::inMainScreen = false;
}

void SettingsWindow::OnDisable() {
    // The window stack has let go of this window by now; another that is still open keeps the lobby off its main
    // screen.
    Lobby::inMainScreen = *Window::windowLevel == 0;
}

void SettingsWindow::OnFrame() {
    const Input& input = Engine::Get<Input>();
    if (*Lobby::inMainScreen || !input.BackWentDown() || input.IsTypingThisStep())
        return;
    // One press closes one thing: not the window under a dialog, and not after the press closed something else.
    if (BackPress::IsAnswered() || !closeButton || !WidgetQueries::ReachablePoint(closeButton->Object()))
        return;
    BackPress::MarkAnswered();
    closeButton->clicked.Invoke();
}
