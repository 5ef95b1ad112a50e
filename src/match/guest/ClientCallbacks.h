#pragma once

#include "flow/config/GameConfig.h"
#include "netschema/GlobalEventListener.h"
#include "platform/events/Event.h"
#include "platform/scene/Routine.h"

#include <memory>

class Match;
class Matchmaking;
class OnscreenJoyStick;
class PickUpContainerConfig;
class PlayerBehavior;
class UIGuidingArrow;

// A guest's side of the match: it dresses the avatars as their copies arrive, takes its own avatar when control of it
// comes, applies the host's global events to the local copies with the same operations as the host, and stops the
// networking at the end. The session adds one on every guest (a client-only listener class of the session manager);
// the host never has one. The launcher hands it the tuning at the guest's launch.
class ClientCallbacks : public GlobalEventListener {
public:
    Handle<PickUpContainerConfig> container; // The pickup templates; taken with control of the own avatar.
    Handle<OnscreenJoyStick> joystick;       // Steers the own avatar.
    Handle<UIGuidingArrow> sharkPointer;     // Points at each new Mordax.
    std::shared_ptr<const GameConfig> config;
    Handle<PlayerBehavior> behavior;    // The avatar of the entity last received.
    Handle<PlayerBehavior> localPlayer; // This device's own avatar.
    Event<> GameFinished;               // The host's global end has arrived; the launcher shows Continue.
    Handle<Match> match;

    void Init(std::shared_ptr<const GameConfig> gameConfig) { config = std::move(gameConfig); }

    void OnStart() override;
    void OnEnd() override;

    void ControlOfEntityGained(NetEntity& entity) override;
    void EntityReceived(NetEntity& entity) override;
    void OnDisconnectedFromServer();

    void OnEvent(CreatePickUpEvent& event) override;
    void OnEvent(SpawnPickupOnCollision& event) override;
    void OnEvent(ServerPickedUpEvent& event) override;
    void OnEvent(ServerGrowSharkEvent& event) override;
    void OnEvent(ServerDisablePlayer& event) override;
    void OnEvent(ServerSharkSelection& event) override;
    void OnEvent(GameEndEvent& event) override;
    void OnEvent(Matchmaking_ServerBeganMatch& event) override;

    static constexpr double resultWaitSeconds = 5; // How long the end waits for the own result and experience.

private:
    // The own avatar has its result and its experience, or there is none to wait for.
    bool HasOwnResult() const;
    Routine FinishWhenResultIsIn();
    // Stops this guest's networking and offers Continue, once.
    void Finish();
    bool isEnding = false, hasFinished = false;
    // Dresses an avatar in the skins that its entity's loadout names, the defaults without one.
    void Dress(NetEntity& entity, PlayerBehavior& avatar);
    Handle<Matchmaking> subscribedTo; // Whose DisconnectedFromServer this listens to.
};
