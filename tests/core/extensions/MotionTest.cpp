/*
 * Checks the vector helpers on plain values and then the two moving routines on a scene object.
 * The routines are started on one object and move another, and the test reads the moved object's x
 * after each step. Whether a position changes already inside Start or only at the next Step is
 * part of what the expected lists pin down.
 */
#include "core/extensions/Motion.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Qeld;

namespace {

TEST(Vector, NormalisingSomethingTinyGivesZeroAndCopiesLeaveTheirArgumentAlone) {
    EXPECT_EQ(Vector::Normalize(Vec3{}), Vec3{});
    // A length this small counts as zero, so the result is the zero vector and not a unit vector
    // made from rounding noise.
    EXPECT_EQ(Vector::Normalized(Vec3{0.00001f, 0, 0}), Vec3{});
    EXPECT_EQ(Vector::Normalize(Vec2{0, 0.000005f}), Vec2{});
    EXPECT_EQ(Vector::DirectionTo({1, 2, 3}, {1, 2, 3}).Value(), Vec3{});

    // The length of (3, 4, 0) is 5, which gives (0.6, 0.8, 0); Point leaves the same vector
    // unscaled.
    EXPECT_EQ(Motion::Direction(Vec3{3, 4, 0}).Value(), (Vec3{0.6f, 0.8f, 0}));
    EXPECT_EQ(Motion::Point(Vec3{3, 4, 0}).Value(), (Vec3{3, 4, 0}));
    EXPECT_EQ(Vector::ToVector3XZ(Vec2{2, 5}), (Vec3{2, 0, 5}));
    // The XZ forms pair the second 2D component with z, so the height 7 is dropped.
    EXPECT_EQ(Vector::ToVector2XZ(Vec3{2, 7, 5}), (Vec2{2, 5}));
    EXPECT_EQ(Vector::ToVector3XY(Vec2{2, 5}), (Vec3{2, 5, 0}));

    const Vec3 v{1, 2, 3};
    EXPECT_EQ(Vector::WithY(v, 9), (Vec3{1, 9, 3}));
    EXPECT_EQ(v, (Vec3{1, 2, 3}));
    // From the inside out: (1, 2, 3) becomes (1, 4, 3), then (0, 4, 3), then (0, 4, 4).
    EXPECT_EQ(Vector::AddToZ(Vector::SubFromX(Vector::ScaleY(v, 2), 1), 1), (Vec3{0, 4, 4}));
    EXPECT_EQ(Vector::WithX(Vec2{1, 2}, 5), (Vec2{5, 2}));
    EXPECT_EQ(Vector::NewV3From(2), (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(Vector::DistSqr(Vec3{1, 0, 0}, Vec3{0, 2, 0}), 5);
    EXPECT_FLOAT_EQ(Vector::DistanceTo(Vec3{3, 0, 0}, Vec3{0, 4, 0}), 5);

    const Motion::Size2D flat = Vec3{4, 5, 6};
    EXPECT_EQ(static_cast<Vec3>(flat), (Vec3{4, 5, 0}));
    EXPECT_EQ(static_cast<Vec3>(Motion::Size3D(Vec3{4, 5, 6})), (Vec3{4, 5, 6}));
}

class Moves : public EngineTest {
protected:
    // Owns the routines, apart from the object that they move.
    struct Mover : Component {};

    Moves() : mover(SceneObject::Create("Mover").Add<Mover>()), boat(SceneObject::Create("Boat")) {}

    // Records x before the first step and after each one, so the list has steps + 1 entries. The
    // first entry shows what Start did by itself.
    std::vector<float> TrackX(int steps) {
        std::vector<float> xs{boat.Position().x};
        for (int i = 0; i < steps; ++i) {
            Step();
            xs.push_back(boat.Position().x);
        }
        return xs;
    }

    Mover& mover;
    SceneObject& boat;
};

TEST_F(Moves, ALinearMoveBlendsOneStepAFrameAndEndsOnTheTarget) {
    // A fraction of 0.25 over 4 units moves 1 unit a step. The list starts at 0, so nothing moves
    // inside Start, and the last 4 shows that the boat rests on the target.
    mover.Start(Motion::MoveToLinear([] { return 0.25f; }, boat, Vec3{4, 0, 0}, 1));
    EXPECT_THAT(TrackX(5), testing::Pointwise(testing::FloatNear(1e-4f), {0, 1, 2, 3, 4, 4}));

    boat.SetPosition({});
    // With 0 as the last argument the whole move is finished inside Start, as no Step comes before
    // the check.
    mover.Start(Motion::MoveToLinear([] { return 0.25f; }, boat, Vec3{4, 0, 0}, 0));
    EXPECT_EQ(boat.Position().x, 4);

    // The step is asked for in the frame that moves, so a step that changes later counts from the next frame.
    float step = 0.5f;
    boat.SetPosition({});
    mover.Start(Motion::MoveToLinear([&] { return step; }, boat, Vec3{4, 0, 0}, 1));
    step = 0.25f;
    // The fraction 0.5 was read inside Start, before the change, and shows as x = 2 after the
    // first step. The later steps add 0.25 of the way each, giving 3 and 4.
    EXPECT_THAT(TrackX(3), testing::Pointwise(testing::FloatNear(1e-4f), {0, 2, 3, 4}));

    // A boat that sinks on the way ends the move quietly.
    boat.SetPosition({});
    const RoutineHandle move = mover.Start(Motion::MoveToLinear([] { return 0.25f; }, boat, Vec3{4, 0, 0}, 1));
    // The routine belongs to mover, which lives on, so the move has to notice for itself that the
    // boat is gone.
    DestroyNow(boat);
    Step(2);
    EXPECT_FALSE(move.IsRunning());
}

TEST_F(Moves, ACurvedMoveEndsWhenCloseOrNoLongerClosingAndSnapsUnlessCancelled) {
    SceneObject& buoy = SceneObject::Create("Buoy");
    buoy.SetPosition({30, 0, 0});
    mover.Start(Motion::MoveToCurved(boat, buoy, 600)); // 10 units a step.
    // The curved move takes its first 10 units inside Start, so the list begins at 10 and not at
    // 0.
    EXPECT_THAT(TrackX(3), testing::Pointwise(testing::FloatNear(1e-4f), {10, 20, 30, 30}));

    // A target that runs away faster ends the move at once, and the boat still lands on it.
    struct Runaway : Component {
        void OnFrame() override { Object().SetPosition(Object().Position() + Vec3{50, 0, 0}); }
    };
    boat.SetPosition({});
    buoy.SetPosition({30, 0, 0});
    buoy.Add<Runaway>();
    Step();
    // The boat covers 1 unit a step while the buoy gains 50 a frame, so the gap grows and the move
    // gives up.
    mover.Start(Motion::MoveToCurved(boat, buoy, 60));
    Step();
    EXPECT_EQ(boat.Position(), buoy.Position());

    std::stop_source cancel;
    boat.SetPosition({});
    buoy.SetPosition({0.5f, 0, 0});
    // The stop is requested before the move starts. The buoy is only 0.5 away, less than one step
    // of 1 unit, so x staying 0 shows that neither the move nor the final snap took place.
    cancel.request_stop();
    mover.Start(Motion::MoveToCurved(boat, buoy, 60, cancel.get_token()));
    EXPECT_EQ(boat.Position().x, 0);
}

} // namespace
