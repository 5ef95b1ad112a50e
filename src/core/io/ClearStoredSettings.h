#pragma once

#include "platform/scene/Component.h"

#include <string>

// A development button that wipes every stored setting, whoever wrote it, and starts again.
class ClearStoredSettings : public Component {
public:
    // With the settings gone, the game starts from its boot scene, consent and all.
    std::string sceneAfterReset = "DeviceManager";

    void OnStart() override;
    // Only wipes.
    void ResetPrefs();
};
