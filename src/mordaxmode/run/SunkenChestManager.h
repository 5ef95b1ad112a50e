#pragma once

#include "mordaxmode/run/GameEvents.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <cstdint>

class SunkenChest;
class SunkenChestView;

// Brings the run's one sunken chest up where a big enough pickup died, on a chance that grows with every kill that
// fails to bring it. Once the shark has taken it, no more rolls: the found message shows, and the run has no other.
// A run has no chest while a found one waits in the lobby, nor before the lobby's tutorial is done.
class SunkenChestManager : public Component {
public:
    static constexpr const char* lobbyOnboardingKey = "LobbyOnboardingComplete";

    float spawnRate = 5;          // Percent, at the start of the run.
    float spawnIncrease = 0.1f;   // Percent, added after each roll that fails.
    int32_t levelRequirement = 2; // The lowest level requirement of a victim that rolls.
    Template chestTemplate;       // Carries the SunkenChest.

    Handle<SunkenChest> spawnedChest; // The run's one copy, made by Init.
    Handle<SunkenChestView> sunkenChestView;
    bool spawned = false; // The chest was taken in this run.
    float currentRate = 0;

    // Called once by the run's manager when it wakes, after the run's bus is opened.
    void Init(Handle<SunkenChestView> view);

    void OnPickupCallback(const GameEvents::Death& death);
    void ChestPickedUp(const GameEvents::SunkenChest& found);
    // Brings the chest up at the victim, unless it is already up.
    void SpawnChest(const SceneObject& victim);

private:
    Subscription deaths, finds;
};
