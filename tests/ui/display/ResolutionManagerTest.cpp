/*
 * Checks how a width and a height become an aspect class and an orientation, and how half
 * resolution changes the view scale. The classification is tested with plain numbers and then once
 * through the engine's screen.
 */
#include "ui/display/ResolutionManager.h"

#include "platform/device/Screen.h"
#include "support/EngineTest.h"
#include "ui/display/DisplayOrientation.h"

using ResolutionManagerTest = EngineTest;

TEST_F(ResolutionManagerTest, ClassifiesTheScreenEitherWayUp) {
    struct Case {
        int width, height;
        AspectRatio expected;
    };
    // The long side over the short one decides: 2436 / 1125 is about 2.17 and 2000 / 1000 is 2,
    // both in the 19.5:9 class; 1920 / 1080 is about 1.78; 1280 / 800 is 1.6 and already counts as
    // 4:3, as does a square.
    const Case cases[] = {
        {2436, 1125, AspectRatio::_19_5x9}, {1125, 2436, AspectRatio::_19_5x9}, {2000, 1000, AspectRatio::_19_5x9},
        {1000, 2000, AspectRatio::_19_5x9}, {1920, 1080, AspectRatio::_16x9},   {1080, 1920, AspectRatio::_16x9},
        {2048, 1536, AspectRatio::_4x3},    {1280, 800, AspectRatio::_4x3},     {1000, 1000, AspectRatio::_4x3},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ResolutionManager::AspectRatioOf(test.width, test.height), test.expected)
            << test.width << " x " << test.height;

    Engine::Get<Screen>() = {.width = 1125, .height = 2436};
    EXPECT_EQ(ResolutionManager::CurrentAspectRatio(), AspectRatio::_19_5x9);
}

TEST_F(ResolutionManagerTest, HalfResolutionTakesTheIntegerHalves) {
    // Odd sizes show the rounding: 1081 / 2 gives 540 and 1921 / 2 gives 960, with the remainders
    // dropped.
    Engine::Get<Screen>() = {.width = 1081, .height = 1921};
    ResolutionManager::SetHalfRes();
    EXPECT_EQ(Engine::Get<Screen>().viewScale, 0.5f);
    EXPECT_TRUE(Logged("Current Resolution is 540 x 960"));
    EXPECT_TRUE(Logged("Current Height is 960 Current Width is 540"));

    ResolutionManager::SetFullRes();
    EXPECT_EQ(Engine::Get<Screen>().viewScale, 1);
    EXPECT_TRUE(Logged("Current Resolution is 1081 x 1921"));
}

TEST_F(ResolutionManagerTest, OrientationFollowsTheLongerSide) {
    using enum DisplayOrientation::DisplayOrientations;
    EXPECT_EQ(DisplayOrientation::OrientationOf(1080, 1920), Portrait);
    EXPECT_EQ(DisplayOrientation::OrientationOf(1920, 1080), Landscape);
    EXPECT_EQ(DisplayOrientation::OrientationOf(800, 800), Square);
}
