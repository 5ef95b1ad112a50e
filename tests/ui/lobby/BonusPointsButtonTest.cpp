/*
 * Checks the lobby's bonus pop-up, where watching a video pays coins and experience a limited
 * number of times a day. The fixture sets the calendar, installs local ads and registers the
 * services that pay out and mute the sound. A test then builds the lobby, opens the pop-up by its
 * button and plays a video through Watch. The remaining count and the date of its last reset live
 * in the preferences, so tests can prepare them before building.
 */
#include "ui/lobby/BonusPointsButton.h"
#include "content/screens/BonusPopup.h"
#include "content/screens/LobbyMenu.h"
#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/account/Account.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/RewardedAdManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/DateTime.h"
#include "platform/services/LocalAds.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/ViewTransitionEvents.h"

namespace {

// The lobby's bonus button and its pop-up, with the local ads and the services that the bonus pays through.
class BonusPoints : public EngineTest {
protected:
    BonusPoints() {
        // A fixed morning hour lets the tests reach the same evening or the next date by adding
        // hours.
        Calendar::Set(DateTime(2030, 3, 14, 10, 0));
        ads = &Engine::Install<AdService, LocalAds>(LocalAds::Fill::Rewarded);
        Account::isLoggedIn = true;
        SceneObject& services = SceneObject::Create("Services");
        services.MakePersistent();
        Service::SetAds(services.AddChild("Ads").Add<Ads>());
        Service::SetAudioManager(services.AddChild("AudioManager").Add<AudioManager>());
        Service::SetProgress(services.AddChild("Progress").Add<Progress>());
        Service::SetRewardedAdManager(services.AddChild("RewardedAdManager").Add<RewardedAdManager>());
        // Needs the progress service registered above, and gives the tests valid coin and
        // experience values to start from.
        Service::GetProgress()->InitializeGameData();
        Step(3); // The ads start after the login.
        // A level other than the default and other than silence, so that both muting and restoring
        // can be seen in the mixer.
        Prefs::SetInt("musicVol", -12);
        Service::GetAudioManager()->SetSavedVolume();
    }

    // Kept out of the constructor because some tests must first store a counter or add an
    // inventory item that the pop-up reads.
    void Build() {
        Spawn("canvas", [this](SceneObject& canvas) {
            const LobbyMenu menu = AddLobbyMenu(canvas);
            bonus = AddBonusPopup(canvas, menu);
            opener = *menu.bonus;
        });
        Step();
    }
    void Open() {
        opener->clicked.Invoke();
        Step();
    }
    void Close() {
        bonus->closePopupButton->clicked.Invoke();
        Step(2);
    }
    // Asks for a video and closes it, or lets the request fail as `next` says.
    void Watch(LocalAds::NextShowing next = LocalAds::NextShowing::Shows) {
        ads->next = next;
        bonus->watchAdButton->clicked.Invoke();
        if (next == LocalAds::NextShowing::Shows) {
            // A failed assertion here leaves Watch but not the calling test, whose own checks
            // still run.
            ASSERT_TRUE(RunUntil([this] { return ads->OnScreen().has_value(); }));
            EXPECT_EQ(Music(), AudioMixer::silence) << "muted while the video plays";
            ads->Close();
        }
        // Gives the result of the video a few frames to reach the reward, the counter and the
        // sound.
        Step(3);
    }
    // Stored texts keep whole seconds.
    static bool StampedNow() {
        const auto stamp = Prefs::GetDate("RewardedAdCounterStamp");
        // No stamp gives false. A stored stamp can trail the clock by a fraction of a second, so
        // equality would fail and a distance below one second is accepted.
        return stamp && DateTime::Now() - *stamp < std::chrono::seconds(1);
    }
    bool IsOpen() const { return bonus->watchAdsPopUp->Object().IsActive(); }
    static int Coins() { return Service::GetProgress()->Coins.Value(); }
    static int Experience() { return Service::GetProgress()->Experience.Value(); }
    static float Music() { return Engine::Get<AudioMixer>().Level("musicVol"); }

    LocalAds* ads = nullptr;
    Handle<BonusPointsButton> bonus;
    Handle<Button> opener;
};

TEST_F(BonusPoints, ThreeVideosADayPayEachTimeThenTheButtonRestsUntilTheNextDate) {
    Build();
    EXPECT_EQ(bonus->sharkPointsText->text, "30");
    EXPECT_EQ(bonus->coinsText->text, "250");
    Open();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(bonus->counterText->text, "3/3");
    EXPECT_EQ(Prefs::GetInt("AdCounter"), 3);
    EXPECT_TRUE(StampedNow());
    EXPECT_FALSE(bonus->MultIcon->IsActiveSelf());

    // Taken before the first video, so the sums below hold whatever the player starts with. After
    // the second video they are 500 coins and 60 experience more, with "1/3" left.
    const int coins = Coins(), experience = Experience();
    for (int watched = 1; watched <= 3; ++watched) {
        Watch();
        EXPECT_EQ(Coins(), coins + 250 * watched);
        EXPECT_EQ(Experience(), experience + 30 * watched);
        EXPECT_EQ(bonus->counterText->text, fmt::format("{}/3", 3 - watched));
        EXPECT_EQ(Music(), -12) << "the sound is back after the video";
    }
    RunFor(0.2); // The pop-up's way out.
    EXPECT_FALSE(IsOpen()) << "the third video closes the pop-up";
    EXPECT_FALSE(bonus->watchAdButton->interactable);
    EXPECT_EQ(Prefs::GetInt("AdCounter"), 0);

    Calendar::Advance(std::chrono::hours(13)); // 23:00, the same day
    // Opening again on the same date must neither refill the counter nor enable the button.
    Open();
    EXPECT_EQ(bonus->counterText->text, "0/3");
    EXPECT_FALSE(bonus->watchAdButton->interactable);
    Close();

    // From 23:00 this leads to 01:00, about 15 hours after the first opening. The refill therefore
    // follows the date and not a full day of waiting.
    Calendar::Advance(std::chrono::hours(2)); // the next day
    Open();
    EXPECT_EQ(bonus->counterText->text, "3/3");
    EXPECT_EQ(Prefs::GetInt("AdCounter"), 3);
    EXPECT_TRUE(bonus->watchAdButton->interactable);
}

TEST_F(BonusPoints, TheSameDayOfAnotherYearIsANewDay) {
    Prefs::SetInt("AdCounter", 0);
    // Same month and day, one year earlier: comparing those two alone would take the spent counter
    // for today's and keep the button disabled.
    Prefs::SetDate("RewardedAdCounterStamp", DateTime(2029, 3, 14, 9, 0));
    Build();
    Open();
    EXPECT_EQ(bonus->counterText->text, "3/3");
    EXPECT_TRUE(bonus->watchAdButton->interactable);
    EXPECT_TRUE(StampedNow());
}

TEST_F(BonusPoints, WithTheAdRemovalEachVideoPaysDoubleAndTheBadgeShows) {
    // Added before the build, so the pop-up finds the ad removal when it is set up and opened.
    Progress::AddInventoryItem(std::string(Progress::NoAdsItemId));
    Build();
    Open();
    EXPECT_TRUE(bonus->MultIcon->IsActiveSelf());
    const int coins = Coins(), experience = Experience();
    Watch();
    // Twice the usual 250 coins and, below, twice the usual 30 experience.
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(Experience(), experience + 60);
}

TEST_F(BonusPoints, AVideoThatFailsOrIsMissingGivesTheButtonAndTheSoundBackAndCostsNothing) {
    Build();
    Open();
    const int coins = Coins();
    for (const auto next : {LocalAds::NextShowing::Fails, LocalAds::NextShowing::Unavailable}) {
        SCOPED_TRACE(next == LocalAds::NextShowing::Fails ? "fails" : "unavailable");
        // No video comes up in either case, so Watch skips the wait and just runs the frames in
        // which the failure is handled.
        Watch(next);
        EXPECT_TRUE(bonus->watchAdButton->interactable);
        EXPECT_EQ(Music(), -12);
        EXPECT_EQ(bonus->counterText->text, "3/3");
        EXPECT_EQ(Coins(), coins);
    }
    // Still one video for one press, after all that and a second opening.
    Close();
    Open();
    Watch();
    // Exactly one payment: a handler left over from the failed requests or from the first opening
    // would pay again and lower the counter further.
    EXPECT_EQ(Coins(), coins + 250);
    EXPECT_EQ(bonus->counterText->text, "2/3");
}

} // namespace
