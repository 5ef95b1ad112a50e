#include "content/scenes/MenuQuickPlay.h"
#include "core/settings/Prefs.h"
#include "platform/audio/AudioMixer.h"
#include "platform/services/LocalAds.h"

namespace {

// The ads of a quick match in the real menu, with every format filled, and what they do to the sound.
class QuickPlayAds : public MenuQuickPlay {
protected:
    static LocalAds& Ads() { return dynamic_cast<LocalAds&>(Engine::Get<AdService>()); }

    // Every channel of the mixer at the stored levels, which are 0 dB as none is stored; or all of them silent.
    static bool IsSoundOn() { return LevelsAre(0); }
    static bool IsMuted() { return LevelsAre(AudioMixer::silence); }
    static bool LevelsAre(float decibels) {
        const AudioMixer& mixer = Engine::Get<AudioMixer>();
        return mixer.Level("musicVol") == decibels && mixer.Level("matchMusicVol") == decibels &&
               mixer.Level("gameEffectsVol") == decibels;
    }

    // Presses `button`, which asks for an ad that meets `showing`, and closes the card if one comes.
    void ThroughAnAd(std::string_view button, LocalAds::NextShowing showing) {
        mutedUnderTheCard = false;
        Ads().next = showing;
        Tap(button);
        if (showing != LocalAds::NextShowing::Shows) {
            // A rewarded video that is missing or fails says so, and the player closes the message.
            Step(3);
            if (IsVisible("messagePanelText"))
                Tap("messagePanel/continueButton");
            return;
        }
        ASSERT_TRUE(RunUntil([] { return IsVisible("adCloseButton"); }, 5));
        mutedUnderTheCard = IsMuted();
        Tap("adCloseButton");
        ASSERT_TRUE(RunUntil([] { return !IsVisible("adCloseButton"); }, 5));
    }

    bool mutedUnderTheCard = false;
};

// Whether the start boost, the double and the interstitial show, fail or find no ad, play goes on and the sound
// comes back: the match starts, Continue stays usable and the lobby comes back. An ad that fails or is missing is
// explained in a message that the player closes. Each of the three silences the game while its card is up.
TEST_F(QuickPlayAds, EveryAdOfAMatchEndsWithPlayGoingOnAndTheSoundOn) {
    for (const LocalAds::NextShowing showing :
         {LocalAds::NextShowing::Shows, LocalAds::NextShowing::Fails, LocalAds::NextShowing::Unavailable}) {
        SCOPED_TRACE(static_cast<int>(showing));
        const bool shows = showing == LocalAds::NextShowing::Shows;
        Boot("all");
        ASSERT_TRUE(RunUntil([] { return Ads().IsRewardedVideoAvailable(); })) << "the ads start after the login";
        StartFromLobby("kingButton");
        ASSERT_TRUE(IsVisible("singlePlayerStartBoostButton"));
        EXPECT_TRUE(IsSoundOn()) << "the level is in";

        ThroughAnAd("singlePlayerStartBoostButton", showing);
        EXPECT_EQ(mutedUnderTheCard, shows);
        ASSERT_TRUE(RunUntil([] { return Self() && Self()->State().CanMove; }, 10));
        EXPECT_TRUE(IsSoundOn()) << "after the boost";
        EXPECT_EQ(Self()->State().PlayerInfo.BoatLevel.Get(), shows ? 2 : 0);

        // On to the end of the match.
        GameLogic::gameData->State().GameTime = 2;
        ASSERT_TRUE(RunUntil([] { return IsVisible("Continue/continueButton"); }, 15));
        const int experience = Prefs::GetInt("Experience");
        ThroughAnAd("showAdButton", showing);
        EXPECT_EQ(mutedUnderTheCard, shows);
        Step(3);
        EXPECT_TRUE(IsSoundOn()) << "after the double";
        EXPECT_EQ(Prefs::GetInt("Experience") - experience, shows ? Prefs::GetInt("LastSPGained") : 0);

        ThroughAnAd("Continue/continueButton", showing);
        EXPECT_EQ(mutedUnderTheCard, shows);
        ASSERT_TRUE(RunUntil([] { return IsVisible("playButton"); }, 10)) << "back in the lobby";
        EXPECT_TRUE(IsSoundOn()) << "after the interstitial";
    }
}

} // namespace
