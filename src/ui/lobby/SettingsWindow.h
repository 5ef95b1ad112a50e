#pragma once

#include "platform/scene/Component.h"

class Button;
class Slider;
class Toggle;

// The settings window's own rules: the action-button choice, which the match HUD reads from "ActionButton", and Back,
// which closes the window as its close button would.
class SettingsWindow : public Component {
public:
    Handle<Toggle> actionToggle;
    Handle<Button> closeButton;
    // The audio manager's volume sliders, in decibels. They stand in this window, and go to the manager when it first
    // wakes, which moves them to the stored levels.
    Handle<Slider> musicSlider, effectsSlider;

    static constexpr std::string_view actionButtonKey = "ActionButton";

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void StoreActionButton(bool isOn);
    void HandSlidersToAudio();
};
