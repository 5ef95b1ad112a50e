#pragma once

#include "platform/scene/Component.h"

class Button;

namespace GlimmetUI {
class ToggleAction;
}

// The vibration switch and the help page of the settings window. The lobby calls Init when it wakes.
class SettingsPanel : public Component {
public:
    Handle<GlimmetUI::ToggleAction> toggle; // Its on-events switch haptics on, its off-events off.
    Handle<Button> closeButton, supportButton;

    static constexpr std::string_view vibrationsKey = "Vibrations";

    // Brings the switch into the stored state; a first visit stores vibrations on.
    void Init();
    void ToggleVibrations(bool vibrate);
    void OpenFaq();
};
