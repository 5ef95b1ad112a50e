#include "apps/autopilot/RunAutopilot.h"

#include "content/templates/RunLayers.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/Player.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quat.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "ui/match/SkinReferences.h"

#include <algorithm>
#include <cmath>

namespace {

// World units, and seconds of game time.
constexpr float collectRange = 45; // Coins, power-ups and the chest this close are worth a detour.
constexpr float collectBlind = 12; // A collectible this close is taken even just beyond the open water.
// A hunter that the shark cannot eat yet pushes it away from this close, and meals this close to one are not worth
// the risk; a healthy shark, like a player with health to spare, goes much nearer than a hurt one.
constexpr float hunterRange = 60, boldHunterRange = 25;
constexpr float hunterShadow = 45, boldHunterShadow = 15;
constexpr float boldHealth = 0.3f;     // Of the level's full health.
constexpr float bulletRange = 30;      // Shots this close are dodged.
constexpr float cornerReach = 8;       // A corner of the way this close counts as passed.
constexpr float offMeshSlack = 2;      // The mesh keeps off the shore: this far off it, the shark is still clear.
constexpr float waterSearch = 40;      // How far off the mesh the shark looks for the way back to it.
constexpr float switchMargin = 1.3f;   // Another meal must be this much cheaper to be chased instead.
constexpr float dashAngle = 20;        // The meal must lie within this many degrees of the heading to dash at it.
constexpr float landTurnStep = 15;     // Degrees between the headings tried around land.
constexpr float cruiseRadius = 50;     // With nothing to eat, the shark heads for the middle of the water until here.
constexpr float runUp = 3;             // How far the bite swings clear of a meal's hurt box before it comes in again.
constexpr double backOffSeconds = 2.5; // The longest swing out.
constexpr double stuckSeconds = 2;
constexpr float stuckDistance = 10; // Moving less than this over stuckSeconds is being stuck.
constexpr double giveUpSeconds = 8;
constexpr double escapeSeconds = 1;
constexpr int refreshSteps = 15;
constexpr int rerouteSteps = 10;
constexpr int fireSpacing = 30; // Steps between two presses of fire, should the first not take.
constexpr int candidatesRouted = 3;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

Vec3 Turned(Vec3 direction, float degrees) {
    return Quat::Euler(0, degrees, 0) * direction;
}

// How far apart two boxes lie, seen from above; 0 where they overlap.
float Gap(const Bounds& a, const Bounds& b) {
    const float dx = std::max(std::abs(a.center.x - b.center.x) - a.extents.x - b.extents.x, 0.0f);
    const float dz = std::max(std::abs(a.center.z - b.center.z) - a.extents.z - b.extents.z, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

// Along the corners, then on to the goal.
float RouteLength(Vec3 from, const std::vector<Vec3>& corners, Vec3 goal) {
    float length = 0;
    for (const Vec3 corner : corners) {
        length += Distance(from, Flat(corner));
        from = Flat(corner);
    }
    return length + Distance(from, goal);
}

} // namespace

bool RunAutopilot::IsEdible(const PickUp& pickup, int32_t level) const {
    return pickup.Object().IsActive() && pickup.currentHealth > 0 && pickup.pickupType != PickupType::Shark &&
           pickup.levelRequirement <= level;
}

bool RunAutopilot::IsDangerous(const PickUp& pickup, int32_t level) const {
    return pickup.Object().IsActive() && pickup.pickupType == PickupType::Hunter && pickup.levelRequirement > level;
}

bool RunAutopilot::IsShadowed(Vec3 at, int32_t level) const {
    const float shadow = isBold ? boldHunterShadow : hunterShadow;
    return std::ranges::any_of(pickups, [&](const Handle<PickUp>& hunter) {
        return hunter && IsDangerous(*hunter, level) && Distance(Flat(hunter->Object().Position()), at) < shadow;
    });
}

RunAutopilot::Meal RunAutopilot::Cost(const Handle<PickUp>& pickup, Vec3 from) const {
    const float worth = std::sqrt(static_cast<float>(std::max(pickup->score, 1)));
    return {pickup, Distance(from, Flat(pickup->Object().Position())) / worth};
}

void RunAutopilot::Refresh(const Player& shark) {
    pickups.clear();
    for (PickUp* pickup : Scenes::FindAll<PickUp>())
        pickups.emplace_back(*pickup);
    collectibles.clear();
    const LayerMask collected = MaskOf(RunLayers::coin) | MaskOf(RunLayers::powerUp) | MaskOf(RunLayers::chest);
    for (Collider* collider : Physics::FindInSphere(shark.Object().Position(), collectRange, collected))
        collectibles.emplace_back(*collider);
    ChooseMeal(shark);
}

void RunAutopilot::ChooseMeal(const Player& shark) {
    const Vec3 at = Flat(shark.Object().Position());
    const int32_t level = shark.GetLevel();
    const double now = Time::Now();
    std::vector<Meal> options;
    for (const Handle<PickUp>& pickup : pickups)
        if (pickup && IsEdible(*pickup, level) && !(pickup == givenUp && now < givenUpUntil) &&
            !IsShadowed(Flat(pickup->Object().Position()), level))
            options.push_back(Cost(pickup, at));
    if (options.empty()) {
        meal = {};
        return;
    }
    // The cheapest few by the straight way, and the current meal, are judged again by the way around the land.
    std::ranges::sort(options, {}, &Meal::cost);
    options.resize(std::min<size_t>(options.size(), candidatesRouted));
    const bool isMealAnOption = std::ranges::any_of(options, [&](const Meal& option) { return option.pickup == meal; });
    if (meal && !isMealAnOption && IsEdible(*meal, level) && !IsShadowed(Flat(meal->Object().Position()), level))
        options.push_back(Cost(meal, at));
    for (Meal& option : options) {
        const Vec3 goal = Flat(option.pickup->Object().Position());
        const float straight = Distance(at, goal);
        if (straight > 0)
            option.cost *= RouteLength(at, Navigation::FindPath(at, goal), goal) / straight;
    }
    const Meal& best = *std::ranges::min_element(options, {}, &Meal::cost);
    const auto current = std::ranges::find(options, meal, &Meal::pickup);
    // Keeps to its meal unless another is clearly better, or it would swing between two.
    if (current != options.end() && current->cost <= best.cost * switchMargin)
        return;
    meal = best.pickup;
    mealHealth = meal->currentHealth;
    backOffUntil = 0;
    stepsToReroute = 0;
}

std::optional<Vec3> RunAutopilot::NearestCollectible(Vec3 from) const {
    std::optional<Vec3> nearest;
    float best = collectRange;
    for (const Handle<Collider>& collider : collectibles) {
        if (!collider || !collider->IsRunning())
            continue;
        const Vec3 at = Flat(collider->Object().Position());
        const float distance = Distance(from, at);
        if (distance >= best || (distance > collectBlind && Navigation::CastRay(from, at)))
            continue;
        best = distance;
        nearest = at;
    }
    return nearest;
}

Vec3 RunAutopilot::Waypoint(Vec3 from, Vec3 goal) {
    if (--stepsToReroute <= 0 || Distance(goal, routeGoal) > cornerReach) {
        stepsToReroute = rerouteSteps;
        route = Navigation::FindPath(from, goal);
        routeGoal = goal;
    }
    for (const Vec3 corner : route)
        if (Distance(from, Flat(corner)) > cornerReach && Distance(goal, Flat(corner)) > cornerReach)
            return Flat(corner);
    return goal;
}

Vec3 RunAutopilot::Dodge(const Player& shark) const {
    const Vec3 at = Flat(shark.Object().Position());
    const Vec3 forward = Flat(shark.Object().Forward()).Normalized();
    const int32_t level = shark.GetLevel();
    Vec3 push;
    const float range = isBold ? boldHunterRange : hunterRange;
    for (const Handle<PickUp>& hunter : pickups) {
        if (!hunter || !IsDangerous(*hunter, level))
            continue;
        const Vec3 away = at - Flat(hunter->Object().Position());
        if (const float distance = away.Length(); distance < range)
            push += away.Normalized() * (1 - distance / range) * 2;
    }
    for (Collider* shot : Physics::FindInSphere(shark.Object().Position(), bulletRange, MaskOf(RunLayers::bullet))) {
        const Vec3 away = at - Flat(shot->Object().Position());
        const float distance = away.Length();
        // A shot is faster than the shark, so it steps aside, on the side that it already faces.
        Vec3 aside = Vec3{-away.z, 0, away.x}.Normalized();
        if (Dot(aside, forward) < 0)
            aside = -aside;
        push += (aside + away.Normalized() * 0.5f).Normalized() * (1 - distance / bulletRange) * 3;
    }
    return push;
}

Vec3 RunAutopilot::AroundLand(Vec3 from, Vec3 heading, float lookAhead) const {
    const Vec3 wanted = heading.Normalized();
    if (wanted == Vec3{} || !Navigation::MeshBounds())
        return heading;
    if (!Navigation::NearestPoint(from, offMeshSlack)) {
        // Pressed against the shore: back to the open water first.
        const std::optional<Vec3> water = Navigation::NearestPoint(from, waterSearch);
        return water ? Flat(*water) - from : heading;
    }
    const auto isClear = [&](Vec3 direction) { return !Navigation::CastRay(from, from + direction * lookAhead); };
    if (isClear(wanted))
        return wanted;
    // The least turn that clears the land; of two equal turns, the one to the side that the shark already bends.
    for (float turn = landTurnStep; turn <= 180; turn += landTurnStep) {
        const Vec3 left = Turned(wanted, -turn), right = Turned(wanted, turn);
        const bool isLeftFirst = Dot(left, heading) >= Dot(right, heading);
        for (const Vec3 direction : {isLeftFirst ? left : right, isLeftFirst ? right : left})
            if (isClear(direction))
                return direction;
    }
    return wanted;
}

bool RunAutopilot::IsDashWorth(const Player& shark, Vec3 goal) const {
    if (!shark.actionPoints || !shark.actionPoints->AtCapacity())
        return false;
    // About as far as the dash carries the shark.
    const LungeDashSettings& dash = shark.dashInfo;
    const float reach = dash.speedMult * static_cast<float>(shark.currSharkInfo->baseSpeed) *
                        static_cast<float>(dash.easeInFrames + dash.holdFrames + dash.easeOutFrames) /
                        Time::TargetFrameRate();
    const Vec3 at = Flat(shark.Object().Position());
    return Distance(at, goal) < reach + cornerReach && Angle(Flat(shark.Object().Forward()), goal - at) < dashAngle;
}

void RunAutopilot::WatchProgress(const Player& shark) {
    const Vec3 at = Flat(shark.Object().Position());
    const double now = Time::Now();
    if (progressSince >= 0 && now - progressSince < stuckSeconds)
        return;
    if (progressSince >= 0 && Distance(at, progressFrom) < stuckDistance) {
        // Wedged, or circling what it cannot get at: it turns back the way it came, and tries another meal.
        escapeUntil = now + escapeSeconds;
        escapeHeading = -Flat(shark.Object().Forward());
        if (meal) {
            givenUp = meal;
            givenUpUntil = now + giveUpSeconds;
            meal = {};
            stepsToRefresh = 0;
        }
    }
    progressFrom = at;
    progressSince = now;
}

std::optional<RunAutopilot::Aim> RunAutopilot::Decide(const Player& shark) {
    if (!shark.Object().IsActive() || shark.currentHealth <= 0 || !shark.currSharkInfo)
        return std::nullopt;
    WatchProgress(shark);
    isBold = static_cast<float>(shark.currentHealth) >=
             boldHealth * static_cast<float>(std::max(shark.currSharkInfo->baseHealth, 1));
    if (--stepsToRefresh <= 0) {
        stepsToRefresh = refreshSteps;
        Refresh(shark);
    }
    --stepsToFire;
    const SceneObject& body = shark.Object();
    const Vec3 at = Flat(body.Position());
    const Vec3 forward = Flat(body.Forward()).Normalized();
    const int32_t level = shark.GetLevel();
    const double now = Time::Now();
    const float speed = std::max(shark.movControls.currSpeed, static_cast<float>(shark.currSharkInfo->baseSpeed));
    const float lookAhead = 10 + speed * 0.6f;

    if (meal && !IsEdible(*meal, level))
        ChooseMeal(shark);
    if (meal) {
        // A bite counts as the hitbox comes in, so one that left the meal standing calls for a swing out and back.
        if (meal->currentHealth < mealHealth)
            backOffUntil = now + backOffSeconds;
        mealHealth = meal->currentHealth;
        const SkinReferences* skin = shark.SkinRefs();
        if (now < backOffUntil && meal->hurtBoxCol && skin && skin->hitbox &&
            Gap(meal->hurtBoxCol->WorldBounds(), skin->hitbox->WorldBounds()) > runUp)
            backOffUntil = 0;
    }

    Aim aim;
    Vec3 heading = forward;
    bool isClosingIn = false; // Straight at a meal close by, which may stand on the shore.
    if (now < escapeUntil) {
        heading = escapeHeading;
        isClosingIn = true; // Back the way it came, whatever the mesh says about the spot it is wedged in.
    } else if (const std::optional<Vec3> collectible = NearestCollectible(at)) {
        heading = *collectible - at;
    } else if (meal) {
        const Vec3 goal = Flat(meal->Object().Position());
        if (now < backOffUntil) {
            heading = at - goal;
        } else {
            const Vec3 waypoint = Waypoint(at, goal);
            heading = waypoint - at;
            isClosingIn = waypoint == goal && Distance(at, goal) < lookAhead + cornerReach;
            aim.fire = waypoint == goal && stepsToFire <= 0 && IsDashWorth(shark, goal);
        }
    } else if (const std::optional<Bounds> water = Navigation::MeshBounds()) {
        if (const Vec3 middle = Flat(water->center); Distance(at, middle) > cruiseRadius)
            heading = middle - at;
    }
    if (aim.fire)
        stepsToFire = fireSpacing;

    heading = heading.Normalized() + Dodge(shark);
    if (!isClosingIn)
        heading = AroundLand(at, heading, lookAhead);
    aim.toward = heading.Normalized() == Vec3{} ? forward : heading.Normalized();
    return aim;
}
