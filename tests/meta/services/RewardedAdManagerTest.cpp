/*
 * Checks the amounts that the reward manager computes and the window that offers a prize for a
 * video. The amounts come from the game configuration, the manager's own fields, stored last gains
 * and a weighted draw, and owning the ad removal doubles some of them. The window test puts a
 * local ad service, the ad component and a hand-built window together, then follows one click
 * through to the payment.
 */
#include "meta/services/RewardedAdManager.h"

#include "core/settings/Prefs.h"
#include "flow/config/GameConfig.h"
#include "flow/services/Service.h"
#include "meta/account/Account.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/RewardedAdWindow.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LocalAds.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"

#include <map>

namespace {

class RewardedAdManagerTest : public EngineTest {
protected:
    RewardedAdManager& Manager(std::vector<WeightedPrize> prizes = {}) {
        return Spawn("RewardedAdManager",
                     [&](SceneObject& root) {
                         // The fields are filled in while the component is being added, so the
                         // manager has its configuration and prizes from the beginning.
                         root.AddWith<RewardedAdManager>([&](RewardedAdManager& manager) {
                             auto config = std::make_shared<GameConfig>();
                             config->gameData.Progression = {.rewardedAdSPReward = 5, .rewardedScoreMult = 2};
                             manager.gameConfig = config;
                             manager.weightedPrizes = std::move(prizes);
                             manager.mordaxModePrize = 40;
                             manager.boatModePrize = 30;
                         });
                     })
            .Get<RewardedAdManager>();
    }

    static void OwnAdRemoval() { Progress::AddInventoryItem(std::string(Progress::NoAdsItemId)); }
};

} // namespace

TEST_F(RewardedAdManagerTest, TheAdRemovalDoublesThePrizesButNotTheDoubleOfTheLastGain) {
    // The last gains are read back from the settings as 120 and 35. Both rows below expect them
    // unchanged, with or without the ad removal.
    Prefs::SetInt("LastSPGained", 120);
    Prefs::SetInt("LastCoinsGained", 35);
    struct Case {
        bool ownsAdRemoval;
        float multiplied, staticAmount, mordaxMode, boatMode;
    };
    // The row without the ad removal must come first: the engine is not restarted between the
    // rows, so the item would stay in the inventory.
    for (const Case& given : {Case{false, 250, 5, 40, 30}, Case{true, 500, 10, 80, 60}}) {
        RewardedAdManager& manager = Manager();
        // Granted after the manager is spawned, so ownership has to be looked up when an amount is
        // asked for.
        if (given.ownsAdRemoval)
            OwnAdRemoval();
        EXPECT_EQ(manager.GetMultipliedReward(250), given.multiplied);
        EXPECT_EQ(manager.GetReward(RewardMode::StaticAmount), given.staticAmount);
        EXPECT_EQ(manager.GetReward(RewardMode::MordaxModePrize), given.mordaxMode);
        EXPECT_EQ(manager.GetReward(RewardMode::BoatModePrize), given.boatMode);
        EXPECT_EQ(manager.GetReward(RewardMode::MultiplyWinnings), 120);
        EXPECT_EQ(manager.GetMultipliedCoinReward(), 35);
        EXPECT_EQ(manager.GetReward(RewardMode::RandomRange), 0) << "no prizes, no prize";
    }
}

TEST_F(RewardedAdManagerTest, AScoreIsWorthOneSharkPointForEachWhole22000) {
    RewardedAdManager& manager = Manager();
    // Fractions are cut off, not rounded: 43999 is one short of two whole 22000s and gives 1.
    for (const auto [score, points] : std::vector<std::pair<int, int>>{{21999, 0}, {22000, 1}, {43999, 1}, {44000, 2}})
        EXPECT_EQ(manager.GetConvertedScoreReward(score), points) << score;
}

TEST_F(RewardedAdManagerTest, TheLastWeightedPrizeHasOneChanceFewerThanItsWeight) {
    RewardedAdManager& manager = Manager({{.amount = 10, .weight = 1}, {.amount = 50, .weight = 3}});
    std::map<float, int> drawn;
    // Enough draws to tell the two odds apart. The share of a one-in-three prize strays by about
    // 0.009 at this number, so the tolerance of 0.04 is wide, while a share of one in four would
    // lie 0.083 away and fail.
    constexpr int draws = 3000;
    for (int i = 0; i < draws; ++i)
        ++drawn[manager.GetReward(RewardMode::RandomRange)];
    // Two distinct amounts and no third, so the draw never came out empty and gave 0.
    ASSERT_EQ(drawn.size(), 2u);
    // The draw is 1, 2 or 3: one of three gives 10, where the weights alone would give one of four.
    EXPECT_NEAR(drawn[10] / static_cast<double>(draws), 1.0 / 3, 0.04);
    EXPECT_EQ(drawn[10] + drawn[50], draws);
}

TEST_F(RewardedAdManagerTest, TheWindowClosesAndPaysWhenTheVideoCloses) {
    auto& service = Engine::Install<AdService, LocalAds>(LocalAds::Fill::Rewarded);
    Ads& ads = Spawn("Ads", [](SceneObject& root) { root.Add<Ads>(); }).Get<Ads>();
    // The window is not given the ad component directly, so it is registered here for the window
    // to find.
    Service::SetAds(ads);
    Account::isLoggedIn = true;
    Step(3);

    SceneObject& root = Spawn("window", [](SceneObject& window) {
        window.Add<RewardedAdWindow>();
        window.AddChild("prize").Add<TextWidget>();
        window.AddChild("watch").Add<Button>();
    });
    auto& window = root.Get<RewardedAdWindow>();
    // The children are taken by position, so the text must be added before the button.
    window.prizeAmount = root.Child(0).Get<TextWidget>();
    window.rewardedAdButton = root.Child(1).Get<Button>();
    int paid = 0;
    // Hands over the amount, the caption and the action that pays. Showing the window is a
    // separate step, after which it is subscribed to the ad events.
    window.SetUpWindow(500, "Free coins", [&] { paid += 500; });
    window.ShowWindow();
    EXPECT_EQ(window.prizeAmount->text, "+ 500");
    EXPECT_TRUE(window.subscribed);

    window.rewardedAdButton->clicked.Invoke();
    Step(2);
    ASSERT_TRUE(service.OnScreen());
    // The payment and the hiding both follow from this closing, once the steps have delivered it.
    service.Close();
    Step(2);
    EXPECT_EQ(paid, 500);
    EXPECT_FALSE(window.subscribed);
    EXPECT_FALSE(root.IsActiveSelf());

    // Hidden, it neither shows another ad nor pays for the next one.
    window.rewardedAdButton->clicked.Invoke();
    EXPECT_FALSE(service.OnScreen());
    // Shown without the window's help. If the window were still subscribed, this closing would pay
    // again and the total would be 1000.
    ASSERT_TRUE(ads.ShowRewardedVideoAd());
    Step(2);
    service.Close();
    Step(2);
    EXPECT_EQ(paid, 500);
}
