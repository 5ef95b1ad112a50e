#include "match/AvatarRoom.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Watches a guest's own avatar: where each command left it when it first ran, and how far the host's result for that
// command put it from there. It sits after the avatar's own behaviour, so it sees each command's outcome.
class CorrectionProbe : public EntityBehaviour {
public:
    std::vector<float> corrections;

    void ExecuteCommand(NetCommand& command, bool resetState) override {
        const Vec3 position = Object().Position();
        if (command.IsFirstExecution()) {
            predicted[command.Sequence()] = position;
            return;
        }
        if (!resetState)
            return;
        const auto found = predicted.find(command.Sequence());
        if (found == predicted.end())
            return;
        corrections.push_back(Distance(found->second, position));
        predicted.erase(predicted.begin(), std::next(found));
    }

private:
    std::map<uint32_t, Vec3> predicted;
};

float Percentile(std::vector<float> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

// A host and one guest at 100 ms round trip, each steering an avatar of its own about the sea.
class AvatarCorrections : public AvatarRoom {
protected:
    void SetUp() override {
        network.conditions = {.delay = 0.05, .jitter = 0.005};
        ASSERT_NO_FATAL_FAILURE(Open(1));
        NetEntity& own = GuestAvatar();
        guestAvatar = &own;
        NetEntity& other = Host().Instantiate(NetTemplateIds::Player);
        other.TakeControl();
        other.Object().SetPosition({500, 0, 0}); // Out of the guest's way.
        hostAvatar = &other;
        ASSERT_TRUE(RunUntil([&] { return Guest().FindEntity(other.NetId()) != nullptr; }));
        probe = &CopyOn(Guest(), own)->Object().Add<CorrectionProbe>();
    }

    static PlayerBehavior& Swimming(NetEntity& entity, float speed) {
        PlayerBehavior& avatar = Avatar(entity);
        avatar.characterController = entity.Object().Add<CharacterController>();
        avatar.movControls.baseSpeed = avatar.movControls.currSpeed = speed;
        return avatar;
    }

    // Both avatars swim at `speed` for `seconds`, turning as a player would: a slow sweep, broken by a sharp turn every
    // second and a half.
    struct Played {
        float largestStep = 0; // Of the host's avatar as the guest sees it, over what it may swim in a step.
        float swum = 0;        // By the guest's own avatar.
    };
    Played Play(float speed, bool asMordax, double seconds) {
        for (NetEntity* entity : {guestAvatar, hostAvatar}) {
            PlayerState& state = entity->StateAs<PlayerState>();
            state.PlayerInfo.IsShark = asMordax;
            state.CanMove = true;
        }
        PlayerBehavior& own = Swimming(*CopyOn(Guest(), *guestAvatar), speed);
        Swimming(*guestAvatar, speed);
        // Both sessions share this process's physics: the guest's copy and the host's original stand on layers that
        // do not meet, as they would on two machines.
        Physics::SetLayerTable(LayerTable().Meet(1, {1}).Meet(2, {2}));
        CopyOn(Guest(), *guestAvatar)->Object().SetLayer(1);
        guestAvatar->Object().SetLayer(2);
        PlayerBehavior& other = Swimming(*hostAvatar, speed);
        NetEntity& otherCopy = *CopyOn(Guest(), *hostAvatar);
        Swimming(otherCopy, speed);
        Step(30); // The state above reaches the guest.
        probe->corrections.clear();

        const int steps = static_cast<int>(seconds * 60);
        const float allowed = speed * (asMordax ? 1.75f : 1.0f) / 60;
        Vec3 seen = otherCopy.Object().Position();
        Vec3 was = own.Object().Position();
        Played played;
        for (int step = 0; step < steps; ++step) {
            const float angle = static_cast<float>(step) * 0.015f + (step / 90 % 2 == 0 ? 0.0f : 2.0f);
            own.movControls.newMovDir = {std::cos(angle), 0, std::sin(angle)};
            other.movControls.newMovDir = {std::sin(angle), 0, -std::cos(angle)};
            Step();
            const Vec3 now = otherCopy.Object().Position();
            played.largestStep = std::max(played.largestStep, Distance(now, seen) / allowed);
            seen = now;
            played.swum += Distance(own.Object().Position(), was);
            was = own.Object().Position();
        }
        return played;
    }

    NetEntity* guestAvatar = nullptr;
    NetEntity* hostAvatar = nullptr;
    CorrectionProbe* probe = nullptr;
};

// At 100 ms there and back, each of the host's results puts the guest's own avatar nearly where it had predicted:
// 95% of the corrections are under 2 units, as a boat and as Mordax, and the other avatars come in even steps.
TEST_F(AvatarCorrections, AGuestsOwnBoatAndMordaxAreRarelyCorrectedAndTheOtherAvatarsGlide) {
    struct Case {
        const char* as;
        float speed;
        bool asMordax;
    };
    for (const Case& played : {Case{"a boat", 45, false}, Case{"Mordax", 40, true}}) {
        SCOPED_TRACE(played.as);
        const auto [largestStep, swum] = Play(played.speed, played.asMordax, 8);
        ASSERT_GT(probe->corrections.size(), 200u) << "the host confirms the guest's commands as they come";
        EXPECT_LT(Percentile(probe->corrections, 0.95), 2.0f);
        std::printf("corrections as %s: half under %.2f, 95%% under %.2f units\n", played.as,
                    Percentile(probe->corrections, 0.5), Percentile(probe->corrections, 0.95));
        // The other avatar comes in steps no longer than it swims, give or take the network's jitter.
        EXPECT_LT(largestStep, 2.0f);
        EXPECT_GT(swum, played.speed * 8 * 0.9f) << "the guest's avatar swam at its speed";
    }
}

} // namespace
