/*
 * Lets one guest steer a boat over a lossy, slow link and compares its copy with the host's
 * original. SetUp leaves `boat` as the host's entity and `copy` as the guest's, already under that
 * guest's control. The tests set steering on the copy, step the room, then stop steering and let
 * the session settle before the final comparison.
 */
#include "Room.h"

using namespace ReplicationTests;

namespace {

// With fewer than two points there is no segment and the result is the largest float, so a
// caller's upper bound fails.
float DistanceToPath(Vec3 point, const std::vector<Vec3>& path) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t at = 1; at < path.size(); ++at) {
        // The nearest point of each segment.
        const Vec3 along = path[at] - path[at - 1];
        // Two equal points, as from a boat that stood still for a step, would divide by zero; t =
        // 0 then measures to the segment's start.
        const float t = along.SqrLength() > 0 ? Clamp01(Dot(point - path[at - 1], along) / along.SqrLength()) : 0;
        nearest = std::min(nearest, Distance(point, path[at - 1] + along * t));
    }
    return nearest;
}

} // namespace

class Prediction : public Room {
protected:
    void SetUp() override {
        network.conditions = {.loss = 0.3, .delay = 0.25, .jitter = 0.08, .duplication = 0.2};
        ASSERT_NO_FATAL_FAILURE(Open(1));
        boat = &Host().Instantiate(boatTemplate);
        boat->AssignControl(*Host().Clients()[0]);
        // Looked up anew on each try: the copy is null until the entity arrives, and control may
        // come later still.
        ASSERT_TRUE(RunUntil([&] {
            copy = Guest(0).FindEntity(boat->NetId());
            return copy && copy->HasControl();
        }));
    }

    NetEntity* boat = nullptr;
    NetEntity* copy = nullptr;
};

TEST_F(Prediction, TheGuestsBoatMovesAtOnceAndStaysOnTheHostsPath) {
    Boat& steerer = copy->Object().Get<Boat>();
    std::vector<Vec3> hostPath{boat->Object().Position()}, guestPath;
    for (int step = 0; step < 60 * 6; ++step) {
        // 360 steps of 0.02 make 7.2 radians, a little more than one full turn.
        const float angle = static_cast<float>(step) * 0.02f;
        steerer.steering = {std::cos(angle), 0, std::sin(angle)};
        const Vec3 before = copy->Object().Position();
        Step();
        if (step == 0)
            EXPECT_GT(Distance(copy->Object().Position(), before), 0) << "predicted in the same step";
        hostPath.push_back(boat->Object().Position());
        guestPath.push_back(copy->Object().Position());
    }
    steerer.steering = {};
    RunFor(3);
    hostPath.push_back(boat->Object().Position());
    // The guest runs ahead of the host, so its points are held against the whole path and not
    // against the host's position in the same step.
    for (const Vec3 point : guestPath)
        EXPECT_LT(DistanceToPath(point, hostPath), 0.05f);
    EXPECT_NEAR(Distance(copy->Object().Position(), boat->Object().Position()), 0, 1e-4f);
    EXPECT_GT(Distance(boat->Object().Position(), Vec3::zero), 5);
}

TEST_F(Prediction, CommandsSentFasterThanTheTickMoveTheBoatNoFaster) {
    Boat& steerer = copy->Object().Get<Boat>();
    steerer.steering = Vec3::forward;
    steerer.commandsPerTick = 5;
    const Vec3 start = boat->Object().Position();
    RunFor(4);
    steerer.steering = {};
    steerer.commandsPerTick = 1;
    RunFor(2);
    // At most one command for each tick that passed, and a few saved up.
    EXPECT_LE(Distance(boat->Object().Position(), start), Boat::speed * (6 + 0.1f));
    // Four seconds of steering at speed 10 give about 40 units, between the bounds of 20 and 61.
    // Five moves a tick would give about 200.
    EXPECT_GT(Distance(boat->Object().Position(), start), Boat::speed * 2);
    EXPECT_NEAR(Distance(copy->Object().Position(), boat->Object().Position()), 0, 1e-4f) << "corrected";
}

TEST_F(Prediction, ACommandThatIsNotFiniteRunsAsNoSteering) {
    Boat& steerer = copy->Object().Get<Boat>();
    // z is finite, yet the boat has to stay at exactly zero: one bad component voids the whole
    // direction.
    steerer.steering = {std::numeric_limits<float>::quiet_NaN(), 0, 1};
    RunFor(1);
    steerer.steering = {};
    RunFor(2);
    EXPECT_TRUE(boat->Object().Position().IsFinite());
    EXPECT_EQ(boat->Object().Position(), Vec3::zero);
    EXPECT_EQ(copy->Object().Position(), Vec3::zero);
    EXPECT_TRUE(Guest(0).IsConnected());
}
