/*
 * Checks the helpers for cameras, canvases, colliders, sprites and navigation agents on real scene
 * objects. A test builds its own small scene, lets time pass with Step or RunFor where the outcome
 * needs it, and then compares what the helper returned or what became of the object.
 */
#include "core/extensions/BoundsExt.h"
#include "core/extensions/CameraExt.h"
#include "core/extensions/ColliderExt.h"
#include "core/extensions/SpriteExt.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Canvas.h"
#include "support/EngineTest.h"

using namespace Qeld;
using testing::ElementsAre;

namespace {

using EngineExtensions = EngineTest;

// Has no data or behaviour; it gives GetComponentInBounds a type to look for.
struct Cargo : Component {};

TEST_F(EngineExtensions, CamerasTurnDirectionsAndCanvasesMeasureFromTheirCentre) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.tag = Camera::mainTag;
    Camera& camera = eye.Add<Camera>();
    eye.SetRotation(Quat::AngleAxis(90, Vec3::up));
    // A quarter turn about up carries +z onto +x. The input has length 5 but x is expected to be
    // 1, so the result is a unit direction.
    const Vec3 turned = CameraExt::RotateDirection(camera, {0, 0, 5}).Value();
    EXPECT_NEAR(turned.x, 1, 1e-5f);
    EXPECT_NEAR(turned.z, 0, 1e-5f);

    Canvas& canvas = SceneObject::Create("Canvas").Add<Canvas>();
    Step();
    // A point straight ahead lies in the middle of the view, so (0, 0) shows that canvas positions
    // count from the centre and not from a corner.
    const Vec2 centre = CanvasExt::WorldToCanvas(canvas, eye.Position() + eye.Forward() * 50);
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    EXPECT_NEAR(centre.y, 0, 1e-3f);
}

TEST_F(EngineExtensions, CollidersChainAndBoxesFindWhatIsAboveThem) {
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetPosition({0, 5, 0});
    BoxCollider& box = crate.Add<BoxCollider>();
    crate.Add<Cargo>();
    EXPECT_EQ(&ColliderExt::WithSize(box, {2, 2, 2}), &box);
    EXPECT_TRUE(ColliderExt::WithTriggerFlag(box, true).isTrigger);
    SceneObject& far = SceneObject::Create("Far");
    far.SetPosition({20, 5, 0});
    far.Add<SphereCollider>();
    far.Add<Cargo>();
    Step();

    // The bounds reach only 1 from the origin, yet the crate at y = 5 is found, since the search
    // extends upwards. The object at x = 20 is outside that column. The crate's collider is a
    // trigger by now, so triggers count as well.
    const auto found = BoundsExt::GetComponentInBounds<Cargo>({{}, {1, 1, 1}});
    EXPECT_THAT(found, ElementsAre(crate.Find<Cargo>()));
}

TEST_F(EngineExtensions, ASpriteIsGroundedOnWhatLiesUnderItsRectangle) {
    SceneObject& gull = SceneObject::Create("Gull");
    SpriteRenderer& renderer = gull.Add<SpriteRenderer>();
    renderer.sprite = Sprite::Whole(std::make_shared<Texture>(100, 100));
    EXPECT_TRUE(SpriteExt::Flip(renderer, SpriteExt::Orientation::Flipped).flipX);
    EXPECT_FALSE(SpriteExt::Flip(renderer, SpriteExt::Orientation::Normal).flipX);

    SceneObject& post = SceneObject::Create("Post");
    post.SetPosition({0.5f, -0.5f, 0});
    post.Add<BoxCollider>(Vec3{0.4f, 0.4f, 0.4f});
    Step();
    EXPECT_TRUE(SpriteExt::IsGrounded(renderer));
    // No step follows this move, so IsGrounded has to go by the object's current position.
    gull.SetPosition({5, 5, 0});
    EXPECT_FALSE(SpriteExt::IsGrounded(renderer));
}

TEST_F(EngineExtensions, AgentsAreSentByPointOrDirectionAndHandedTheirObjectBack) {
    SceneObject& stage = SceneObject::Create("Stage");
    stage.Add<NavigationMesh>().areas.push_back({Triangles().AddFloor({}, {200, 0, 200})});
    SceneObject& boat = SceneObject::Create("Boat");
    boat.SetPosition({-10, 0, 0});
    auto& agent = boat.Add<NavigationAgent>();

    // A direction is cut to length 1 before use: from x = -10 the agent is sent to -9, not to -5.
    // A point is taken as it stands, so the next move goes to x = 30.
    Motion::Move(agent, Motion::Direction(Vec3{5, 0, 0}));
    ASSERT_TRUE(agent.Destination());
    EXPECT_NEAR(agent.Destination()->x, -9, 0.5f);
    Motion::Move(agent, Motion::Point(Vec3{30, 0, 0}));
    EXPECT_NEAR(agent.Destination()->x, 30, 0.5f);
    EXPECT_EQ(Motion::Position(agent), boat.Position());

    Motion::DisableAgent(agent);
    EXPECT_TRUE(agent.isStopped);
    EXPECT_FALSE(agent.drivesPosition || agent.drivesRotation);
    RunFor(1);
    EXPECT_EQ(boat.Position(), (Vec3{-10, 0, 0}));

    // No new destination is given after this, so the boat can only move on if the one set earlier
    // outlived the time disabled.
    Motion::EnableAgent(agent);
    EXPECT_FALSE(agent.isStopped);
    EXPECT_TRUE(agent.drivesPosition && agent.drivesRotation);
    RunFor(1);
    EXPECT_GT(boat.Position().x, -10);
}

} // namespace
