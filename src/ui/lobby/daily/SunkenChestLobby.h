#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

class Animator;
class AudioSource;
class SunkenChestWindow;
class TextWidget;
class ViewTransitionEvents;

// The lobby's chest button, there while a chest found in a run waits: it counts down to the moment the chest may be
// opened, then shakes now and then until the player opens it.
class SunkenChestLobby : public Component {
public:
    Handle<SunkenChestWindow> sunkenChestWindow;
    Handle<TextWidget> timeText;   // its parent holds the whole time display
    Handle<AudioSource> rattleSFX; // heard with each shake; may be missing

    void OnWake() override;
    void OnFrame() override;

    void ButtonClicked();
    void ShowTime();
    void Shake();
    void HideButton();
    // For developers: makes the waiting chest openable now.
    void ForceReward();

    // The label: "Open" once the moment has passed, "0h 1m" in the last minute, else hours and minutes.
    static std::string LabelFor(double minutesLeft, const std::string& openText);

private:
    void SetUpChest();

    Handle<ViewTransitionEvents> sunkenChestWindowEvents;
    int64_t time = 0; // the opening moment, in ticks
    Handle<Animator> anim;
    bool shaking = false;
};

// What the stored chest says, in ticks of local time: a chest whose moment cannot be read may be opened at once.
int64_t StoredChestTicks();
// Minutes from now until the moment of `ticks`; negative once it has passed.
double MinutesUntil(int64_t ticks);
// "2h 5m": the hours within the day and the minutes within the hour, of a span that is not negative.
std::string HoursAndMinutes(double minutes);
