/*
 * Drives the local ad service through whole showings on a stepped engine, and checks its events,
 * its answers and the state of the game around it. The fixture installs the service and ties its
 * events to one shared list of strings, which the tests compare with what they expect. Calls on
 * the service return at once and their events arrive on a later Step, so a test steps before it
 * looks. Tests that loop over cases restart the engine and clear the list at the end of each pass,
 * so that one case can't leak into the next.
 */
#include "platform/services/LocalAds.h"

#include "platform/data/DataFile.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

// Hears the pauses that every component hears.
class PauseListener : public Component {
public:
    // The argument of each OnPause call in order, so {true, false} is exactly one pause and one
    // resume.
    std::vector<bool> heard;
    void OnPause(bool isPaused) override { heard.push_back(isPaused); }
};

class LocalAdsTest : public EngineTest {
protected:
    // Subscribes before Initialize is called, so that the events of starting up are heard as well.
    LocalAds& Install(LocalAds::Fill fill) {
        auto& ads = Engine::Install<AdService, LocalAds>(fill);
        // Makes a handler for events that carry nothing. The inner lambda keeps its own copy of
        // the text, because the parameter is gone by the time the event fires.
        const auto note = [this](std::string what) { return [this, what] { heard.push_back(what); }; };
        ads.rewardedVideo.availabilityChanged.Add(
            [this](bool isAvailable) { heard.push_back(isAvailable ? "available" : "unavailable"); });
        ads.rewardedVideo.opened.Add(note("opened"));
        ads.rewardedVideo.rewarded.Add(note("rewarded"));
        ads.rewardedVideo.closed.Add(note("closed"));
        ads.rewardedVideo.showFailed.Add([this](const AdError&) { heard.push_back("showFailed"); });
        ads.interstitial.ready.Add(note("interstitial ready"));
        ads.interstitial.showSucceeded.Add(note("interstitial shown"));
        ads.interstitial.closed.Add(note("interstitial closed"));
        ads.interstitial.loadFailed.Add([this](const AdError&) { heard.push_back("interstitial loadFailed"); });
        ads.interstitial.showFailed.Add([this](const AdError&) { heard.push_back("interstitial showFailed"); });
        ads.banner.loaded.Add(note("banner loaded"));
        ads.banner.loadFailed.Add([this](const AdError&) { heard.push_back("banner loadFailed"); });
        return ads;
    }

    // Leaves a rewarded video available and the list empty: the step lets the answers to
    // Initialize arrive, and clearing drops them. An interstitial is not loaded here, so a test
    // that shows one must load it and step first.
    LocalAds& InstallReady(LocalAds::Fill fill = LocalAds::Fill::All) {
        LocalAds& ads = Install(fill);
        ads.Initialize("b2f06e1a", {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner});
        Step();
        heard.clear();
        return ads;
    }

    // Shared by the handlers of Install, in the order in which events fire. Tests compare it
    // whole, so an extra event fails them as surely as a missing one.
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

} // namespace

TEST_F(LocalAdsTest, AVideoCoversTheGameUntilItIsClosedAndPaysOnlyWhenWatchedToItsEnd) {
    for (const bool watchesToTheEnd : {false, true}) {
        LocalAds& ads = InstallReady();
        ASSERT_TRUE(ads.IsRewardedVideoAvailable());
        ASSERT_TRUE(ads.ShowRewardedVideo());
        EXPECT_FALSE(ads.ShowRewardedVideo()) << "one at a time";
        EXPECT_TRUE(heard.empty()) << "answers come on a later step";

        Step();
        EXPECT_EQ(heard, Heard{"opened"});
        EXPECT_TRUE(Engine::Get<Input>().IsBlocked());
        // Read once the video is open, since the step that opens it may still move the clock.
        const double gameTime = Time::Now();
        // The first pass closes after 2 seconds, before the end, and must not be paid. The second
        // runs a tenth of a second past the length, so that rounding in the steps can't leave it
        // short.
        RunFor(watchesToTheEnd ? LocalAds::rewardedVideoLength + 0.1 : 2);
        EXPECT_EQ(Time::Now(), gameTime) << "game time stands still under the card";
        ASSERT_TRUE(ads.OnScreen());

        ads.Close();
        EXPECT_FALSE(Engine::Get<Input>().IsBlocked());
        Step(3);
        EXPECT_GT(Time::Now(), gameTime);
        EXPECT_EQ(heard, (watchesToTheEnd ? Heard{"opened", "rewarded", "closed"} : Heard{"opened", "closed"}));
        EXPECT_TRUE(ads.IsRewardedVideoAvailable()) << "the next video is ready";
        // The list is cleared after the restart, so that anything heard while the old engine goes
        // down is dropped too.
        Restart();
        heard.clear();
    }
}

TEST_F(LocalAdsTest, TheGameHearsThatItPausedAndResumed) {
    LocalAds& ads = InstallReady();
    auto& pauses = SceneObject::Create("listener").Add<PauseListener>();
    // Loading is answered on a later step, and ShowInterstitial is only accepted after that.
    ads.LoadInterstitial();
    Step();
    ASSERT_TRUE(ads.ShowInterstitial());
    Step();
    ads.Close();
    Step();
    EXPECT_EQ(pauses.heard, (std::vector<bool>{true, false}));
}

TEST_F(LocalAdsTest, TheNextShowingCanFailOrFindNothingAndTheOneAfterShowsAgain) {
    struct Case {
        LocalAds::NextShowing next;
        // What ShowRewardedVideo returns. A showing that will fail is still accepted and tells of
        // it by an event, while an unavailable one is refused at once and no event follows.
        bool isAccepted;
        Heard heard;
    };
    for (const Case& given : {Case{LocalAds::NextShowing::Fails, true, {"showFailed"}},
                              Case{LocalAds::NextShowing::Unavailable, false, {}}}) {
        LocalAds& ads = InstallReady();
        // Holds for one showing only: the second ShowRewardedVideo below succeeds without setting
        // it back.
        ads.next = given.next;
        EXPECT_EQ(ads.ShowRewardedVideo(), given.isAccepted);
        Step(3);
        EXPECT_EQ(heard, given.heard);
        EXPECT_FALSE(ads.OnScreen());
        EXPECT_FALSE(Engine::Get<Input>().IsBlocked());

        EXPECT_TRUE(ads.ShowRewardedVideo());
        Step();
        EXPECT_TRUE(ads.OnScreen());
        Restart();
        heard.clear();
    }
}

TEST_F(LocalAdsTest, TheSettingSaysWhichFormatsGetAnAd) {
    struct Case {
        LocalAds::Fill fill;
        Heard heard;
    };
    // With Rewarded, the video becomes available and the other two formats fail to load. With
    // None, the video says nothing at all, because it was never available and so nothing changed.
    for (const Case& given :
         {Case{LocalAds::Fill::Rewarded, {"available", "interstitial loadFailed", "banner loadFailed"}},
          Case{LocalAds::Fill::All, {"available", "interstitial ready", "banner loaded"}},
          Case{LocalAds::Fill::None, {"interstitial loadFailed", "banner loadFailed"}}}) {
        LocalAds& ads = Install(given.fill);
        // The formats come in two calls, and the second must add to the first: "available" is
        // still expected although the second call doesn't name the rewarded video.
        ads.Initialize("key", {AdFormat::RewardedVideo});
        ads.Initialize("key", {AdFormat::Interstitial, AdFormat::Banner});
        ads.LoadInterstitial();
        ads.LoadBanner();
        Step(2);
        EXPECT_EQ(heard, given.heard) << static_cast<int>(given.fill);
        EXPECT_EQ(ads.IsInterstitialReady(), given.fill == LocalAds::Fill::All);
        Restart();
        heard.clear();
    }
}

TEST_F(LocalAdsTest, AnInterstitialIsGoodForOneShowing) {
    LocalAds& ads = InstallReady();
    ads.LoadInterstitial();
    Step();
    ASSERT_TRUE(ads.IsInterstitialReady());
    ASSERT_TRUE(ads.ShowInterstitial());
    Step();
    ads.Close();
    Step();
    EXPECT_EQ(heard, (Heard{"interstitial ready", "interstitial shown", "interstitial closed"}));
    // Showing uses up the loaded interstitial and no other is loaded by itself, unlike the
    // rewarded video, which is available again after closing.
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_FALSE(ads.ShowInterstitial());
}

TEST_F(LocalAdsTest, OnlyTheKnownFillsAreSettings) {
    EXPECT_EQ(LocalAds::ParseFill("all"), LocalAds::Fill::All);
    // An unknown name throws rather than falling back to some default fill.
    EXPECT_THROW(LocalAds::ParseFill("some"), DataError);
}
