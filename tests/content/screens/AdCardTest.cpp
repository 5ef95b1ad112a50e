/*
 * Shows a rewarded video through the local ad service and checks its card from opening to closing.
 * While the card is up the engine's input counts as blocked, yet the card's own button and the
 * Escape key must still get through, and closing must lift the block. Time passes only as the
 * tests step frames, so the countdown can be read at chosen moments.
 */
#include "content/scenes/OutsideServices.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalAds.h"
#include "platform/widgets/WidgetQueries.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace {

// The card as the game shows it, over a screen whose button the blocked input must not reach. Set MORDAX_AD_SHOT to a
// file name to keep a picture of it.
class AdCardTest : public EngineTest {
protected:
    // The asserts return early from the function they stand in, which a constructor does not
    // allow, so the setup is done here.
    void SetUp() override {
        Engine::Get<Screen>().width = 540;
        Engine::Get<Screen>().height = 960;
        InstallOutsideServices();
        ads = dynamic_cast<LocalAds*>(Engine::Find<AdService>());
        ASSERT_NE(ads, nullptr);
        ads->Initialize("key", {AdFormat::RewardedVideo});
        Step();
    }

    void Tap(std::string_view name) {
        SceneObject* widget = WidgetQueries::FindVisible(name);
        ASSERT_NE(widget, nullptr) << name;
        const std::optional<Vec2> point = WidgetQueries::ReachablePoint(*widget);
        ASSERT_TRUE(point) << name << " is covered";
        Engine::Get<Input>().QueueTap(*point);
        Step(3);
    }

    // Not owned: it points at the service registered in the engine.
    LocalAds* ads = nullptr;
};

} // namespace

TEST_F(AdCardTest, TheCardCoversTheGameAndItsCloseButtonWorksWhileTheGameIsBlocked) {
    ASSERT_TRUE(ads->ShowRewardedVideo());
    Step(2);
    ASSERT_NE(WidgetQueries::FindVisible("adCloseButton"), nullptr);
    EXPECT_TRUE(Engine::Get<Input>().IsBlocked());
    RunFor(3);
    EXPECT_EQ(WidgetQueries::TextOf(*WidgetQueries::FindVisible("adCountdown")), "Reward in 12");

    if (const char* file = std::getenv("MORDAX_AD_SHOT")) {
        // SDL reads this when its video starts, so it has to be set before the capture; the
        // offscreen driver needs no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Engine::Get<Renderer>().Capture()->SavePng(file);
    }

    int closed = 0;
    // Added before the tap so that the event is not missed; a count rather than a flag also
    // catches a second report.
    ads->rewardedVideo.closed.Add([&] { ++closed; });
    Tap("adCloseButton");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Engine::Get<Input>().IsBlocked());
    EXPECT_EQ(WidgetQueries::FindVisible("adCard"), nullptr);
}

TEST_F(AdCardTest, TheCardSaysWhenTheRewardIsEarnedAndBackClosesIt) {
    ASSERT_TRUE(ads->ShowRewardedVideo());
    Step(2);
    // The half second carries the clock safely past the end, whatever length the service declares.
    RunFor(LocalAds::rewardedVideoLength + 0.5);
    EXPECT_EQ(WidgetQueries::TextOf(*WidgetQueries::FindVisible("adCountdown")), "Reward earned!");
    Engine::Get<Input>().QueueKeyPress(Key::Escape);
    Step(3);
    EXPECT_FALSE(ads->OnScreen());
    EXPECT_FALSE(Engine::Get<Input>().IsBlocked());
}
