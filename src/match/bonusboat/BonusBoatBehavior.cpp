/*
 * Drives the boat in two halves: the Steer routine only turns it, and SimulateOwner only moves it
 * along its forward direction. Steer aims at CurrentNode, or away from playerToAvoid when that is
 * set. The sphere's trigger handlers keep the list from which SimulateOwner picks that nearest
 * avatar. GetClosestWaypoint has to run before any steering happens, as it chooses the first node
 * and starts the routine.
 */
#include "match/bonusboat/BonusBoatBehavior.h"

#include "core/events/ObservableCollider.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "platform/math/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The earliest of the nearest, or null when there is none.
template <class Item, class PositionOf>
const Item* Nearest(const std::vector<Item>& items, Vec3 from, PositionOf positionOf) {
    // The strict comparison keeps the first of equals, and squared distances rank the same as real
    // ones. The result points into `items`, so use it before the vector changes.
    const Item* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Item& item : items) {
        const std::optional<Vec3> position = positionOf(item);
        if (!position)
            continue;
        const float distance = (*position - from).SqrLength();
        if (distance < best) {
            best = distance;
            nearest = &item;
        }
    }
    return nearest;
}

void ShowOnly(bool shown, SceneObject* model, ImageWidget* portrait) {
    if (model)
        model->SetActive(shown);
    if (portrait)
        portrait->Object().SetActive(shown);
}

} // namespace

void BonusBoatBehavior::GetClosestWaypoint(const std::vector<Handle<SceneObject>>& waypoints) {
    State().Transform.Bind(Object());
    const Handle<SceneObject>* closest = Nearest(waypoints, Object().Position(), [](const Handle<SceneObject>& point) {
        return point ? std::optional(point->Position()) : std::nullopt;
    });
    // With no live waypoint, or one that lacks a WaypointsNode, this is null and Steer waits for a
    // node.
    CurrentNode = closest ? (*closest)->Find<WaypointsNode>() : nullptr;
    StartMovement();
}

void BonusBoatBehavior::StartMovement() {
    // Each call starts another Steer, and GetClosestWaypoint already makes one; a second routine
    // would turn the boat twice a frame.
    if (!Entity().IsControlled())
        Start(Steer());
}

bool BonusBoatBehavior::TakePayment() {
    if (isPaid)
        return false;
    isPaid = true;
    return true;
}

void BonusBoatBehavior::Attached() {
    if (!Entity().IsOwner())
        State().Transform.Bind(Object());
}

void BonusBoatBehavior::OnStart() {
    // Each device draws for itself, so two players may see different characters on the same boat.
    chosenCharacter = static_cast<BonusCharacter>(GameRandom().Int(0, 3));
    // The draw leaves out its upper bound, so it is 0, 1 or 2 and exactly one of these three pairs
    // is shown.
    ShowOnly(chosenCharacter == BonusCharacter::Vantry, boats.VantryBoat(), boats.VantryImage());
    ShowOnly(chosenCharacter == BonusCharacter::Pellam, boats.PellamBoat(), boats.PellamImage());
    ShowOnly(chosenCharacter == BonusCharacter::Dastry, boats.DastryBoat(), boats.DastryImage());

    playersToAvoid.clear();
    if (avoidanceSphere) {
        SceneObject& sphere = avoidanceSphere->Object();
        ObservableCollider* observer = sphere.Find<ObservableCollider>();
        if (!observer)
            observer = &sphere.Add<ObservableCollider>();
        observer->OnTrigEnter.Add(this, [this](Collider& other) { AvoidEnter(other); });
        observer->OnTrigExit.Add(this, [this](Collider& other) { AvoidExit(other); });
    }

    if (infoDisplay) {
        // Detached so that the boat's turns do not rotate the tag away from its fixed tilt. It is
        // then no longer the boat's child, which is why OnEnd destroys it.
        infoDisplay->SetParent({});
        infoDisplay->MoveToActiveScene();
        infoDisplay->SetRotation(Quat::Euler(45, 0, 0));
    }
}

void BonusBoatBehavior::OnEnd() {
    Destroy(infoDisplay);
}

void BonusBoatBehavior::SimulateOwner() {
    if (Entity().IsControlled())
        return;
    const Vec3 motion = Object().Forward() * speed * Time::Delta();
    if (controller)
        controller->Move(motion);
    else
        Object().SetPosition(Object().Position() + motion);
    // The height is reset after the move, since the move may have changed it. Steer relies on this
    // when it aims at a node's position with y set to 0.
    Vec3 position = Object().Position();
    position.y = 0;
    Object().SetPosition(position);

    if (!playersToAvoid.empty()) {
        const Handle<PlayerBehavior>* nearest =
            Nearest(playersToAvoid, position, [](const Handle<PlayerBehavior>& player) {
                return player ? std::optional(player->Object().Position()) : std::nullopt;
            });
        // Chosen again at each step, because avatars move while they are inside. If no listed
        // handle is live this becomes null, and steering goes back to the node.
        playerToAvoid = nearest ? &(*nearest)->Object() : nullptr;
    }
}

void BonusBoatBehavior::AvoidEnter(Collider& other) {
    PlayerBehavior* player = GameLogic::FindPlayer(&other.Object());
    if (!player)
        return;
    const Handle<PlayerBehavior> handle(player);
    // An avatar is listed once however many of its colliders enter, so a single erase on exit is
    // enough.
    if (std::find(playersToAvoid.begin(), playersToAvoid.end(), handle) == playersToAvoid.end())
        playersToAvoid.push_back(handle);
}

void BonusBoatBehavior::AvoidExit(Collider& other) {
    PlayerBehavior* player = GameLogic::FindPlayer(&other.Object());
    if (!player)
        return;
    std::erase(playersToAvoid, Handle<PlayerBehavior>(player));
    if (playersToAvoid.empty())
        playerToAvoid = nullptr;
}

Routine BonusBoatBehavior::Steer() {
    while (true) {
        // Without a node there is nothing to head for; it keeps cruising straight and asks again next frame.
        while (!CurrentNode)
            co_await NextFrame();

        const Vec3 position = Object().Position();
        const Vec3 node = CurrentNode->Object().Position();
        Vec3 target = Vec3{node.x, 0, node.z} - position;
        // Fleeing replaces the node: a boat at x 0 with an avatar at x 3 gets a target of x -3,
        // straight away from it.
        if (playerToAvoid)
            target = position - playerToAvoid->Position();
        // Held for the whole turn, so that a chase does not make it wobble.
        while (Angle(Object().Forward(), target) > settledAngle) {
            const Quat from = Quat::LookRotation(Object().Forward());
            // Turns by a share of what is left: 0.02 seconds at turnRate 4 covers 0.08 of it, so
            // 90 degrees becomes 82.8. The steps keep shrinking, so the loop ends at settledAngle
            // and not at an exact match.
            Object().SetRotation(Slerp(from, Quat::LookRotation(target), turnRate * Time::Delta()));
            co_await NextFrame();
        }
        // Needed when the heading is already settled: the inner loop is then skipped, and the
        // routine would never yield.
        co_await NextFrame();
    }
}
