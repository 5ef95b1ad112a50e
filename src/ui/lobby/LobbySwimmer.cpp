#include "ui/lobby/LobbySwimmer.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <numbers>

namespace {

// The turn, as the sideways change of heading over a short stretch, that counts as a hard one.
constexpr float hardTurn = 0.05f;

} // namespace

void LobbySwimmer::OnStart() {
    animator = Object().FindInChildren<Animator>();
    startTime = Time::Now();
    if (animator)
        Start(SnapNowAndThen());
}

void LobbySwimmer::OnFrame() {
    const double lap = (Time::Now() - startTime) / lapSeconds;
    const Vec3 here = PointAt(lap), ahead = PointAt(lap + 0.01), further = PointAt(lap + 0.02);
    Object().SetPosition(here);
    Object().LookAlong(ahead - here);

    if (animator) {
        const Vec3 heading = (ahead - here).Normalized(), nextHeading = (further - ahead).Normalized();
        // Positive is a turn to the right, as seen from above.
        const float turn = Cross(heading, nextHeading).y / hardTurn;
        animator->SetFloat("XDIR", std::clamp(turn, -1.0f, 1.0f), 0.3f, Time::Delta());
    }
}

Vec3 LobbySwimmer::PointAt(double lap) const {
    const double angle = lap * 2 * std::numbers::pi;
    return center + Vec3{static_cast<float>(std::sin(angle)) * width * 0.5f, 0,
                         static_cast<float>(std::sin(2 * angle)) * depth * 0.5f};
}

Routine LobbySwimmer::SnapNowAndThen() {
    while (true) {
        co_await Seconds(snapSeconds);
        if (animator)
            animator->SetTrigger("ATTACK");
    }
}
