/*
 * Brings at most one sunken chest into a run. Init creates it hidden and subscribes to deaths and
 * finds; each eligible death draws against a rising rate, and a hit places the chest where the
 * victim died. Picking it up sets spawned, after which each subscription cancels itself at its
 * next event.
 */
#include "mordaxmode/run/SunkenChestManager.h"

#include "core/settings/Prefs.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "platform/math/Random.h"
#include "ui/mordaxmode/SunkenChestView.h"

void SunkenChestManager::Init(Handle<SunkenChestView> view) {
    sunkenChestView = view;
    // Without these conditions met, nothing is subscribed or created for the run.
    if (Prefs::HasKey(SunkenChest::unlockKey) || !Prefs::HasKey(lobbyOnboardingKey))
        return;
    currentRate = spawnRate;
    deaths = GameEvents::Receive<GameEvents::Death>().Subscribe(this, &SunkenChestManager::OnPickupCallback);
    finds = GameEvents::Receive<GameEvents::SunkenChest>().Subscribe(this, &SunkenChestManager::ChestPickedUp);
    SceneObject& copy = chestTemplate.Instantiate();
    spawnedChest = copy.Get<SunkenChest>();
    spawnedChest->model->SetActive(false);
}

void SunkenChestManager::OnPickupCallback(const GameEvents::Death& death) {
    // Once the chest is taken, the first record to come ends the listening.
    if (spawned) {
        deaths.Cancel();
        return;
    }
    // Victims below the required level neither draw nor raise the rate.
    if (death.LevelRequirement < levelRequirement)
        return;
    const int drawn = GameRandom().Int(0, 100);
    // At a rate of 5 the draws 0 to 5 succeed; a miss adds spawnIncrease for the next death.
    if (currentRate >= static_cast<float>(drawn))
        SpawnChest(*death.victim);
    else
        currentRate += spawnIncrease;
}

void SunkenChestManager::ChestPickedUp(const GameEvents::SunkenChest&) {
    if (spawned) {
        finds.Cancel();
        return;
    }
    // Set by the pick-up, not by the chest's appearance, so deaths still draw while it lies
    // waiting.
    spawned = true;
    sunkenChestView->ShowMessage();
}

void SunkenChestManager::SpawnChest(const SceneObject& victim) {
    // A chest already showing stays where it is, even when a later death draws a hit.
    if (spawnedChest->model->IsActiveSelf())
        return;
    spawnedChest->Object().SetPosition(victim.Position());
    spawnedChest->Reset();
}
