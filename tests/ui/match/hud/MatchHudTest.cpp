/*
 * Checks the match HUD built over live progress, achievement and ad services: timed banners,
 * pop-ups, finish rows, start and continue buttons, and the experience panel with its rewarded ad.
 * The fixture replaces the game's experience milestones with three of its own, so the expected
 * bands can be worked out by hand. Owned products live in a shared inventory list, and together
 * with the experience they decide which band and which reward model the panel shows. Timed
 * behaviour is checked by running the engine to just before and just after a limit. Ownership and
 * experience have to be set before the panel is updated, because the update works out the band
 * from them.
 */
#include "ui/match/hud/MatchHud.h"

#include "content/screens/MatchHud.h"
#include "core/settings/Prefs.h"
#include "flow/config/GameConfig.h"
#include "flow/services/Service.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/RewardedAdManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/DataFile.h"
#include "platform/device/Settings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/match/hud/FinishLeaderboardEntry.h"

namespace {

// The match HUD as the game builds it, over the services that its experience panel reads, with milestones of its own:
// 100, 300 and 600 experience.
class MatchHudTest : public EngineTest {
protected:
    MatchHudTest() {
        // The list is static and outlives a fixture, so products owned in an earlier test would
        // otherwise shift the bands of this one.
        Progress::InventoryIds->clear();
        services = &Spawn("Services", [](SceneObject& object) {
            object.Add<Progress>();
            object.Add<AchievementTracker>();
            object.AddWith<RewardedAdManager>([](RewardedAdManager& manager) {
                manager.gameConfig = std::make_shared<const GameConfig>(LoadDataFile<GameConfig>("game_config.json"));
            });
            object.Add<Ads>();
        });
        // The services are registered before the HUD is made, since its panel reaches progress,
        // achievements and ads through them.
        Service::SetProgress(services->Get<Progress>());
        Service::SetAchievementTracker(services->Get<AchievementTracker>());
        Service::SetRewardedAdManager(services->Get<RewardedAdManager>());
        Service::SetAds(services->Get<Ads>());
        progress().InitializeGameData();
        // Only the first three experience milestones stay milestones, each with a target and a product of the test's.
        const std::map<AchievementId, std::tuple<int, CatalogID, const char*>> milestones{
            {AchievementId::SharkScoreOne, {100, CatalogID::_03454_boatskin01_motor_tier01, "models/boats/MotorBoat"}},
            {AchievementId::SharkScoreTwo, {300, CatalogID::_03454_sharkskin06_tiger_tier01, "models/sharks/Tiger"}},
            {AchievementId::SharkScoreThree,
             {600, CatalogID::_03454_boatskin02_racing_tier01, "models/boats/RacingBoat"}},
        };
        // The loaded achievements are changed in place. Experience entries outside the three
        // become None and so drop out of the bands, and achievements of other types are left
        // alone.
        for (Achievement& achievement : services->Get<AchievementTracker>().achieveConfig.achievements) {
            if (achievement.type != AchievementType::Experience)
                continue;
            const auto mine = milestones.find(achievement.id);
            if (mine == milestones.end()) {
                achievement.type = AchievementType::None;
                continue;
            }
            // The tuple's order matters here: amount, then rewarded product, then the skin model
            // that the panel shows.
            std::tie(achievement.amount, achievement.reward, achievement.rewardSkin) = mine->second;
            achievement.rewardOption = RewardOption::Normal;
        }
        hud = &AddMatchHud(SceneObject::Create("menu"));
        hud->ShowMatchHUD();
        Step();
    }

    Progress& progress() { return services->Get<Progress>(); }
    // Adds products to the inventory directly, without a purchase or payment. It appends, so a
    // test that loops over cases has to clear the list first.
    static void Own(std::initializer_list<CatalogID> products) {
        for (CatalogID product : products)
            Progress::InventoryIds->push_back(ProductId(product));
    }
    // Throws for an event that has no banner, so a wrong event fails the test instead of passing
    // unnoticed.
    SceneObject& Banner(UiEvents events) { return *hud->animationHolders.at(events); }
    // Collects the children of the toast canvas that are active. A finished pop-up or a hidden
    // template is not counted.
    std::vector<SceneObject*> PopUps() {
        std::vector<SceneObject*> shown;
        for (SceneObject* child : hud->toastCanvas->Children())
            if (child->IsActive())
                shown.push_back(child);
        return shown;
    }
    SceneObject& RewardHolder() { return hud->rewardedAdReferences.rewardHolder->Object(); }

    SceneObject* services = nullptr;
    MatchHud* hud = nullptr;
};

TEST_F(MatchHudTest, ABannerWithoutADurationStaysAndOneShownAgainHidesWithTheFirstCall) {
    // A duration of 0 means that no hiding is scheduled. The banner is still up at the end, more
    // than 100 s later.
    hud->StartAnimation(UiEvents::SizeUpBoat, 0);
    hud->StartAnimation(UiEvents::MinuteLeft, 1.33f);
    RunFor(1);
    // Shown again after 1 s, the banner still goes at 1.33 s and not at 2.33 s. It is at full size
    // at 1.25 s, shrinking at 1.45 s, and off once the way out has passed.
    hud->StartAnimation(UiEvents::MinuteLeft, 1.33f);
    RunFor(0.25);
    EXPECT_TRUE(Banner(UiEvents::MinuteLeft).IsActive());
    EXPECT_FLOAT_EQ(Banner(UiEvents::MinuteLeft).LocalScale().x, 1);
    // Its time is up at 1.33 s: it shrinks away, and is off once that is over.
    RunFor(0.2);
    EXPECT_TRUE(Banner(UiEvents::MinuteLeft).IsActive());
    EXPECT_LT(Banner(UiEvents::MinuteLeft).LocalScale().x, 1);
    RunFor(MatchHud::bannerAwaySeconds);
    EXPECT_FALSE(Banner(UiEvents::MinuteLeft).IsActive());
    RunFor(100);
    EXPECT_TRUE(Banner(UiEvents::SizeUpBoat).IsActive());
}

TEST_F(MatchHudTest, APlayerWhoDidNotWinHearsTheWhistleAndThenTheSting) {
    hud->StartAnimation(UiEvents::TimesUp, 0);
    const AudioSource* whistle = Banner(UiEvents::TimesUp).Find<AudioSource>();
    // The two sounds sit on different objects, the whistle on the banner and the sting on a child,
    // so they can be told apart while one waits for the other.
    const AudioSource* sting = Banner(UiEvents::TimesUp).FindChild("sting")->Find<AudioSource>();
    ASSERT_TRUE(whistle && sting);
    Step();
    EXPECT_TRUE(whistle->IsPlaying());
    EXPECT_FALSE(sting->IsPlaying());
    // The sting is delayed so that it follows the whistle. It must have begun by 0.7 s after the
    // first frame.
    RunFor(0.7);
    EXPECT_TRUE(sting->IsPlaying());
}

TEST_F(MatchHudTest, TheStartBannerFollowsTheChosenMode) {
    for (const GameMode mode : {GameMode::Classic, GameMode::SharkOnly, GameMode::BoatOnly}) {
        SCOPED_TRACE(EnumName(mode));
        hud->StartGameBanner(mode);
        // Boat-only matches share the ordinary start banner with the classic mode, and the Mordax
        // banner is kept for shark-only.
        const bool isMordax = mode == GameMode::SharkOnly;
        EXPECT_EQ(Banner(UiEvents::GameStartMordax).IsActive(), isMordax);
        EXPECT_EQ(Banner(UiEvents::GameStart).IsActive(), !isMordax);
        RunFor(0.5); // The toast carries the banner off, out of the way of play.
        EXPECT_EQ(Banner(isMordax ? UiEvents::GameStartMordax : UiEvents::GameStart).Get<Animator>().StateName(),
                  "Toast");
        // Both banners have to be off before the loop goes on, or the next mode would find one
        // still showing.
        RunFor(MatchHud::startBannerSeconds);
        EXPECT_FALSE(Banner(UiEvents::GameStartMordax).IsActive());
        EXPECT_FALSE(Banner(UiEvents::GameStart).IsActive());
    }
}

TEST_F(MatchHudTest, PopUpsAreCopiesThatEachLastTheirOwnTime) {
    // "+10" runs from 0 to 1 s, the kill shot from 0.5 to 3 s and "+25" from 0.5 to 1.5 s. At 0.5
    // s all three are up, at 1.1 s two are left, and at 3.6 s none.
    hud->StartScoreUp(1, 10);
    RunFor(0.5);
    hud->StarKillShot(2.5f, 300);
    hud->StartScoreUp(1, 25);
    std::vector<std::string> texts;
    for (SceneObject* popUp : PopUps())
        texts.push_back(popUp->Child(0).Get<TextWidget>().text);
    EXPECT_THAT(texts, testing::UnorderedElementsAre("+10", "+300 KILL SHOT!", "+25"));
    RunFor(0.6);
    EXPECT_EQ(PopUps().size(), 2);
    RunFor(2.5);
    EXPECT_TRUE(PopUps().empty());
    EXPECT_FALSE(Banner(UiEvents::scoreUp).IsActiveSelf()); // The template itself is never shown.
}

TEST_F(MatchHudTest, TheNewMordaxIsNamedInItsColourForAMoment) {
    const Color teal = Color::Hex(0x18FFFF);
    hud->BecomeMordax("Rusty", teal);
    const TextWidget& line = Banner(UiEvents::NewMordax).Child(0).Get<TextWidget>();
    // The name is passed as "Rusty" and shown in capitals along with the rest of the line.
    EXPECT_EQ(line.text, "RUSTY HAS BECOME MORDAX!");
    EXPECT_EQ(line.color, teal);
    // The banner must still be up at 1.4 s and gone by 1.6 s, which brackets its duration.
    RunFor(1.4);
    EXPECT_TRUE(Banner(UiEvents::NewMordax).IsActive());
    RunFor(0.2);
    EXPECT_FALSE(Banner(UiEvents::NewMordax).IsActive());
}

TEST_F(MatchHudTest, ABannerThatIsNotListedIsReportedAndTheRestGoesOn) {
    hud->StartAnimation(UiEvents::Achievement, 1); // The achievement toast keeps its own table.
    // The failed lookup ends up in the log instead of reaching the caller, and the next banner is
    // unaffected.
    EXPECT_TRUE(Logged("map::at"));
    hud->StartAnimation(UiEvents::TenLeft, 1.33f);
    EXPECT_TRUE(Banner(UiEvents::TenLeft).IsActive());
}

TEST_F(MatchHudTest, TheMultiplierIsShownAndABannerListedTwiceStopsTheWake) {
    EXPECT_EQ(hud->rewardedAdReferences.scoreMultText->text, "x2");

    MatchHud& broken = AddMatchHud(SceneObject::Create("other"));
    // Repeating the first entry gives two banners for one event. The set-up stops there, so the
    // multiplier text that is filled in later stays empty instead of reading "x2".
    broken.animHolders.push_back(broken.animHolders.front());
    broken.ShowMatchHUD();
    EXPECT_TRUE(Logged("listed twice"));
    EXPECT_EQ(broken.rewardedAdReferences.scoreMultText->text, "");
}

TEST_F(MatchHudTest, FinishRowsFollowInCallOrderAndOnlyTheOwnRowShowsTheAdRemovalDouble) {
    // Rows of the first round remain in the list. The checks therefore count back from the end:
    // the last row is the own player, and the one before it is the other.
    for (const bool ownsAdRemoval : {false, true}) {
        SCOPED_TRACE(ownsAdRemoval);
        Progress::InventoryIds->clear();
        if (ownsAdRemoval)
            Own({CatalogID::_03454_adremoval_micro_tier03});
        hud->AddPlayer("Rusty", 900, 100, Color::white, false);
        // The last argument marks the own player, which turns on the indicator and allows the
        // double-points image.
        hud->AddPlayer("Bosun", 350, 70, Color::white, true);
        const int count = hud->finishRows->ChildCount();
        const auto& other = hud->finishRows->Child(count - 2).Get<FinishLeaderboardEntry>();
        const auto& own = hud->finishRows->Child(count - 1).Get<FinishLeaderboardEntry>();
        EXPECT_EQ(other.playerName->text, "Rusty");
        EXPECT_EQ(own.playerScore->text, "350");
        EXPECT_EQ(own.expReward->text, "70");
        EXPECT_FALSE(other.playerIndicator->IsActiveSelf());
        EXPECT_TRUE(own.playerIndicator->IsActiveSelf());
        EXPECT_FALSE(other.doublePointsImage->Object().IsActiveSelf());
        EXPECT_EQ(own.doublePointsImage->Object().IsActiveSelf(), ownsAdRemoval);
    }
}

TEST_F(MatchHudTest, TheStartBoostButtonsAreBoundDisabledAndCleared) {
    int used = 0, ignored = 0;
    hud->ShowPromoStartButtons([&] { ++used; }, [&] { ++ignored; });
    EXPECT_TRUE(hud->singlePlayerStartBoostButton->Object().IsActive());
    // The two buttons must each reach their own callback, so separate counters show a mix-up.
    hud->singlePlayerStartBoostButton->clicked.Invoke();
    hud->singlePlayerNoStartBoostButton->clicked.Invoke();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(ignored, 1);
    hud->DisablePromoStartButtons();
    EXPECT_FALSE(hud->singlePlayerStartBoostButton->interactable);
    EXPECT_FALSE(hud->singlePlayerNoStartBoostButton->interactable);
    hud->HidePromoStartButtons();
    EXPECT_FALSE(hud->singlePlayerNoStartBoostButton->Object().IsActive());
    // Hiding also drops the callbacks. A click that still arrives afterwards must not use the
    // boost a second time, so the count stays at 1.
    hud->singlePlayerStartBoostButton->clicked.Invoke();
    EXPECT_EQ(used, 1);
}

TEST_F(MatchHudTest, ContinueShowsAfterItsDelay) {
    int continued = 0;
    hud->ShowContinueButton([&] { ++continued; });
    // The delay comes from the loaded configuration, so the test brackets it from 0.1 s before to
    // 0.1 s after instead of fixing a number.
    RunFor(hud->config->gameData.Match.continueDelay - 0.1);
    EXPECT_FALSE(Banner(UiEvents::Continue).IsActive());
    RunFor(0.2);
    EXPECT_TRUE(Banner(UiEvents::Continue).IsActive());
    hud->continueButton->clicked.Invoke();
    EXPECT_EQ(continued, 1);
}

TEST_F(MatchHudTest, TheBandRunsFromTheLastOwnedMilestoneReachedToTheNextRewardNotOwned) {
    // One row of the table: the products owned, the experience, and the band expected from them.
    struct Case {
        std::initializer_list<CatalogID> owned;
        int experience;
        SliderValues band;
    };
    // The lower end is the highest milestone that is both reached and owned, or 0. At 350 with
    // nothing owned it is 0, although 100 and 300 are passed. At 50 with the first reward owned it
    // is also 0, because 100 is not reached yet.
    const Case cases[] = {
        {{CatalogID::_03454_boatskin01_motor_tier01, CatalogID::_03454_sharkskin06_tiger_tier01}, 350, {300, 600}},
        {{}, 350, {0, 600}},
        {{CatalogID::_03454_boatskin01_motor_tier01}, 50, {0, 300}},
        {{CatalogID::_03454_sharkskin06_tiger_tier01}, 350, {300, 600}},
        {{CatalogID::_03454_boatskin01_motor_tier01, CatalogID::_03454_sharkskin06_tiger_tier01,
          CatalogID::_03454_boatskin02_racing_tier01},
         700,
         {600, 0}},
    };
    // The upper end is the next milestone above the experience whose reward is not owned. At 50
    // with the 100 reward owned, it skips to 300. Once no such milestone is left, nextVal is 0,
    // which stands for no next reward.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.experience);
        Progress::InventoryIds->clear();
        Own(test.owned);
        hud->CalcXPValues(test.experience);
        EXPECT_EQ(hud->xpValues.prevVal, test.band.prevVal);
        EXPECT_EQ(hud->xpValues.nextVal, test.band.nextVal);
    }
}

TEST_F(MatchHudTest, TheBarShowsTheShareOfTheBandAndTheNextRewardsModel) {
    Own({CatalogID::_03454_boatskin01_motor_tier01, CatalogID::_03454_sharkskin06_tiger_tier01});
    progress().Experience.Set(350);
    hud->UpdateRewardedAdUI(true, false, 0);
    const RewardedAdReferences& panel = hud->rewardedAdReferences;
    // The band runs from 300 to 600, so 350 is 50 of 300 on the way, about 0.167. Both sliders
    // show the same share.
    EXPECT_NEAR(panel.xpSlider->Value(), 50.0f / 300, 1e-4f);
    EXPECT_NEAR(panel.rewardSlider->Value(), 50.0f / 300, 1e-4f);
    EXPECT_EQ(panel.prevXP->text, "300");
    EXPECT_EQ(panel.nextXP->text, "600");
    ASSERT_EQ(RewardHolder().ChildCount(), 1);
    EXPECT_EQ(RewardHolder().Child(0).name, "RacingBoat");
    // The display scale depends on the model: 8 for this boat and 85 for the Tiger shark in a
    // later test.
    EXPECT_EQ(RewardHolder().Child(0).LocalScale(), Vec3::one * 8);
}

TEST_F(MatchHudTest, PastTheLastRewardTheBarStandsFullAndStill) {
    Own({CatalogID::_03454_boatskin01_motor_tier01, CatalogID::_03454_sharkskin06_tiger_tier01,
         CatalogID::_03454_boatskin02_racing_tier01});
    // The band is now 600 to 0, and the usual share would be 100 / -600. The panel has to treat
    // the missing upper end separately and show a full bar.
    progress().Experience.Set(700);
    hud->UpdateRewardedAdUI(true, false, 0);
    const RewardedAdReferences& panel = hud->rewardedAdReferences;
    EXPECT_EQ(panel.nextXP->text, "MAX");
    EXPECT_FALSE(panel.nextRewardText->IsActiveSelf());
    EXPECT_EQ(panel.xpSlider->Value(), 1);
    // After a wait there must be no animation running that could move the bar away from full.
    RunFor(6);
    EXPECT_FALSE(hud->lerpRoutine.IsRunning());
    EXPECT_EQ(panel.xpSlider->Value(), 1);
}

TEST_F(MatchHudTest, AFilledBandTakesItsModelAwayAndGoesOnFromWhereItEnded) {
    Own({CatalogID::_03454_boatskin01_motor_tier01});
    // With the 100 milestone owned, 250 lies in the band from 100 to 300, whose reward is the
    // Tiger.
    progress().Experience.Set(250);
    hud->UpdateRewardedAdUI(true, false, 0);
    EXPECT_EQ(RewardHolder().Child(0).name, "Tiger");
    EXPECT_EQ(RewardHolder().Child(0).LocalScale(), Vec3::one * 85);
    // The experience changes after the panel was set up, so the bar still shows 250 and has to
    // animate toward the new value.
    progress().Experience.Set(350); // The match's gain has just been paid.
    // Covers the wait after a match, the slide of the bar, and a small margin.
    RunFor(MatchHud::lerpDelayAfterGame + hud->rewardedAdReferences.sliderLerpDuration + 0.1);
    // The band to 300 is full; the next one starts where the last owned milestone left it.
    RunFor(0.1);
    // 350 is past 300, but the Tiger is not owned, so the lower end stays at 100 while the upper
    // end moves on to 600.
    EXPECT_EQ(hud->xpValues.prevVal, 100);
    EXPECT_EQ(hud->xpValues.nextVal, 600);
    ASSERT_EQ(RewardHolder().ChildCount(), 1);
    EXPECT_EQ(RewardHolder().Child(0).name, "RacingBoat");
    // The second slide waits for lerpDelay instead of lerpDelayAfterGame. It ends at (350 - 100) /
    // (600 - 100), which is 0.5.
    RunFor(MatchHud::lerpDelay + hud->rewardedAdReferences.sliderLerpDuration + 0.1);
    EXPECT_NEAR(hud->rewardedAdReferences.xpSlider->Value(), 250.0f / 500, 1e-3f);
}

TEST_F(MatchHudTest, TheAdMultipliesTheLastGain) {
    Engine::Get<Settings>().Set("platform", "editor"); // Where no ad shows and the reward is paid at once.
    progress().Experience.Set(350);
    // The last gain is 40 and the multiplier is 2, so the label shows 80. The experience rises by
    // just another 40, from 350 to 390, since the first 40 belong to the match's own payment.
    Prefs::SetInt("LastSPGained", 40);
    hud->rewardedAdReferences.showAdButton->clicked.Invoke();
    EXPECT_EQ(hud->rewardedAdReferences.rewardAmount->text, "80");
    EXPECT_TRUE(hud->rewardedAdReferences.rewardAmount->Object().IsActiveSelf());
    EXPECT_FALSE(hud->rewardedAdReferences.showAdButton->Object().IsActiveSelf());
    EXPECT_EQ(progress().Experience.Value(), 390);
    // The player must be able to leave the screen once the reward is paid.
    EXPECT_TRUE(hud->continueButton->interactable);
}

TEST_F(MatchHudTest, AnAdThatCannotShowPaysNothingAndLeavesContinueUsable) {
    progress().Experience.Set(350);
    Prefs::SetInt("LastSPGained", 40);
    // The platform is not set to the editor here, so the click finds no ad to show. Continue has
    // to remain usable, or the player would be stuck on this screen.
    hud->rewardedAdReferences.showAdButton->clicked.Invoke();
    EXPECT_TRUE(hud->continueButton->interactable);
    // A close event that arrives after the failed attempt must not be taken for a watched ad, so
    // the experience stays at 350 and the offer remains.
    Service::GetAds()->RewardedVideoAdClosed.Invoke(); // Another offer's video.
    EXPECT_EQ(progress().Experience.Value(), 350);
    EXPECT_TRUE(hud->rewardedAdReferences.showAdButton->Object().IsActiveSelf());
}

} // namespace
