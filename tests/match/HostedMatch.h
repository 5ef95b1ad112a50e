#pragma once

#include "content/screens/MatchHud.h"
#include "core/events/ObservableCollider.h"
#include "match/AvatarRoom.h"
#include "match/GameDataEventListener.h"
#include "match/SceneReferences.h"
#include "match/host/ServerCallbacks.h"
#include "match/input/OnscreenJoyStick.h"
#include "match/pickups/PickUpID.h"
#include "match/weapons/Projectile.h"
#include "platform/physics/Collider.h"
#include "ui/match/hud/MatchHud.h"

#include <fmt/format.h>

// The host's match driver with its real operations, applying knock-outs and the choice of Mordax as the host's
// handlers do, and keeping what it heard.
class RecordingDriver final : public ServerCallbacks {
public:
    struct KnockOut {
        NetworkId entity = 0;
        bool eaten = false;
    };

    MatchConfig matchConfig;
    std::vector<KnockOut> knockOuts;
    std::vector<NetworkId> drops; // The avatars whose wrecks drop pickups.
    std::vector<NetworkId> selections;

    int KnockOutsOf(const NetEntity& entity) const {
        return static_cast<int>(std::ranges::count(knockOuts, entity.NetId(), &KnockOut::entity));
    }

    void OnEvent(ServerDisablePlayer& event) override {
        knockOuts.push_back({event.EntityToDisable.Get()->NetId(), event.Eaten});
        if (PlayerBehavior* player = GameLogic::DisablePlayer(event, true, matchConfig, *this))
            player->State().PlayerInfo.IsDisabled = true;
    }
    void OnEvent(SpawnPickupOnCollision& event) override { drops.push_back(event.DestroyedPlayer.Get()->NetId()); }
    void OnEvent(ServerSharkSelection& event) override {
        selections.push_back(event.EntityToTransform.Get()->NetId());
        GameLogic::SwitchToMordax(event, *this);
    }
};

struct SeatOptions {
    bool controlled = false; // The host's own avatar; otherwise a bot.
    bool sharkOnly = false;
};

// A quick match on a host alone: a game state with its seats named, the recording driver, and avatars that carry a
// hull, a mouth and a body as their skins would, wired as the dressing wires them. Seats stand 1000 apart until a
// test moves them together.
class HostedMatch : public AvatarRoom {
public:
    static constexpr int baseBoatScore = 50;
    static constexpr int baseSharkScore = 150;

protected:
    HostedMatch() {
        NetTemplates::Add(NetTemplateIds::GameData, Template("GameData", [](SceneObject& data) {
                              data.Add<NetEntity>().stateType = &TypeFactory<GameState>::Instance();
                              data.Add<QuietMatchData>();
                          }));
        config.shark = {.baseHealth = 100, .healthIncreasePerLevel = 50, .baseSpeed = 48, .speedIncreasePerLevel = 3};
        tables.boatGrowth = {{.score = 1000, .size = 1}, {.score = 2000, .size = 1.2f}, {.score = 0, .size = 1.4f}};
        tables.sharkGrowth = {{.score = 5000, .size = 20, .health = 100}, {.score = 0, .size = 24, .health = 150}};
        tables.baseBoatScore = baseBoatScore;
        tables.baseSharkScore = baseSharkScore;
    }

    // On a host alone, or with guests who see every avatar.
    GameState& StartGame(int guests = 0) {
        if (guests == 0)
            StartAlone();
        else
            Open(guests);
        auto tuning = std::make_shared<GameConfig>();
        tuning->gameData.Match = config;
        driver = &SceneObject::Create("Match").AddWith<RecordingDriver>([&](RecordingDriver& made) {
            made.session = &Host();
            made.config = tuning;
            made.matchConfig = config;
        });
        NetEntity& data = Host().Instantiate(NetTemplateIds::GameData);
        GameLogic::gameData = data.Object().Get<GameDataEventListener>();
        game = &data.StateAs<GameState>();
        for (int seat = 0; seat < GameState::seats; ++seat)
            game->PlayerScores[seat].PlayerName = fmt::format("Player_{}", seat + 1);
        game->SharkData.IsSharkAvailable = true;
        return *game;
    }

    // An avatar in play, far from the others.
    PlayerBehavior& Seat(int seat, int boatLevel = 0, SeatOptions options = {}) {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::Player, nullptr, {1000.0f * seat, 0, 0});
        if (options.controlled)
            entity.TakeControl();
        PlayerBehavior& avatar = Avatar(entity);
        avatar.sharkOnly = options.sharkOnly;
        avatar.growingData = tables;
        avatar.gameConfig.gameData.Match = config;
        Dress(avatar);
        PlayerState& state = avatar.State();
        state.PlayerInfo.PlayerName = fmt::format("Player_{}", seat + 1);
        state.PlayerInfo.BoatLevel = boatLevel;
        state.CanMove = true;
        Step(2);
        return avatar;
    }

    // Mordax by the host's own road: the role, the selection and the switch of models.
    PlayerBehavior& MakeMordax(int seat) {
        PlayerBehavior& avatar = Seat(seat);
        avatar.SetFirstShark();
        EXPECT_TRUE(RunUntil([&] { return avatar.shark->IsActiveSelf(); }));
        return avatar;
    }

    static void MoveOnto(PlayerBehavior& mover, const PlayerBehavior& target) {
        mover.Object().SetPosition(target.Object().Position());
    }

    // A swimmer worth `score` with a second collider on a child, both touching whatever stands at `at`.
    static SceneObject& Swimmer(Vec3 at, int score) {
        return Template("Swimmer",
                        [score](SceneObject& pickup) {
                            pickup.tag = "PickUp";
                            pickup.Add<PickUpID>().score = score;
                            pickup.Add<SphereCollider>(2.0f).isTrigger = true;
                            SceneObject& limb = pickup.AddChild("limb");
                            limb.tag = "PickUp";
                            limb.Add<SphereCollider>(1.0f).isTrigger = true;
                        })
            .Instantiate(at);
    }

    // A bullet of `shooter` on its way, at `at`.
    static Collider& Bullet(PlayerBehavior& shooter, int damage, Vec3 at = {0, 500, 0}) {
        SceneObject& bullet = SceneObject::Create("Bullet");
        bullet.SetPosition(at);
        auto& projectile = bullet.Add<Projectile>();
        projectile.owner = shooter.Entity();
        projectile.damage = damage;
        return bullet.Add<SphereCollider>();
    }

    int Marked() const {
        return static_cast<int>(
            std::ranges::count_if(game->PlayerScores, [](const PlayerInfo& row) { return row.IsShark.Get(); }));
    }

    // The HUD of this device, with the joystick, as the match scene holds them.
    MatchHud& ShowHud() {
        MatchHud& hud = AddMatchHud(SceneObject::Create("Menu"));
        hud.ShowMatchHUD();
        auto& refs = SceneObject::Create("Refs").Add<SceneReferences>();
        refs.joyStick = SceneObject::Create("Joystick").Add<OnscreenJoyStick>();
        refs.matchCanvas = hud;
        GameLogic::sceneRefs = refs;
        return hud;
    }

    // The colliders that dressing gives every copy of an avatar.
    static void Dress(PlayerBehavior& avatar) {
        auto& hull = avatar.ships->Add<ObservableCollider>();
        avatar.ships->Add<SphereCollider>(9.0f).isTrigger = true;
        hull.OnTrigEnter.Add(&avatar, &PlayerBehavior::PickedUp);
        avatar.boatBody = hull;

        auto& mouth =
            avatar.shark->AddChild("mouth", Placement{{0, 0, 10}, Quat{}, Vec3::one}).Add<ObservableCollider>();
        mouth.Object().Add<SphereCollider>(6.0f).isTrigger = true;
        mouth.OnTrigEnter.Add(&avatar, &PlayerBehavior::PickedUp);
        avatar.sharkMouth = mouth;

        auto& body = avatar.shark->AddChild("body").Add<ObservableCollider>();
        body.Object().Add<SphereCollider>(8.0f).isTrigger = true;
        body.OnTrigEnter.Add(&avatar, &PlayerBehavior::OnSharkBodyEnter);
        avatar.sharkBody = body;
    }

    GrowingThresholds tables;
    RecordingDriver* driver = nullptr;
    GameState* game = nullptr;
};
