#include "meta/services/Vibrations.h"

#include "platform/input/Input.h"
#include "platform/services/GamepadHaptics.h"
#include "support/EngineTest.h"

namespace {

struct HeardHaptics : HapticsService {
    void Initialize() override {}
    void Release() override {}
    void Play(HapticType type) override { played.push_back(type); }

    std::vector<HapticType> played;
};

// Calls each operation once, in the order in which the expected list names the types. A change
// here needs the same change there.
void PlayAll() {
    Vibrations::LightVibration();
    Vibrations::MediumVibration();
    Vibrations::HeavyVibration();
    Vibrations::FailureVibration();
    Vibrations::SelectionVibration();
    Vibrations::SuccessVibration();
    Vibrations::WarningVibration();
    Vibrations::Haptic(HapticType::None);
}

using VibrationsTest = EngineTest;

} // namespace

TEST_F(VibrationsTest, EachOperationPlaysItsTypeOnlyWhileThePlayerAllowsIt) {
    auto& haptics = Engine::Install<HapticsService, HeardHaptics>();
    // Tried first, while the record is still empty, so that the later list proves nothing slipped
    // through.
    Vibrations::canVibrate = false;
    PlayAll();
    EXPECT_TRUE(haptics.played.empty());

    Vibrations::canVibrate = true;
    PlayAll();
    using enum HapticType;
    EXPECT_EQ(haptics.played,
              (std::vector{LightImpact, MediumImpact, HeavyImpact, Failure, Selection, Success, Warning, None}));
}

TEST_F(VibrationsTest, OnADesktopTheGamepadsRumbleHarderForAFailureThanForASelection) {
    Engine::Install<HapticsService, GamepadHaptics>();
    std::vector<float> strengths;
    Engine::Get<Input>().rumbleRequested.Add([&](float strength, float seconds) { strengths.push_back(strength); });
    Vibrations::SelectionVibration();
    Vibrations::FailureVibration();
    Vibrations::Haptic(HapticType::None);
    // Stops the test if a strength is missing, because the comparison below reads both entries by
    // index.
    ASSERT_EQ(strengths.size(), 2u) << "None rumbles nothing";
    EXPECT_LT(strengths[0], strengths[1]);
}
