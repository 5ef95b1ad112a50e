#include "apps/autopilot/Autopilot.h"

#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/Radar.h"
#include "match/SceneReferences.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "match/pickups/PickUpID.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "platform/input/Input.h"
#include "platform/math/Scalar.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/Session.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "ui/match/hud/ActionButton.h"
#include "ui/match/hud/MatchHud.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// World units. A boat's gun reaches about 55.
constexpr float gunRange = 50;
constexpr float keepAway = 32;     // Closer than this to Mordax, a boat turns and runs.
constexpr float mordaxShadow = 45; // Swimmers this close to Mordax are not worth the risk.
constexpr float biteRange = 45;    // Mordax dashes at a boat this close.
constexpr float arenaLimit = 600;  // Past this the autopilot heads back toward the middle.
// With nothing in sight the autopilot circles the middle at about this distance, where most swimmers come up.
constexpr float roamRadius = 260;
// A gun that forgot the opening shark while it swims inside the sensor's reach aims again only after the shark has
// left it and come in anew.
constexpr float sensorReach = 60;
constexpr float reenterBeyond = 75;
constexpr int refreshSteps = 30;

// What the screen shows around the own avatar, as a player sees it: the camera hangs behind on -z and looks down
// toward +z, so the sea ahead reaches further and widens. Mordax's camera is pulled back and shows more.
constexpr float sightBehind = 70;
constexpr float sightAhead = 250;
constexpr float sightHalfWidth = 50;  // At the avatar, and behind it.
constexpr float sightWidening = 0.4f; // Half-width gained for each unit ahead.
constexpr float mordaxSight = 2;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

bool IsOut(const PlayerBehavior& player) {
    const PlayerInfo& info = player.State().PlayerInfo;
    return info.IsDisabled || !player.Object().IsActive();
}

const PlayerBehavior* FindMordax(const PlayerBehavior& self) {
    for (const auto& [object, player] : *GameLogic::currentPlayers)
        if (player && player.Get() != &self && player->Entity().IsAttached() && player->State().PlayerInfo.IsShark &&
            !IsOut(*player))
            return player.Get();
    return nullptr;
}

// Sideways around `center`, so that a boat keeps its distance and its gun on target.
Vec3 Circle(Vec3 from, Vec3 center) {
    const Vec3 out = Flat(from - center).Normalized();
    return {-out.z, 0, out.x};
}

// Whether the screen of the avatar at `from` shows `thing`.
bool InSight(Vec3 from, Vec3 thing, bool asMordax) {
    const float scale = asMordax ? mordaxSight : 1;
    const Vec3 offset = Flat(thing - from) / scale;
    const float halfWidth = sightHalfWidth + sightWidening * std::max(offset.z, 0.0f);
    return offset.z > -sightBehind && offset.z < sightAhead && std::abs(offset.x) < halfWidth;
}

// Round the middle of the sea, drawn in toward the circle of `roamRadius`.
Vec3 Roam(Vec3 from) {
    const Vec3 flat = Flat(from);
    if (flat.Length() < 1)
        return {1, 0, 0};
    const Vec3 outward = flat.Normalized();
    return Circle(from, {}) + outward * ((roamRadius - flat.Length()) / roamRadius);
}

} // namespace

void Autopilot::Refresh() {
    if (--stepsToRefresh > 0)
        return;
    stepsToRefresh = refreshSteps;
    const SceneReferences* refs = GameLogic::sceneRefs.Get();
    const MatchHud* hud = refs ? refs->MatchCanvas() : nullptr;
    actions = hud ? hud->action : Handle<ActionButton>();
    openingShark = {};
    if (const GameDataEventListener* data = GameLogic::gameData.Get())
        if (const Session* session = data->Entity().Owner())
            for (NetEntity* entity : session->Entities())
                if (auto* shark = entity->Object().Find<SharkTargetBehavior>())
                    openingShark = *shark;
}

std::optional<Vec3> Autopilot::NearestPickup(Vec3 from, bool asMordax, const PlayerBehavior* avoid) const {
    std::optional<Vec3> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& [id, pickUp] : *GameLogic::pickUpsInScene) {
        if (!pickUp || !pickUp->Object().IsActive())
            continue;
        const Vec3 at = pickUp->Object().Position();
        if (!InSight(from, at, asMordax))
            continue;
        if (avoid && Distance(Flat(at), Flat(avoid->Object().Position())) < mordaxShadow)
            continue;
        if (const float distance = Distance(Flat(at), Flat(from)); distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

std::optional<Autopilot::Aim> Autopilot::BoatAim(const PlayerBehavior& self) {
    const Vec3 at = self.Object().Position();
    if (openingShark && openingShark->Object().IsActive() && openingShark->Entity().IsAttached() &&
        openingShark->State().Health > 0) {
        const Vec3 shark = openingShark->Object().Position();
        const float distance = Distance(Flat(at), Flat(shark));
        const bool gunAims = self.radar && self.radar->enemyShark;
        if (distance < sensorReach && !gunAims)
            leavingOpeningShark = true;
        if (distance > reenterBeyond)
            leavingOpeningShark = false;
        if (leavingOpeningShark)
            return Aim{at - shark};
        return Aim{distance > gunRange * 0.7f ? shark - at : Circle(at, shark)};
    }
    leavingOpeningShark = false;
    if (const PlayerBehavior* mordax = FindMordax(self)) {
        const Vec3 shark = mordax->Object().Position();
        const float distance = Distance(Flat(at), Flat(shark));
        if (distance < keepAway)
            return Aim{at - shark, true};
        if (distance < gunRange)
            return Aim{Circle(at, shark), true};
        if (const std::optional<Vec3> food = NearestPickup(at, false, mordax))
            return Aim{*food - at};
        return Aim{shark - at}; // The arrow at the screen's edge points the way.
    }
    if (const std::optional<Vec3> food = NearestPickup(at, false, nullptr))
        return Aim{*food - at};
    return Aim{Roam(at)};
}

std::optional<Autopilot::Aim> Autopilot::MordaxAim(const PlayerBehavior& self) const {
    const Vec3 at = self.Object().Position();
    const PlayerBehavior* prey = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& [object, player] : *GameLogic::currentPlayers) {
        if (!player || player.Get() == &self || !player->Entity().IsAttached() || IsOut(*player) ||
            player->State().PlayerInfo.IsShark)
            continue;
        const Vec3 boat = player->Object().Position();
        if (!InSight(at, boat, true))
            continue;
        if (const float distance = Distance(Flat(at), Flat(boat)); distance < best) {
            best = distance;
            prey = player.Get();
        }
    }
    if (prey)
        return Aim{prey->Object().Position() - at, best < biteRange};
    if (const std::optional<Vec3> food = NearestPickup(at, true, nullptr))
        return Aim{*food - at};
    return Aim{Roam(at)};
}

void Autopilot::Drive() {
    if (const Player* shark = MordaxModeManager::player->Get()) {
        DriveRun(*shark);
        return;
    }
    const GameDataEventListener* data = GameLogic::gameData.Get();
    const PlayerBehavior* self = data ? GameLogic::FindPlayer(data->myPlayer.Get()) : nullptr;
    if (!self || !self->Entity().IsAttached()) {
        Release();
        return;
    }
    Refresh();
    const bool isShark = self->State().PlayerInfo.IsShark;
    std::optional<Aim> aim = isShark ? MordaxAim(*self) : BoatAim(*self);
    const Vec3 at = self->Object().Position();
    if (Flat(at).Length() > arenaLimit)
        aim = Aim{-at, aim && aim->fire};
    if (!aim) {
        Release();
        return;
    }
    const Vec3 heading = Flat(aim->toward).Normalized();
    Steer({heading.x, heading.z});
    if (aim->fire && actions && actions->IsReady())
        Engine::Get<Input>().QueueKeyPress(Key::Space);
}

void Autopilot::DriveRun(const Player& shark) {
    const std::optional<RunAutopilot::Aim> aim = run.Decide(shark);
    if (!aim) {
        Release();
        return;
    }
    const Vec3 heading = Flat(aim->toward).Normalized();
    Steer({heading.x, heading.z});
    // Fire1 is the run's double tap, which sets off the super dash once the bar is full.
    if (aim->fire)
        Engine::Get<Input>().QueueKeyPress(Key::Space);
}

void Autopilot::Release() {
    if (hasPad && lastTilt != Vec2{})
        Steer({});
}

void Autopilot::Steer(Vec2 tilt) {
    auto& input = Engine::Get<Input>();
    if (!hasPad) {
        input.Queue(GamepadInput{true});
        hasPad = true;
    }
    // A stick is only moved when the aim has turned noticeably, as a thumb would.
    if (Distance(tilt, lastTilt) < 0.05f)
        return;
    input.Queue(StickInput{tilt});
    lastTilt = tilt;
}
