#pragma once

#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/Radar.h"
#include "netschema/MatchRoom.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Slider.h"

// The match data's listener, without the countdown and the clock that the launcher starts.
class QuietMatchData : public GameDataEventListener {
public:
    void StartMatch() override {}
    void Boost(GameMode) override {}
};

// A room whose avatars are the game's own, each with bare stand-ins for its models: three boat stages under `ships`,
// the fisherman, the shark, the paddle boat and the shark's shadow, and a radar.
class AvatarRoom : public MatchRoom {
protected:
    AvatarRoom() {
        NetTemplates::Add(NetTemplateIds::Player, Template("Player", [](SceneObject& avatar) {
                              avatar.Add<NetEntity>().stateType = &TypeFactory<PlayerState>::Instance();
                              auto& player = avatar.Add<PlayerBehavior>();
                              SceneObject& ships = avatar.AddChild("ships");
                              player.ships = ships;
                              player.baseBoat = ships.AddChild("baseBoat");
                              player.secondBoat = ships.AddChild("secondBoat");
                              player.thirdBoat = ships.AddChild("thirdBoat");
                              player.fisherman = avatar.AddChild("fisherman");
                              player.shark = avatar.AddChild("shark");
                              player.shark->SetActive(false);
                              player.paddleBoat = avatar.AddChild("paddleBoat");
                              player.sharkShadow = avatar.AddChild("sharkShadow");
                              player.infoDisplay = avatar.AddChild("infoDisplay");
                              player.arrowBase = avatar.AddChild("arrowBase");
                              player.arrowBase->SetActive(false);
                              player.arrow = player.arrowBase->AddChild("arrow");
                              player.healthBar = avatar.AddChild("healthBar").Add<Slider>();
                              SceneObject& radar = avatar.AddChild("radar");
                              radar.Add<SphereCollider>().isTrigger = true;
                              player.radar = radar.Add<Radar>();
                          }));
        config.firstBoatEvolution = 2;
        config.secondBoatEvolution = 4;
        config.respawnTimer = 3;
        config.boat.baseSpeed = 45;
        config.boat.speedIncreasePerLevel = 2;
    }

    // A host alone, as a quick match with no guests plays.
    void StartAlone() {
        Peer& peer = AddPeer();
        peer.session->StartSinglePlayer();
        Step(2);
    }

    static PlayerBehavior& Avatar(NetEntity& entity) { return entity.Object().Get<PlayerBehavior>(); }

    // The same avatar as another peer sees it.
    static NetEntity* CopyOn(const Session& session, const NetEntity& entity) {
        return session.FindEntity(entity.NetId());
    }

    MatchConfig config;
};
