/*
 * Runs the shark's animation on a real shark mesh and reads the result from the renderer: sway,
 * sway phase, bend and hinge angle. The tests set a parameter or fire a trigger on the animator,
 * let time pass, and compare with the constants in SharkMotion.
 */
#include "content/models/SharkMotion.h"
#include "content/models/SharkModels.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"

#include "support/EngineTest.h"

namespace {

class SharkMotionTest : public EngineTest {
protected:
    SharkMotionTest() {
        SceneObject& skin = SceneObject::Create("skin");
        const SharkLook& look = SharkLooks().front();
        // The child's name matches the one passed to MakeSharkMotion below, and its renderer is
        // the one the tests watch.
        body = &skin.AddChild("body").Add<MeshRenderer>(MakeSharkMesh(look), MakeSharkMaterial(look));
        animator = &skin.Add<Animator>(MakeSharkMotion("body"));
        Step();
    }

    MeshRenderer* body = nullptr;
    Animator* animator = nullptr;
};

TEST_F(SharkMotionTest, TheTailBeatsWhileTheBodyFollowsTheTurn) {
    std::vector<float> phases;
    for (int i = 0; i < 6; ++i) {
        RunFor(SharkMotion::beat / 6);
        phases.push_back(body->swayPhase);
        EXPECT_FLOAT_EQ(body->sway, SharkMotion::sway);
    }
    // The six samples span one whole beat, and the last is left out because the phase may have
    // wrapped to its start by then.
    EXPECT_TRUE(std::ranges::is_sorted(phases.begin(), phases.end() - 1)) << "the beat runs on";
    EXPECT_EQ(body->bend, 0);

    for (const float turn : {1.0f, -0.5f, 0.0f}) {
        animator->SetFloat("XDIR", turn);
        Step();
        EXPECT_NEAR(body->bend, turn * SharkMotion::fullTurn, 1e-4f) << turn;
    }
}

TEST_F(SharkMotionTest, TheJawSnapsOpenAndShutOnAttack) {
    animator->SetTrigger("ATTACK");
    float widest = 0;
    // The jaw opens and shuts within this loop, so its peak is gathered step by step; the extra
    // 0.2 leaves time to settle.
    for (float time = 0; time < SharkMotion::biteTime + 0.2f; time += 1 / 60.0f) {
        Step();
        widest = std::max(widest, body->hingeAngle);
    }
    EXPECT_GT(widest, SharkMotion::bite * 0.9f);
    EXPECT_EQ(body->hingeAngle, 0);
    EXPECT_EQ(animator->StateName(), "Swim");

    // A dash lashes the tail harder for a moment, then the beat goes back to its own reach.
    animator->SetTrigger("DASH");
    RunFor(SharkMotion::dashTime * 0.3f);
    EXPECT_GT(body->sway, SharkMotion::sway * 1.5f);
    // After this, 1.3 dash times have passed, so the dash is over.
    RunFor(SharkMotion::dashTime);
    EXPECT_FLOAT_EQ(body->sway, SharkMotion::sway);
}

} // namespace
