#include "content/models/SharkMotion.h"

#include "platform/render/MeshRenderer.h"

namespace {

AnimatorGraph SharkGraph(const std::string& body) {
    using namespace SharkMotion;
    const AnimatedValue swayPhase{body, &MeshRenderer::swayPhase}, swayReach{body, &MeshRenderer::sway};
    // The phase runs on in whole beats, so its jump back from 1 to 0 does not show.
    const auto swimming =
        AnimationClip().Drive(swayPhase, {{0, 0}, {beat, 1, Ease::Linear}}).Drive(swayReach, {{0, sway}}).Loop();
    const auto turning = AnimationClip().Drive({body, &MeshRenderer::bend},
                                               {{-1, -fullTurn, Ease::Linear}, {1, fullTurn, Ease::Linear}});
    // Wide open, then shut hard.
    const auto biting = AnimationClip().Drive({body, &MeshRenderer::hingeAngle},
                                              {{0, 0}, {biteTime * 0.6f, bite, Ease::Out}, {biteTime, 0, Ease::In}});
    // The swing grows as the tail lashes, and dies away again.
    const auto dashing = AnimationClip().Drive(swayReach, {{0, 0}, {dashTime * 0.3f, sway}, {dashTime, 0}});
    return AnimatorGraph()
        .State("Swim")
        .State("Attack", biting, {.trigger = "ATTACK", .next = "Swim"})
        .State("Dash", dashing, {.trigger = "DASH", .next = "Swim"})
        .Always(swimming)
        .Follow("XDIR", turning);
}

} // namespace

SharedAnimatorGraph MakeSharkMotion(const std::string& body) {
    return SharkGraph(body).Share();
}

SharedAnimatorGraph MakeRunSharkMotion(const std::string& body) {
    using namespace SharkMotion;
    // Belly up and under, and held there until a revive.
    const auto dying = AnimationClip()
                           .Turn(body, {{0, {}}, {deathTime * 0.5f, {0, 0, 180}, Ease::Out}})
                           .Move(body, {{deathTime * 0.3f, {}}, {deathTime, {0, -0.3f, 0}, Ease::In}});
    // Up from below with a shake, back into the swim.
    const auto rising =
        AnimationClip()
            .Move(body,
                  {{0, {0, -0.3f, 0}}, {reviveTime * 0.6f, {0, 0.08f, 0}, Ease::Out}, {reviveTime, {}, Ease::InOut}})
            .Turn(body, Vec3Curve::Shake(reviveTime, {0, 25, 0}));
    return SharkGraph(body)
        .State("Died", dying, {.trigger = "DIED"})
        .State("Transform2", rising, {.next = "Swim"})
        .Share();
}
