#include "flow/lobby/LobbyBoostTimer.h"

#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// The stored end of a boost, the minimum date when there is none or it cannot be read.
DateTime StoredEnd(std::string_view key) {
    return Prefs::GetDate(key).value_or(DateTime{});
}

} // namespace

void LobbyBoostTimer::OnStart() {
    // It keeps listening whatever it finds now: a boost may be granted while an earlier one is shown or after one that
    // ran out while the game was closed.
    LobbyEvents::Receive<LobbyEvents::ActivateBoost>().Subscribe(this, [this] { Init(); });
    Init();
}

void LobbyBoostTimer::Init() {
    const DateTime now = DateTime::Now();
    const DateTime end = StoredEnd(Key());
    if (end == DateTime{})
        return;
    // An end that has passed is left for the progress store to reset when it next counts the boost.
    if (now < end)
        ActivateTimer(end - now);
}

std::string LobbyBoostTimer::FormatRemaining(TimeSpan remaining) {
    const auto total = static_cast<long long>(std::trunc(remaining.count()));
    const long long hours = total / 3600 % 24;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    if (hours <= 0)
        return fmt::format("{}m {}s", minutes, seconds);
    return fmt::format("{}h {}m", hours, minutes);
}

void LobbyBoostTimer::ActivateTimer(TimeSpan remaining) {
    countDownRoutine.Stop();
    countDownRoutine = Start(CountDown(remaining));
    if (transitionEvents)
        transitionEvents->PlayIntro();
}

Routine LobbyBoostTimer::CountDown(TimeSpan remaining) {
    for (;;) {
        for (auto wholeSeconds = static_cast<long long>(std::trunc(remaining.count())); wholeSeconds > 0;
             --wholeSeconds) {
            if (timerText)
                timerText->text = FormatRemaining(remaining);
            co_await Seconds(1);
            remaining -= TimeSpan(1);
        }
        // The stored end is read again before it is wiped: a boost granted meanwhile, or a clock that was set back,
        // leaves time that the progress store still counts.
        const DateTime now = DateTime::Now();
        const DateTime end = StoredEnd(Key());
        if (end - now < TimeSpan(1))
            break;
        remaining = end - now;
    }
    Hide();
}

void LobbyBoostTimer::Hide() {
    Prefs::SetDate(Key(), DateTime{});
    if (transitionEvents)
        transitionEvents->PlayOutro();
}
