/*
 * Checks which tip the loading screen shows, that tips have a text and fit the window, and how the
 * progress value creeps up. The choice of tip depends on the time since launch and on a stored
 * preference, so the tests move the clock and then show the screen. The progress value is tested
 * by itself, without a screen.
 */
#include "content/screens/LoadingScreen.h"
#include "core/settings/Prefs.h"
#include "platform/device/Screen.h"
#include "platform/localization/Localization.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "support/ReadableText.h"
#include "ui/loading/LoadingMessages.h"
#include "ui/loading/LoadingScreenMessages.h"
#include "ui/loading/LoadingScreenView.h"
#include "ui/loading/MatchmakingUI.h"

#include <set>

namespace {

class LoadingScreenTest : public EngineTest {
protected:
    LoadingScreenTest() { screen = AddLoadingScreen(SceneObject::Create("loadingScreen")); }

    // Copies the text while the screen is still up, then hides it so that the next call is a new
    // showing, with a new choice of tip.
    std::string ShowAndRead() {
        screen->Show();
        std::string shown = screen->loadingScreenMessages->messageText->text;
        screen->Hide();
        return shown;
    }

    // Tips are numbered from 1, as in the keys of the localization table.
    static std::string Tip(int number) { return Translate(fmt::format("Loading/Txt_Message{}", number)); }

    Handle<LoadingScreenView> screen;
};

TEST_F(LoadingScreenTest, EveryTipHasItsText) {
    const LoadingMessages tips = LoadingMessages::Load();
    ASSERT_GE(tips.Messages().size(), LoadingMessages::minimumTips);
    for (size_t number = 1; number <= tips.Messages().size(); ++number)
        EXPECT_TRUE(Engine::Get<Localization>().Has(fmt::format("Loading/Txt_Message{}", number))) << number;
}

TEST_F(LoadingScreenTest, EveryTipFitsTheSmallestAndTheWidestWindow) {
    const size_t count = LoadingMessages::Load().Messages().size();
    // Both windows are 720 high; the width goes from 405, a 9:16 portrait, to 1280, a 16:9
    // landscape.
    for (const auto [width, height] : {std::pair{405, 720}, std::pair{1280, 720}}) {
        Engine::Get<Screen>().width = width;
        Engine::Get<Screen>().height = height;
        screen->Show();
        for (size_t number = 1; number <= count; ++number) {
            SCOPED_TRACE(fmt::format("tip {} at {}x{}", number, width, height));
            // Written over the tip that the screen chose, so that the loop reaches them all
            // without relying on chance. The step lets the new text be laid out before it is
            // measured.
            screen->loadingScreenMessages->messageText->text = Tip(static_cast<int>(number));
            Step();
            EXPECT_GT(ExpectReadableText(), 0);
        }
        screen->Hide();
    }
}

TEST_F(LoadingScreenTest, TheLaunchTeasesThenANewPlayerGetsTheFirstTipThenAnyTip) {
    // At 3 s the launch still counts as fresh: tip 9 appears and the first message stays unmarked.
    // Seven seconds more bring the clock to 10 s, past that phase, and tip 1 is shown and marked.
    RunFor(3);
    EXPECT_EQ(ShowAndRead(), Tip(9));
    EXPECT_FALSE(Prefs::HasKey("FirstMessage"));

    RunFor(7);
    EXPECT_EQ(ShowAndRead(), Tip(1));
    EXPECT_EQ(Prefs::GetInt("FirstMessage"), 1);

    std::set<std::string> later;
    for (int shown = 0; shown < 40; ++shown)
        later.insert(ShowAndRead());
    // Forty showings must give at least six different texts, which a fixed tip or a short cycle
    // would not.
    EXPECT_GT(later.size(), 5u);
    std::set<std::string> tips;
    const auto count = static_cast<int>(LoadingMessages::Load().Messages().size());
    for (int number = 1; number <= count; ++number)
        tips.insert(Tip(number));
    // Needs both ranges sorted, which std::set provides.
    EXPECT_TRUE(std::ranges::includes(tips, later));
}

TEST_F(LoadingScreenTest, WithoutTipsNothingIsShownButTheFirstIsCountedAndWithoutATextNothingHappens) {
    // Gets past the launch phase, in which the first message would not be counted.
    RunFor(10);
    const auto bare = [](bool withText) -> SceneObject& {
        return Spawn("tips", [withText](SceneObject& object) {
            // Inactive while it is being built, so the messages component does its work when the
            // test activates it, after the text has been set to "before".
            object.SetActive(false);
            auto& messages = object.Add<LoadingScreenMessages>();
            messages.messagesConfig = std::make_shared<const LoadingMessages>();
            if (withText)
                messages.messageText = object.Add<TextWidget>();
        });
    };
    SceneObject& silent = bare(false);
    silent.SetActive(true);
    EXPECT_FALSE(Prefs::HasKey("FirstMessage"));

    SceneObject& empty = bare(true);
    empty.Get<TextWidget>().text = "before";
    empty.SetActive(true);
    EXPECT_EQ(empty.Get<TextWidget>().text, "before");
    EXPECT_TRUE(Prefs::HasKey("FirstMessage"));
}

// An empty fixture of its own, so that the test below runs without building a loading screen.
class LoadingLerpTest : public EngineTest {};

TEST_F(LoadingLerpTest, CreepsUpToTheMarkOfItsStep) {
    LoadingLerp lerp;
    // Ticks once after each frame, so the value advances by that frame's time; 0.5 s at 60 frames
    // a second makes 30 ticks. The unqualified Step runs an engine frame, whereas lerp.Step moves
    // on to the next mark.
    const auto tickFor = [&](double seconds) {
        for (int step = 0; step < RoundToInt(seconds * Time::TargetFrameRate()); ++step) {
            Step();
            lerp.Tick();
        }
    };
    tickFor(1);
    EXPECT_FLOAT_EQ(lerp.CurrentVal, 0.09f);
    lerp.Step();
    tickFor(0.5);
    // The second step climbs 0.19 a second from the first mark, 0.09, so half a second gives
    // 0.185. A further second would lead to 0.375, but the value stops at the mark of 0.24.
    EXPECT_NEAR(lerp.CurrentVal, 0.09f + 0.19f * 0.5f, 1e-4);
    tickFor(1);
    EXPECT_FLOAT_EQ(lerp.CurrentVal, 0.24f);
    for (int more = 0; more < 5; ++more)
        lerp.Step();
    tickFor(10);
    // After six steps in all, the value rests at 0.88 however long it ticks, short of a full bar.
    EXPECT_FLOAT_EQ(lerp.CurrentVal, 0.88f);
}

} // namespace
