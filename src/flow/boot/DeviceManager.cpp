/*
 * Sets up the screen and frame rate as the boot scene wakes, picks a quality for Android devices,
 * then loads the next scene. ChooseQuality is a plain lookup of screen size and memory in a table;
 * SetQuality feeds it the device's figures and applies the level and the resolution.
 */
#include "flow/boot/DeviceManager.h"

#include "core/settings/Prefs.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "ui/display/ResolutionManager.h"

#include <climits>

namespace {

struct QualityRow {
    int minWidth, maxWidth, minHeight, maxHeight, minMemory, maxMemory; // Pixels and megabytes, both ends included.
    QualityChoice choice;
};

constexpr int unlimited = INT_MAX;

// The first row that fits wins, so the order matters.
constexpr QualityRow qualityRows[] = {
    {1440, unlimited, 2960, unlimited, 2500, unlimited, {5, true}},
    {1440, unlimited, 2560, unlimited, 2500, unlimited, {5, false}},
    {1080, unlimited, 2220, unlimited, 2500, unlimited, {5, true}},
    {1080, 1080, 1920, 1920, 2500, unlimited, {5, false}},
    {1080, unlimited, 1920, unlimited, 1500, unlimited, {4, false}},
    {0, 1080, 0, 1920, 1500, unlimited, {2, true}},
    {1080, unlimited, 1920, unlimited, 0, 1500, {2, false}},
    {0, 1080, 0, 1920, 0, 1500, {1, false}},
};

constexpr bool Within(int value, int min, int max) {
    return value >= min && value <= max;
}

} // namespace

// A 1080 by 2160 screen with 4000 MB misses the first four rows, the third because 2160 is below
// 2220, and gets level 4 at half resolution from the fifth. At exactly 1500 MB a row for more
// memory and a row for less can both fit, and the earlier one wins. With no row fitting, the
// default choice is level 5 at full resolution.
QualityChoice DeviceManager::ChooseQuality(int width, int height, int memoryMegabytes) {
    for (const QualityRow& row : qualityRows)
        if (Within(width, row.minWidth, row.maxWidth) && Within(height, row.minHeight, row.maxHeight) &&
            Within(memoryMegabytes, row.minMemory, row.maxMemory))
            return row.choice;
    return {};
}

void DeviceManager::OnWake() {
    // A rate left at 0 becomes 30; in the editor 60 replaces whatever was set.
    if (targetFPS == 0)
        targetFPS = 30;
    Engine::Get<Screen>().neverSleeps = true;
    if (Engine::Get<Device>().RunsOn() == Platform::Editor)
        targetFPS = 60;
    Time::SetTargetFrameRate(targetFPS);

    if (!hasRun)
        SetQuality();
    Start(LoadFirstScene());
}

void DeviceManager::SetQuality() {
    // Set before the platform check, so other platforms count as done too.
    hasRun = true;
    const Device& device = Engine::Get<Device>();
    if (device.RunsOn() != Platform::Android)
        return;

    const Screen& screen = Engine::Get<Screen>();
    const int memory = device.MemoryMegabytes();
    const QualityChoice choice = ChooseQuality(screen.width, screen.height, memory);
    SetQualityLevel(choice.level);
    if (choice.isFullResolution)
        ResolutionManager::SetFullRes();
    else
        ResolutionManager::SetHalfRes();
    LogInfo("Current System Memory: {}", memory);
}

void DeviceManager::SetQualityLevel(int level) {
    LogInfo("Setting Quality Level {}", level);
    Engine::Get<Screen>().qualityLevel = level;
}

Routine DeviceManager::LoadFirstScene() {
    co_await Seconds(0.1);
    Scenes::Load(Prefs::GetBool("Consented") ? "Menu" : "LegalNotice");
}
