#pragma once

#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"

// What the device can afford: a quality level from 0 to 5, and whether the 3D view is drawn at the full size of the
// screen or at half of it.
struct QualityChoice {
    int level = 5;
    bool isFullResolution = true;
    bool operator==(const QualityChoice&) const = default;
};

// The boot scene's component. It readies the device and then moves on to the consent screen or, once the player has
// consented, straight to the menu.
class DeviceManager : public Component {
public:
    int targetFPS = 0; // Steps a second; 0 leaves it to the platform.

    // For a phone with a screen of that many pixels and that much memory.
    static QualityChoice ChooseQuality(int width, int height, int memoryMegabytes);

    void OnWake() override;

private:
    void SetQuality();
    static void SetQualityLevel(int level);
    Routine LoadFirstScene();

    // The quality is chosen once a game, however often the boot scene loads.
    static inline Resettable<bool> hasRun;
};
