// The run's clock: a tick each second of game time, the warnings near its end, bonus seconds, and the time-out.
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/widgets/TextWidget.h"
#include "ui/mordaxmode/RemainingTimeToastView.h"
#include "ui/mordaxmode/TimerView.h"

#include <string>

namespace {

constexpr int toastAtSeconds = 15;
constexpr int lastSeconds = 5;

} // namespace

Routine MordaxModeManager::StartMatchTimer() {
    ui->timerView->Show();
    ui->timerView->SetTimeFromSeconds(baseGameTime);
    while (true) {
        if (gameTime <= 0) {
            ui->lastSecondsTxt->Object().SetActive(false);
            TimeOutGameEnd();
            co_return;
        }
        if (gameTime == toastAtSeconds) {
            ui->remainingTimeToastView->SetUp(toastAtSeconds);
            ui->remainingTimeToastView->Show();
        } else if (gameTime <= lastSeconds) {
            ui->lastSecondsTxt->text = std::to_string(gameTime);
            ui->lastSecondsTxt->Object().SetActive(true);
        }
        ui->timerView->SetTimeFromSeconds(gameTime);
        co_await Seconds(1);
        gameTime -= 1;
        totalTimePlayed += 1;
    }
}

// A clock that runs already stops first, so that the run never counts two seconds a second.
void MordaxModeManager::RestartClock() {
    timeRoutine.Stop();
    timeRoutine = Start(StartMatchTimer());
}

void MordaxModeManager::AddBonusSeconds(int32_t seconds, float hideDelay) {
    ui->lastSecondsTxt->Object().SetActive(false);
    gameTime += seconds;
    ui->timerView->ShowBonusTime(seconds, hideDelay);
}

void MordaxModeManager::TimeOutGameEnd() {
    if (endStarted || offerOpen)
        return;
    PrepareGameEnd(false);
    SetShield(Shield::TimeOut, true);
    if (Shark())
        Shark()->StopMoving();
    OfferContinue(true);
}

// A shark that is hit again while its offer is up, or after the end, ends nothing more.
void MordaxModeManager::OnPlayerDeath() {
    if (endStarted || offerOpen)
        return;
    PrepareGameEnd(true);
    if (Shark())
        Shark()->StopMoving();
    OfferContinue(false);
}
