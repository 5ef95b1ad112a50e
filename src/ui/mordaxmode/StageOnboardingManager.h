#pragma once

#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/StageType.h"
#include "platform/scene/Component.h"

#include <vector>

class OBStepPanel;
class PassiveOBMessage;

// The tutorial of the first run: numbered step panels that the player answers and numbered passive messages. The run
// decides when each comes; this watches for the tutorial's pier and building to fall, tells the run when the trails
// go and when the real run starts, and remembers once the building is down that the tutorial is done.
class StageOnboardingManager : public Component {
public:
    static constexpr std::string_view completeKey = "StageOnboardingComplete";
    static constexpr StageType tutorialStage = StageType::Corvale_Onboarding;
    // What the run's clock starts at once the building falls.
    static constexpr int gameTimeAfterTutorial = 6;
    static constexpr float buildingMessageSeconds = 5;

    float activeStepDuration = 2; // seconds before a step's button answers
    std::vector<Handle<OBStepPanel>> stepPanels;
    std::vector<Handle<PassiveOBMessage>> passiveStepMessages;
    int step = 0;
    bool OBFinished = false;
    bool pierDestroyed = false;

    // False when the tutorial is done already, or when the run is on another stage than the tutorial's: only its cove
    // has the trails, the pier and the building that end it. Needs the run's bus open.
    bool Init(StageType stage = tutorialStage);
    void ShowStep(int index, Action onContinueOB);
    // With a duration of 0 or less the message stays until another replaces it.
    void ShowPassiveStep(int index, float duration);

private:
    void HideEveryPassiveMessage();
    Routine HidePassiveMessage(int index, float duration);
    Routine AllowContinue(Action onContinueOB, int index);
    void OnDeath(const GameEvents::Death& death);
};
