/*
 * Runs the tutorial's panels and messages when the run asks for them, and follows deaths on the
 * event bus to move it on. Deaths are heard only after Init has returned true. Waits for a button
 * or a timeout run as routines, while two flags let the pier and the building count once each.
 */
#include "ui/mordaxmode/StageOnboardingManager.h"

#include "core/settings/Prefs.h"
#include "meta/services/Analytics.h"
#include "platform/widgets/Button.h"
#include "ui/mordaxmode/OBStepPanel.h"

bool StageOnboardingManager::Init(StageType stage) {
    // Only the key's presence counts, so the 0 that OnDeath stores still marks the tutorial as
    // done.
    if (stage != tutorialStage || Prefs::HasKey(completeKey))
        return false;
    GameEvents::Receive<GameEvents::Death>().Subscribe(this, &StageOnboardingManager::OnDeath);
    return true;
}

void StageOnboardingManager::ShowStep(int index, Action onContinueOB) {
    HideEveryPassiveMessage();
    // An index without a panel makes at() throw std::out_of_range; a negative one turns huge in
    // the cast and throws too.
    stepPanels.at(static_cast<size_t>(index))->Show();
    Start(AllowContinue(std::move(onContinueOB), index));
}

void StageOnboardingManager::ShowPassiveStep(int index, float duration) {
    HideEveryPassiveMessage();
    passiveStepMessages.at(static_cast<size_t>(index))->Show();
    if (duration > 0)
        Start(HidePassiveMessage(index, duration));
}

void StageOnboardingManager::HideEveryPassiveMessage() {
    for (const Handle<PassiveOBMessage>& message : passiveStepMessages)
        message->Hide();
}

Routine StageOnboardingManager::HidePassiveMessage(int index, float duration) {
    co_await Seconds(duration);
    passiveStepMessages.at(static_cast<size_t>(index))->Hide();
}

Routine StageOnboardingManager::AllowContinue(Action onContinueOB, int index) {
    // The handler is added only after this wait, so a press in the first 2 seconds (by default)
    // never reaches onContinueOB.
    co_await Seconds(activeStepDuration);
    const Handle<OBStepPanel> panel = stepPanels.at(static_cast<size_t>(index));
    panel->ContextButton().clicked.Add(this, [onContinueOB, panel, index] {
        onContinueOB();
        panel->ContextButton().clicked.Clear();
        panel->Hide();
        Analytics::NewMordaxMode::FinishedStageOBStep(index);
    });
}

void StageOnboardingManager::OnDeath(const GameEvents::Death& death) {
    const SceneObject* victim = death.victim.Get();
    if (!victim)
        return;
    if (!OBFinished && victim->tag == "Building") {
        ShowPassiveStep(2, buildingMessageSeconds);
        GameEvents::Publish(GameEvents::GameStart{.gameTime = gameTimeAfterTutorial});
        Prefs::SetInt(completeKey, 0);
        OBFinished = true;
    } else if (!pierDestroyed && victim->tag == "Pier") {
        GameEvents::Publish(GameEvents::DeactivateOBTrails{});
        Start(HidePassiveMessage(1, 0));
        pierDestroyed = true;
    }
}
