/*
 * Runs the lobby's chest button off one stored moment. SetUpChest hides the button when no chest
 * is stored, else keeps the moment in `time`; OnFrame turns it into the label and starts the
 * shaking once it has passed. A press reads the stored moment again and either collects through
 * the window or opens the window to show the wait.
 */
#include "ui/lobby/daily/SunkenChestLobby.h"

#include "core/settings/Prefs.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/localization/Localization.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/daily/SunkenChestWindow.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace {

// A tick is 100 nanoseconds, 10,000,000 to the second.
constexpr double ticksPerMinute = 60.0 * 10'000'000;
// Seconds between two shakes of an openable chest: a whole number from 2 to 4.
constexpr int shakeMin = 2, shakeLimit = 5;

} // namespace

int64_t StoredChestTicks() {
    const std::string stored = Prefs::GetString(SunkenChest::unlockKey);
    int64_t ticks = 0;
    // The whole text must be a number: "12x" stops at the x and counts as damaged. Tick 0 lies far
    // in the past, hence an open chest.
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    // A damaged value would otherwise keep the chest shut for ever: it opens at once.
    if (error != std::errc() || end != stored.data() + stored.size())
        return 0;
    return ticks;
}

double MinutesUntil(int64_t ticks) {
    // Apart, so that a stored moment near either end of the numbers cannot overflow the difference.
    return (static_cast<double>(ticks) - static_cast<double>(DateTime::Now().Ticks())) / ticksPerMinute;
}

std::string HoursAndMinutes(double minutes) {
    const auto whole = static_cast<long long>(minutes);
    // 125.9 minutes are cut to 125 and read "2h 5m"; whole days drop out, so 1500 minutes read "1h
    // 0m".
    return fmt::format("{}h {}m", whole / 60 % 24, whole % 60);
}

std::string SunkenChestLobby::LabelFor(double minutesLeft, const std::string& openText) {
    if (minutesLeft < 0)
        return openText;
    // Half a minute would otherwise be cut to "0h 0m".
    if (minutesLeft < 1)
        return "0h 1m";
    return HoursAndMinutes(minutesLeft);
}

void SunkenChestLobby::OnWake() {
    SetUpChest();
}

void SunkenChestLobby::SetUpChest() {
    anim = Object().FindInChildren<Animator>(Inactive::Include);
    if (sunkenChestWindow)
        sunkenChestWindowEvents = sunkenChestWindow->Object().Find<ViewTransitionEvents>();
    if (!Prefs::HasKey(SunkenChest::unlockKey)) {
        Object().SetActive(false);
        return;
    }
    if (anim)
        anim->SetEnabled(true);
    time = StoredChestTicks();
    if (Prefs::HasKey(SunkenChest::lobbyAnimKey)) {
        ShowTime();
    } else {
        if (anim)
            anim->SetTrigger("Entry");
        // Set as soon as the entry is triggered, so later set-ups go straight to the time display.
        Prefs::SetInt(SunkenChest::lobbyAnimKey, 1);
    }
}

void SunkenChestLobby::OnFrame() {
    const double left = MinutesUntil(time);
    timeText->text = LabelFor(left, Translate("SunkenChest/Txt_Open"));
    // The flag lets one chain of shakes start; Shake then renews itself, and without the flag
    // every frame would add another chain.
    if (left < 0 && !shaking) {
        shaking = true;
        StartAfter(GameRandom().Int(shakeMin, shakeLimit), {this, &SunkenChestLobby::Shake});
    }
}

void SunkenChestLobby::ButtonClicked() {
    if (MinutesUntil(StoredChestTicks()) <= 0)
        sunkenChestWindow->CollectReward();
    else if (sunkenChestWindowEvents)
        sunkenChestWindowEvents->PlayIntro();
}

void SunkenChestLobby::ShowTime() {
    timeText->Object().Parent()->SetActive(true);
}

void SunkenChestLobby::Shake() {
    if (anim)
        anim->SetTrigger("Shake");
    if (rattleSFX)
        rattleSFX->Play();
    StartAfter(GameRandom().Int(shakeMin, shakeLimit), {this, &SunkenChestLobby::Shake});
}

void SunkenChestLobby::HideButton() {
    Object().SetActive(false);
}

void SunkenChestLobby::ForceReward() {
    Prefs::SetString(SunkenChest::unlockKey, std::to_string(DateTime::Now().Ticks()));
    // SetUpChest does not switch the object on itself, so a button hidden earlier has to be
    // activated here.
    Object().SetActive(true);
    SetUpChest();
}
