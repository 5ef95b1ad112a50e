#include "match/AvatarRoom.h"
#include "match/SceneReferences.h"
#include "match/input/OnscreenJoyStick.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Physics.h"

namespace {

// Avatars that swim: each copy gets the character controller that the real template carries, and a known speed.
class AvatarMovement : public AvatarRoom {
protected:
    static PlayerBehavior& Swimming(NetEntity& entity, float speed) {
        PlayerBehavior& avatar = Avatar(entity);
        avatar.characterController = entity.Object().Add<CharacterController>();
        avatar.movControls.baseSpeed = avatar.movControls.currSpeed = speed;
        return avatar;
    }

    // Both sessions share this process's physics: the guest's copy and the host's original stand on layers that do
    // not meet, as they would on two machines, rather than pushing each other.
    void KeepApart(NetEntity& original) {
        Physics::SetLayerTable(LayerTable().Meet(1, {1}).Meet(2, {2}));
        CopyOn(Guest(), original)->Object().SetLayer(1);
        original.Object().SetLayer(2);
    }

    // An avatar that the host alone steers, so its commands run on the one device.
    PlayerBehavior& HostSteered(float speed, bool isShark) {
        StartAlone();
        NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
        entity.TakeControl();
        Step(2);
        PlayerState& state = entity.StateAs<PlayerState>();
        state.PlayerInfo.IsShark = isShark;
        state.CanMove = true;
        return Swimming(entity, speed);
    }
};

TEST_F(AvatarMovement, AGuestsJoystickSteersItsAvatarOnTheHost) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& entity = GuestAvatar();
    NetEntity& copy = *CopyOn(Guest(), entity);
    PlayerBehavior& onHost = Swimming(entity, 30);
    PlayerBehavior& onGuest = Swimming(copy, 30);
    entity.StateAs<PlayerState>().CanMove = true;

    auto& stick = SceneObject::Create("Joystick").Add<OnscreenJoyStick>();
    stick.JoyStickMoved.Add(&onGuest, &PlayerBehavior::OnJoystickMoved);
    stick.ProcessDirectionalInput({1, 0}, 1); // Hard right, on the screen.
    EXPECT_EQ(onGuest.movControls.newMovDir, Vec3(1, 0, 0));
    EXPECT_NEAR(onGuest.movControls.desiredVelocity.x, 30, 1e-4f);

    Step(6);
    EXPECT_GT(copy.StateAs<PlayerState>().XDIR, 0.2f); // Bends to the right while it turns.

    RunFor(2);
    const Vec3 there = onHost.Object().Position();
    EXPECT_GT(there.x, 20); // Turned from facing +z to swim along +x.
    EXPECT_NEAR(Dot(onHost.Object().Forward(), {1, 0, 0}), 1, 1e-2f);
    EXPECT_LT(Distance(onGuest.Object().Position(), there), 2); // The guest's prediction agrees.
}

TEST_F(AvatarMovement, TheFirstTickSendsOneCommandBeforeTheAvatarMayMove) {
    StartAlone();
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    entity.TakeControl();
    PlayerBehavior& avatar = Avatar(entity);
    avatar.movControls.newMovDir = {1, 0, 0};
    RunFor(0.5);
    EXPECT_FALSE(entity.StateAs<PlayerState>().CanMove);
    EXPECT_FALSE(avatar.firstCall);
    EXPECT_EQ(avatar.movControls.oldMovDir, Vec3(1, 0, 0));

    avatar.movControls.newMovDir = {0, 0, -1};
    RunFor(0.5);
    EXPECT_EQ(avatar.movControls.oldMovDir, Vec3(1, 0, 0)); // Nothing more went out while it may not move.
}

TEST_F(AvatarMovement, MordaxSpeedsUpSwimmingStraightAndDropsBackOnATurn) {
    PlayerBehavior& mordax = HostSteered(40, true);
    mordax.movControls.newMovDir = mordax.Object().Forward();
    RunFor(1);
    EXPECT_NEAR(mordax.movControls.currSpeed, 65, 1);

    RunFor(3);
    EXPECT_GE(mordax.movControls.currSpeed, 70);
    EXPECT_LT(mordax.movControls.currSpeed, 70 + 25.0f / 60 + 1e-3f); // Stops adding once past 1.75 times base.

    mordax.movControls.newMovDir = -mordax.Object().Forward();
    Step();
    EXPECT_FLOAT_EQ(mordax.movControls.currSpeed, 40);
}

TEST_F(AvatarMovement, ABoatKeepsItsSpeedWhateverItDoes) {
    PlayerBehavior& boat = HostSteered(40, false);
    boat.movControls.newMovDir = boat.Object().Forward();
    RunFor(1);
    boat.movControls.newMovDir = -boat.Object().Forward();
    RunFor(1);
    EXPECT_FLOAT_EQ(boat.movControls.currSpeed, 40);
}

TEST_F(AvatarMovement, ADashTriplesTheSpeedOnEveryPeerAndEndsAtBaseSpeed) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& entity = GuestAvatar();
    PlayerBehavior& onHost = Swimming(entity, 40);
    PlayerBehavior& onGuest = Swimming(*CopyOn(Guest(), entity), 40);
    entity.StateAs<PlayerState>().PlayerInfo.IsShark = true;
    entity.StateAs<PlayerState>().CanMove = true;
    onGuest.movControls.newMovDir = onGuest.Object().Forward();
    ASSERT_TRUE(RunUntil([&] { return onGuest.movControls.currSpeed > 50 && onHost.movControls.currSpeed > 50; }));

    const float before = onGuest.movControls.currSpeed;
    onGuest.StartBoostMordax();
    ASSERT_TRUE(RunUntil([&] { return onGuest.isBoosting && onHost.isBoosting; }, 0.3));
    const float dashing = onGuest.movControls.currSpeed;
    EXPECT_GE(dashing, before * 3);
    EXPECT_LT(dashing, (before + 1) * 3);
    Step(10);
    EXPECT_EQ(onGuest.movControls.currSpeed, dashing); // Swimming straight adds nothing while it lasts.

    for (PlayerBehavior* copy : {&onHost, &onGuest}) {
        ASSERT_TRUE(RunUntil([&] { return !copy->isBoosting; }, 0.5));
        EXPECT_LT(copy->movControls.currSpeed, 41); // Back at base, not at the speed before the dash.
    }
}

TEST_F(AvatarMovement, TheHostSwimsAnAvatarThatNobodySteersOnlyWhileItMayMove) {
    StartAlone();
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    Step(2);
    PlayerBehavior& bot = Swimming(entity, 30);
    bot.Object().SetPosition({0, 4, 0});
    RunFor(1);
    EXPECT_EQ(bot.Object().Position(), Vec3(0, 4, 0));

    entity.StateAs<PlayerState>().CanMove = true;
    RunFor(1);
    const Vec3 there = bot.Object().Position();
    EXPECT_NEAR(there.z, 30, 1);
    EXPECT_EQ(there.y, 0); // Held on the water.
}

TEST_F(AvatarMovement, TheMordaxMusicSwellsAsMordaxComesNear) {
    PlayerBehavior& boat = HostSteered(0, false);
    auto& refs = SceneObject::Create("Refs").Add<SceneReferences>();
    auto& music = SceneObject::Create("MordaxNear").Add<AudioSource>();
    music.farDistance = 100;
    refs.musicMordaxProx = music;
    GameLogic::sceneRefs = refs;
    Step();
    music.volume = 0.3f;
    Step(3);
    EXPECT_FLOAT_EQ(music.volume, 0.3f) << "Left alone while there is no Mordax";

    SceneObject& mordax = SceneObject::Create("Mordax");
    boat.CurrentMordax = mordax;
    for (auto [distance, volume] : {std::pair{0.0f, 1.0f}, {25.0f, 0.75f}, {100.0f, 0.0f}, {250.0f, 0.0f}}) {
        mordax.SetPosition(boat.Object().Position() + Vec3{distance, 0, 0});
        Step();
        EXPECT_NEAR(music.volume, volume, 1e-4f) << distance;
    }
}

// Over a slow link the guest runs its unconfirmed commands again at each correction; Mordax speeds up once for each
// command all the same, so the guest's speed and place stay those of the host.
TEST_F(AvatarMovement, AReplayedCommandKeepsTheSpeedOfItsFirstRun) {
    network.conditions.delay = 0.05; // 100 ms there and back.
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& entity = GuestAvatar();
    PlayerBehavior& onHost = Swimming(entity, 40);
    PlayerBehavior& onGuest = Swimming(*CopyOn(Guest(), entity), 40);
    KeepApart(entity);
    entity.StateAs<PlayerState>().PlayerInfo.IsShark = true;
    entity.StateAs<PlayerState>().CanMove = true;
    ASSERT_TRUE(RunUntil([&] { return onGuest.State().CanMove && onGuest.State().PlayerInfo.IsShark; }));
    onGuest.movControls.newMovDir = onGuest.Object().Forward();
    RunFor(0.8);
    EXPECT_LT(onGuest.movControls.currSpeed, 70); // Not yet at the top, where both would stop adding.
    EXPECT_NEAR(onGuest.movControls.currSpeed, onHost.movControls.currSpeed, 4);
    RunFor(0.2);
    EXPECT_LT(Distance(onGuest.Object().Position(), onHost.Object().Position()), 8);
}

// A dash asked for while the avatar may not move does nothing on any device, nor does a second while one runs.
TEST_F(AvatarMovement, NoDashWhileItMayNotMoveNorASecondWhileOneRuns) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& entity = GuestAvatar();
    PlayerBehavior& onHost = Swimming(entity, 40);
    PlayerBehavior& onGuest = Swimming(*CopyOn(Guest(), entity), 40);
    PlayerState& state = entity.StateAs<PlayerState>();
    state.PlayerInfo.IsShark = true;
    Step(6);
    onGuest.StartBoostMordax(); // May not move yet.
    Step(6);
    EXPECT_FALSE(onHost.isBoosting || onGuest.isBoosting);

    state.CanMove = true;
    ASSERT_TRUE(RunUntil([&] { return onGuest.State().CanMove.Get(); }));
    onGuest.StartBoostMordax();
    ASSERT_TRUE(RunUntil([&] { return onHost.isBoosting; }, 0.3));
    const float dashing = onHost.movControls.currSpeed;
    BoostMordaxEvent::Create(Handle<NetEntity>(*CopyOn(Guest(), entity))).Send(); // A second one while it runs.
    Step(6);
    EXPECT_EQ(onHost.movControls.currSpeed, dashing);
}

// At 100 ms there and back a guest steering its own boat or Mordax through turns is put right by little: each frame's
// step is compared with the step that its own prediction makes, a difference that also holds the rounding of ticks
// against frames, so it overstates the corrections.
TEST_F(AvatarMovement, AtAHundredMillisecondsTheGuestsOwnAvatarIsSeldomCorrected) {
    network.conditions.delay = 0.05;
    network.conditions.jitter = 0.01;
    ASSERT_NO_FATAL_FAILURE(Open(1));
    for (const bool isShark : {false, true}) {
        SCOPED_TRACE(isShark ? "Mordax" : "boat");
        NetEntity& entity = GuestAvatar();
        Swimming(entity, 40);
        PlayerBehavior& onGuest = Swimming(*CopyOn(Guest(), entity), 40);
        KeepApart(entity);
        entity.StateAs<PlayerState>().PlayerInfo.IsShark = isShark;
        entity.StateAs<PlayerState>().CanMove = true;
        ASSERT_TRUE(RunUntil([&] { return onGuest.State().CanMove.Get(); }));
        std::vector<float> corrections;
        for (int frame = 0; frame < 600; ++frame) {
            // A new heading every second, now and then a sharp one.
            const int second = frame / 60;
            const float angle = static_cast<float>(second) * (second % 3 == 0 ? 2.5f : 0.6f);
            onGuest.movControls.newMovDir = {std::sin(angle), 0, std::cos(angle)};
            const Vec3 before = onGuest.Object().Position();
            const Vec3 expected = onGuest.Object().Forward() * onGuest.movControls.currSpeed * Time::Delta();
            Step();
            const float off = Distance(onGuest.Object().Position() - before, expected);
            if (off > 0.01f)
                corrections.push_back(off);
        }
        std::ranges::sort(corrections);
        if (!corrections.empty())
            EXPECT_LT(corrections[corrections.size() * 95 / 100], 2) << corrections.size() << " corrections";
    }
}

} // namespace
