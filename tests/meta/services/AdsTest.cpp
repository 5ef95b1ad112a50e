/*
 * Drives the ad component against a local ad service and a recording backend, and compares the
 * events it raises, its return values and the analytics it sends. The fixture sets the clock and
 * installs both services before a test spawns the component, whose events then append their names
 * to one list in the order they fire. A test asks for a showing, closes it through the service,
 * and steps the engine so that the answers can arrive. Tests that loop over cases rebuild the
 * engine between them, and the fixture's pointers and records must be set up again each time.
 */
#include "meta/services/Ads.h"

#include "RecordingBackend.h"
#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "match/GameLogic.h"
#include "meta/account/Account.h"
#include "meta/progress/Progress.h"
#include "meta/services/Analytics.h"
#include "platform/device/Settings.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LocalAds.h"
#include "support/EngineTest.h"

namespace {

class AdsTest : public EngineTest {
protected:
    // Also called by hand after a Restart, so everything here must work a second time in the same
    // fixture.
    void SetUp() override {
        Calendar::Set({2030, 3, 1, 12, 0, 0});
        service = &Engine::Install<AdService, LocalAds>(LocalAds::Fill::All);
        // Drops the requests recorded by an earlier case. Without this, the event names compared
        // in a later case would include the earlier ones.
        backend = {};
        backend.Install();
    }

    // The engine belongs to the base class and would otherwise outlive this class's members,
    // although the backend client inside it refers to `backend` and the listeners append to
    // `heard`.
    void TearDown() override { engine.reset(); }

    // The ad component as it sits among the services, with a listener on each of its events.
    Ads& SpawnAds() {
        Ads& ads = Spawn("Ads", [](SceneObject& root) { root.Add<Ads>(); }).Get<Ads>();
        // Makes one listener per event. The name is captured by value because the listener lives
        // on after this function returns, and they share one list so that a test can compare the
        // order of different events.
        const auto note = [this](std::string what) { return [this, what] { heard.push_back(what); }; };
        ads.RewardedVideoAdOpen.Add(note("RewardedVideoAdOpen"));
        ads.RewardedVideoAdClosed.Add(note("RewardedVideoAdClosed"));
        ads.RewardedVideoAdShowFailed.Add(note("RewardedVideoAdShowFailed"));
        ads.RewardedVideoAdWatchedSuccessfully.Add(note("RewardedVideoAdWatchedSuccessfully"));
        ads.InterstitialAdClosed.Add(note("InterstitialAdClosed"));
        ads.InterstitialWatchedSuccessfully.Add(note("InterstitialWatchedSuccessfully"));
        ads.AdShowed.Add(note("AdShowed"));
        ads.InterstitialShowFailed.Add(note("InterstitialShowFailed"));
        ads.AdNotAvailable.Add(note("AdNotAvailable"));
        return ads;
    }

    // Listens first and logs in second. The three steps give the ads time to start, and the list
    // is then emptied so that a test sees what it provokes itself and nothing from the start.
    Ads& LoggedInAds() {
        Ads& ads = SpawnAds();
        Account::isLoggedIn = true;
        Analytics::CanLog = true;
        Step(3);
        heard.clear();
        return ads;
    }

    // Points into the current engine. After a Restart it is stale until SetUp runs again.
    LocalAds* service = nullptr;
    RecordingBackend backend;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

} // namespace

TEST_F(AdsTest, NothingStartsBeforeTheLoginAndEveryRequestThenFindsNoAd) {
    Ads& ads = SpawnAds();
    RunFor(2);
    EXPECT_FALSE(ads.RewardedVideoAdsInitialized);
    // Both kinds of request are refused through the return value and also announced, so two
    // requests leave two entries in the list.
    EXPECT_FALSE(ads.ShowRewardedVideoAd());
    EXPECT_FALSE(ads.ShowInterstitialAd());
    EXPECT_EQ(heard, (Heard{"AdNotAvailable", "AdNotAvailable"}));

    // The flag is set without invoking the login event. The component still starts within three
    // steps, so it does not depend on hearing that event.
    Account::isLoggedIn = true;
    Step(3);
    EXPECT_TRUE(ads.RewardedVideoAdsInitialized && ads.InterstitialAdsInitialized && ads.BannerAdsInitialized);
    EXPECT_TRUE(service->IsBannerDisplayed());
    // No interstitial has been asked for since the login, so this one was loaded ahead of need.
    EXPECT_TRUE(service->IsInterstitialReady());
}

TEST_F(AdsTest, TheAdRemovalLeavesOnlyRewardedVideos) {
    // Granted before the component is spawned, so the ad removal is already known when the login
    // lets the ads start.
    Progress::AddInventoryItem(std::string(Progress::NoAdsItemId));
    Ads& ads = LoggedInAds();
    RunFor(1);
    EXPECT_TRUE(ads.RewardedVideoAdsInitialized);
    EXPECT_FALSE(ads.InterstitialAdsInitialized || ads.BannerAdsInitialized);
    EXPECT_FALSE(service->IsBannerDisplayed());
    EXPECT_FALSE(service->IsInterstitialReady());
    EXPECT_TRUE(ads.ShowRewardedVideoAd());
}

TEST_F(AdsTest, AVideoClosedEarlyStillCountsAsClosedAndOneWatchedToItsEndAlsoPays) {
    for (const bool watchesToTheEnd : {false, true}) {
        Ads& ads = LoggedInAds();
        // Raised beforehand so that a change is visible: a video watched to its end lowers it, and
        // one closed early leaves it alone.
        GameLogic::showInterstitialAd = true;
        ASSERT_TRUE(ads.ShowRewardedVideoAd());
        // A tenth of a second past the length puts the video beyond its end, while one second
        // leaves it unfinished. Both runs are then closed by the same call.
        RunFor(watchesToTheEnd ? LocalAds::rewardedVideoLength + 0.1 : 1);
        service->Close();
        Step(2);
        // The order counts as well: the payment is announced before the closing.
        EXPECT_EQ(heard, watchesToTheEnd ? (Heard{"RewardedVideoAdOpen", "RewardedVideoAdWatchedSuccessfully",
                                                  "RewardedVideoAdClosed"})
                                         : (Heard{"RewardedVideoAdOpen", "RewardedVideoAdClosed"}));
        // A player who watched a whole video is spared the interstitial at the match's end.
        EXPECT_EQ(*GameLogic::showInterstitialAd, !watchesToTheEnd);
        // The installed services go with the old engine, so SetUp has to install them again and
        // point `service` at the new one before the next case.
        Restart();
        SetUp();
        heard.clear();
    }
}

TEST_F(AdsTest, AVideoThatPaysKeepsTheInterstitialFlagOfAPlayerWithoutInterstitials) {
    Progress::AddInventoryItem(std::string(Progress::NoAdsItemId));
    Ads& ads = LoggedInAds();
    GameLogic::showInterstitialAd = true;
    // Raises the watched event without any showing, which is why no opening or closing is heard.
    // With the ad removal owned there is no interstitial to spare the player, so the flag stays as
    // it was.
    ads.TestRewardedAdWatched();
    EXPECT_TRUE(*GameLogic::showInterstitialAd);
    EXPECT_EQ(heard, Heard{"RewardedVideoAdWatchedSuccessfully"});
}

TEST_F(AdsTest, AFailedShowingIsReportedOnce) {
    Ads& ads = LoggedInAds();
    service->next = LocalAds::NextShowing::Fails;
    // The request is accepted even though the showing will fail. The failure reaches the caller
    // later, through the event, so a true return value does not mean that an ad was seen.
    ASSERT_TRUE(ads.ShowRewardedVideoAd());
    Step(2);
    service->next = LocalAds::NextShowing::Fails;
    ASSERT_TRUE(ads.ShowInterstitialAd());
    Step(3);
    EXPECT_EQ(heard, (Heard{"RewardedVideoAdShowFailed", "InterstitialShowFailed"}));
    // Two showings failed, yet a single event goes to the backend, and its location is the match's
    // end.
    EXPECT_EQ(backend.EventNames(), Heard{"AdFailed"});
    EXPECT_EQ(*backend.Events()[0].body["Location"].AsString(), "MatchEnd");
}

// Tests both sides of the limit: 14.9 seconds is a plain closing, and exactly 15.0 already counts
// as watched.
TEST_F(AdsTest, AnInterstitialCountsAsWatchedFromFifteenSecondsOn) {
    struct Case {
        // Time between the request and the moment the component hears of the closing.
        double seconds;
        Heard heard;
        Heard events;
    };
    for (const Case& given : {Case{14.9, {"InterstitialAdClosed"}, {"AdOpened", "AdViewed"}},
                              Case{15.0,
                                   {"InterstitialAdClosed", "InterstitialWatchedSuccessfully", "AdShowed"},
                                   {"AdOpened", "AdViewed", "AdClosed"}}}) {
        Ads& ads = LoggedInAds();
        // Taken before the request, because the time is counted from the request and not from the
        // step in which the ad appears.
        const DateTime asked = DateTime::UtcNow();
        ASSERT_TRUE(ads.ShowInterstitialAd());
        Step(2);
        service->Close();
        // Closing is not reported at once. That gap lets the clock be moved before the component
        // learns of it.
        EXPECT_TRUE(heard.empty());
        // The close arrives at the next step, which is then this long after the request.
        Calendar::Set(asked + TimeSpan(given.seconds) - TimeSpan(1.0 / Time::TargetFrameRate()));
        // The step adds the frame that was subtracted above. At 50 frames a second, for instance,
        // the clock stands 14.98 seconds after the request in the second case, and this step makes
        // it 15.0.
        Step();
        EXPECT_EQ(heard, given.heard) << given.seconds;
        Step(2);
        // The opening and the viewing are sent in both cases, and the closing is added when the ad
        // counted as watched.
        EXPECT_EQ(backend.EventNames(), given.events) << given.seconds;
        // Only a watched one asks for the next.
        EXPECT_EQ(service->IsInterstitialReady(), given.seconds >= 15) << given.seconds;
        Restart();
        SetUp();
        heard.clear();
    }
}

TEST_F(AdsTest, TheLimitedAdsTestTakesOnlyTrueOrFalse) {
    struct Case {
        Json result;
        // Empty means that the result event must not fire at all, which differs from firing with
        // false.
        std::optional<bool> heard;
    };
    for (const Case& given : {Case{Json("true"), true}, Case{Json("false"), false}, Case{Json("maybe"), {}}}) {
        // Makes the inventory non-empty without granting the ad removal.
        Progress::AddInventoryItem("something else");
        Ads& ads = SpawnAds();
        Step();
        std::optional<bool> result;
        Ads::LimitedAdsABTestResult->Add([&](bool hasAllAds) { result = hasAllAds; });
        // The backend wraps this value under "result" when a server-side function is called, so it
        // must be set before the call below.
        backend.functionResult = given.result;
        ads.LimitedAdTesting();
        Step(3);
        EXPECT_EQ(result, given.heard);
        // An answer that cannot be read leaves the stored choice at true, the same value that a
        // "true" answer gives.
        EXPECT_EQ(*Ads::HasAllAds, given.heard.value_or(true));
        // Nobody logs in here, so it is the answer "true" that starts the interstitials. After
        // "maybe" they stay off although the choice above reads true, since an empty optional does
        // not equal true.
        EXPECT_EQ(ads.InterstitialAdsInitialized, given.heard == true);
        if (!given.heard)
            EXPECT_TRUE(Logged("neither true nor false"));
        Restart();
        SetUp();
    }
}

// The login has already started the interstitials, and the answer "true" asks for them again. If
// their handlers were attached a second time, one showing would give two closings in the list and
// two "AdOpened" events.
TEST_F(AdsTest, ATestAnswerAfterTheLoginLeavesTheInterstitialWiredOnce) {
    Ads& ads = LoggedInAds();
    backend.functionResult = Json("true");
    ads.LimitedAdTesting();
    Step(3);
    ASSERT_TRUE(ads.ShowInterstitialAd());
    Step(2);
    service->Close();
    Step(3);
    EXPECT_EQ(heard, Heard{"InterstitialAdClosed"});
    const std::vector<std::string> names = backend.EventNames();
    EXPECT_EQ(std::ranges::count(names, "AdOpened"), 1);
}

TEST_F(AdsTest, EndingForgetsTheStoredAdsTestResult) {
    Ads& ads = SpawnAds();
    Prefs::SetBool("HasAllAds", true);
    // Destroys the object that carries the component. The step lets the destruction take effect
    // before the stored key is looked up.
    Destroy(Handle<SceneObject>(ads.Object()));
    Step();
    EXPECT_FALSE(Prefs::HasKey("HasAllAds"));
}

TEST_F(AdsTest, TheEditorStartsNoAds) {
    // Must come before the component is spawned. Even with the login flag set and three steps
    // gone, the ads then remain off and a request is refused.
    Engine::Get<Settings>().Set("platform", "editor");
    Ads& ads = LoggedInAds();
    EXPECT_FALSE(ads.RewardedVideoAdsInitialized);
    EXPECT_FALSE(ads.ShowRewardedVideoAd());
}
