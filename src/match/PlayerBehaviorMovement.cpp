#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/SceneReferences.h"
#include "netschema/GameState.h"
#include "netschema/PlayerCommand.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Quat.h"
#include "platform/math/Scalar.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

// Steering, the owner's and controller's ticks, commands and the Mordax dash.

namespace {

// Mordax speeds up by this many units a second while it swims within this many degrees of straight, up to this share
// of its base speed.
constexpr float straightAngle = 15;
constexpr float sharkAcceleration = 25;
constexpr float sharkTopShare = 1.75f;
constexpr float turnRate = 8;       // Share of the way to the steering direction turned each second.
constexpr float swimEasing = 0.53f; // Share of the way XDIR moves toward the steering each tick.
constexpr float dashFactor = 3;
constexpr float dashSeconds = 0.5f;
constexpr float knockedOutSpeedFactor = 1.25f;
constexpr size_t keptCommandSpeeds = 128; // More than a poor link leaves unconfirmed.

} // namespace

void PlayerBehavior::OnJoystickMoved(Vec2 dir, float) {
    movControls.newMovDir.x = dir.x;
    movControls.newMovDir.z = dir.y;
    const Vec3 heading = movControls.newMovDir.Normalized();
    movControls.desiredVelocity = heading * movControls.currSpeed;
    if (arrowBase && heading != Vec3{})
        arrowBase->SetRotation(Quat::LookRotation(heading));
}

void PlayerBehavior::SimulateController() {
    SceneReferences* refs = GameLogic::sceneRefs.Get();
    AudioSource* proximity = refs ? refs->MusicMordaxProx() : nullptr;
    if (proximity && CurrentMordax) {
        const float distance = Distance(Object().Position(), CurrentMordax->Position());
        const float reach = proximity->farDistance;
        proximity->volume = reach > 0 ? std::clamp(1 - distance / reach, 0.0f, 1.0f) : 0.0f;
    }

    if (firstCall || State().CanMove) {
        PlayerCommandInput& input = PlayerCommand::Create(*Entity().Owner());
        input.MoveDirection = movControls.newMovDir;
        Entity().QueueInput(input.Command());
        SimulateSharkSwim();
        firstCall = false;
    }
}

void PlayerBehavior::ExecuteCommand(NetCommand& netCommand, bool resetState) {
    auto& command = static_cast<PlayerCommand&>(netCommand);
    SceneObject& avatar = Object();
    if (resetState) {
        avatar.SetPosition(command.Result.Position);
        avatar.SetRotation(command.Result.Rotation);
        return;
    }

    const float step = Time::Delta();
    // A command run again after a correction goes at the speed of its first run and changes no speed: the first run
    // has already done that.
    const bool isReplay = !command.IsFirstExecution();
    float speed = movControls.currSpeed;
    if (isReplay) {
        const auto first = std::ranges::find(firstRunSpeeds, command.Sequence(), &std::pair<uint32_t, float>::first);
        if (first != firstRunSpeeds.end())
            speed = first->second;
    } else if (!Entity().IsOwner()) {
        firstRunSpeeds.emplace_back(command.Sequence(), speed);
        if (firstRunSpeeds.size() > keptCommandSpeeds)
            firstRunSpeeds.pop_front();
    }
    if (characterController && characterController->IsEnabled())
        characterController->Move(avatar.Forward() * speed * step);

    const Vec3 steering = command.Input.MoveDirection.Get().Normalized();
    const bool steers = steering != Vec3{};
    const float angle = steers ? Angle(steering, avatar.Forward()) : 0.0f;
    const Quat target = Quat::LookRotation(steers ? steering : avatar.Forward());
    avatar.SetRotation(Slerp(avatar.Rotation(), target, step * turnRate));
    movControls.oldMovDir = command.Input.MoveDirection;

    if (State().PlayerInfo.IsShark && !isBoosting && !isReplay) {
        if (angle < straightAngle) {
            // One step may carry it past the top speed; it simply stops adding there.
            if (movControls.currSpeed < movControls.baseSpeed * sharkTopShare)
                movControls.currSpeed += step * sharkAcceleration;
        } else {
            movControls.currSpeed = movControls.baseSpeed;
        }
    }

    command.Result.Position = avatar.Position();
    command.Result.Rotation = avatar.Rotation();
}

void PlayerBehavior::SimulateOwner() {
    SimulateTest(false);
}

void PlayerBehavior::SimulateTest(bool force) {
    if (!force && (Entity().IsControlled() || !State().CanMove))
        return;
    SceneObject& avatar = Object();
    const float tick = 1.0f / static_cast<float>(Entity().Owner()->rules.tickRate);
    if (characterController)
        characterController->Move(avatar.Forward() * tick * movControls.currSpeed);
    SimulateSharkSwim();
    const Vec3 position = avatar.Position();
    avatar.SetPosition({position.x, 0, position.z});
}

void PlayerBehavior::SimulateSharkSwim() {
    const float d = Dot(Object().Right(), movControls.desiredVelocity.Normalized());
    const float bend = std::copysign(std::pow(std::abs(d), movControls.turnBlendPower), d);
    PlayerState& state = State();
    state.XDIR = Lerp(state.XDIR, bend, swimEasing);
}

void PlayerBehavior::SetSpeed(float speed) {
    movControls.currSpeed = speed;
    movControls.baseSpeed = speed;
}

void PlayerBehavior::UseMordaxSpeed(const MatchConfig& tuning) {
    const IGameState* game = GameLogic::MatchState();
    SetSpeed(tuning.shark.SpeedAt(game ? game->SharkData.SharkLevel.Get() : 0));
}

void PlayerBehavior::UseKnockedOutSpeed(const MatchConfig& tuning) {
    SetSpeed(tuning.boat.SpeedAt(State().PlayerInfo.BoatLevel) * knockedOutSpeedFactor);
}

void PlayerBehavior::FollowMordaxLevel(int level) {
    if (!Entity().IsOwner() && State().PlayerInfo.IsShark)
        SetSpeed(gameConfig.gameData.Match.shark.SpeedAt(level));
}

bool PlayerBehavior::MayAct() const {
    const NetEntity* entity = Object().Find<NetEntity>();
    return entity && entity->IsAttached() && State().CanMove;
}

void PlayerBehavior::StartBoostMordax() {
    if (!MayAct() || !State().PlayerInfo.IsShark || isBoosting)
        return;
    NetEntity& entity = Entity();
    entity.Owner()->CreateEvent<BoostMordaxEvent>(&entity, EventTargets::Everyone).Send();
}

void PlayerBehavior::OnEvent(BoostMordaxEvent&) {
    // Every peer asks again: only Mordax dashes, one dash at a time, and not while it may not move.
    if (!MayAct() || !State().PlayerInfo.IsShark || isBoosting)
        return;
    Start(BoostMordax());
}

Routine PlayerBehavior::BoostMordax() {
    isBoosting = true;
    movControls.currSpeed *= dashFactor;
    if (sharkAnims)
        sharkAnims->SetTrigger("DASH");
    if (dashSFX)
        dashSFX->Play();
    co_await Seconds(dashSeconds);
    movControls.currSpeed = movControls.baseSpeed;
    isBoosting = false;
}
