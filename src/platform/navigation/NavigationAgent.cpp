#include "platform/navigation/NavigationAgent.h"

#include "platform/navigation/BakedNavigation.h"
#include "platform/scene/Time.h"

namespace {

constexpr float settlingReach = 20;
// How far from the mesh an agent may be and still count as on it.
constexpr float onMeshTolerance = 0.1f;
// Closer than this to the end of its way, an agent has arrived.
constexpr float arrival = 0.05f;

} // namespace

bool NavigationAgent::IsOnMesh() const {
    const BakedNavigation* baked = RunningNavigation();
    return baked && baked->Nearest(NextPosition(), onMeshTolerance);
}

bool NavigationAgent::SetDestination(Vec3 point) {
    const BakedNavigation* baked = RunningNavigation();
    if (!baked || !IsOnMesh())
        return false;
    std::vector<Vec3> corners = baked->FindPath(NextPosition(), point);
    if (corners.empty())
        return false;
    corners.erase(corners.begin()); // Where it stands.
    path = std::move(corners);
    return true;
}

std::optional<Vec3> NavigationAgent::Destination() const {
    return path.empty() ? std::nullopt : std::optional(path.back());
}

float NavigationAgent::RemainingDistance() const {
    float remaining = 0;
    Vec3 from = NextPosition();
    for (const Vec3 corner : path) {
        remaining += Distance(from, corner);
        from = corner;
    }
    return remaining;
}

bool NavigationAgent::Warp(Vec3 point) {
    const BakedNavigation* baked = RunningNavigation();
    const auto place = baked ? baked->Nearest(point, settlingReach) : std::nullopt;
    const Vec3 at = place ? place->point : point;
    path.clear();
    velocity = {};
    position = at;
    Object().SetPosition(at);
    return place.has_value();
}

Vec3 NavigationAgent::NextPosition() const {
    return drivesPosition ? Object().Position() : position.value_or(Object().Position());
}

void NavigationAgent::SetNextPosition(Vec3 point) {
    position = point;
    if (drivesPosition)
        Object().SetPosition(point);
}

void NavigationAgent::OnDisable() {
    path.clear();
    velocity = {};
}

void NavigationAgent::Advance() {
    const BakedNavigation* baked = RunningNavigation();
    const float delta = Time::Delta();
    if (!baked || delta <= 0)
        return;

    Vec3 at = NextPosition();
    if (!baked->Nearest(at, onMeshTolerance)) {
        const auto place = baked->Nearest(at, settlingReach);
        if (!place)
            return; // Too far off to settle: it waits where it is.
        at = place->point;
        SetNextPosition(at);
    }

    const Vec3 wanted = (isStopped ? Vec3::zero : WantedVelocity()) + Separation();
    velocity = MoveTowards(velocity, wanted, acceleration * delta);
    if (velocity == Vec3::zero)
        return;

    Vec3 next = at + velocity * delta;
    // A stride that would pass the next corner ends on it, so that no corner is overshot or circled.
    if (!path.empty() && Distance(at, path.front()) <= velocity.Length() * delta) {
        next = path.front();
        path.erase(path.begin());
    }
    next = baked->Slide(at, next);
    velocity = (next - at) / delta;
    SetNextPosition(next);

    if (drivesRotation && velocity.Length() > 0.1f)
        Object().SetRotation(RotateTowards(Object().Rotation(), Quat::LookRotation(velocity), turnSpeed * delta));
}

// Heads for the next corner, braking so as to stop at the stopping distance from the end.
Vec3 NavigationAgent::WantedVelocity() {
    if (path.empty())
        return {};
    const float remaining = RemainingDistance();
    if (remaining <= std::max(stoppingDistance, arrival)) {
        path.clear();
        return {};
    }
    const Vec3 toward = (path.front() - NextPosition()).WithY(0).Normalized();
    const float braking = std::sqrt(2 * acceleration * (remaining - stoppingDistance));
    return toward * std::min(speed, braking);
}

Vec3 NavigationAgent::Separation() const {
    const Vec3 at = NextPosition();
    Vec3 push;
    for (const Handle<NavigationAgent>& handle : Agents::Members()) {
        const NavigationAgent* other = handle.Get();
        if (!other || other == this || !other->IsRunning())
            continue;
        const Vec3 apart = (at - other->NextPosition()).WithY(0);
        const float distance = apart.Length(), reach = radius + other->radius;
        if (distance >= reach || reach <= 0)
            continue;
        // Two on one spot part along x, the elder to the right.
        const Vec3 away = distance > 1e-4f ? apart / distance : (Id() < other->Id() ? Vec3::right : -Vec3::right);
        push += away * ((reach - distance) / reach * speed);
    }
    return push;
}
