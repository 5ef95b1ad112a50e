/*
 * Takes the ad offer out of a HUD and records two things: the outcomes its three actions report,
 * and the triggers sent to the skip button's animator. Each test shows an offer, presses buttons
 * or lets time run, and compares those lists. An offer ends by a choice, by its timer or by being
 * hidden, and after that its buttons must do nothing.
 */
#include "ui/common/GameOverToastAdView.h"
#include "content/screens/MordaxHud.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/mordaxmode/CountDownView.h"

#include <string>
#include <vector>

namespace {

class GameOverToastAd : public EngineTest {
protected:
    GameOverToastAd() {
        Spawn("scene", [this](SceneObject& root) { offer = AddMordaxHud(root).timeUpAdToastView; });
        Step();
        offer->skipButtonAnimator->triggered.Add(
            Handler<std::string_view>([this](std::string_view name) { triggers.emplace_back(name); }));
    }

    void Show() {
        offer->Show(Action([this] { outcomes.emplace_back("watch"); }),
                    Action([this] { outcomes.emplace_back("skip"); }),
                    Action([this] { outcomes.emplace_back("timer"); }), 5);
    }

    Handle<GameOverToastAdView> offer;
    std::vector<std::string> outcomes, triggers;
};

TEST_F(GameOverToastAd, AFiveSecondOfferCountsDownSlidesTheSkipInAtTwoSecondsAndEndsOnce) {
    Show();
    const CountDownView& countdown = *offer->countDownView;
    EXPECT_EQ(countdown.timerText->text, "5");
    EXPECT_FLOAT_EQ(countdown.timerFill->fillAmount, 1);
    // With 2.1 seconds left the digits round up to 3 and the skip has not moved. After the next
    // 0.2 seconds 1.9 are left, and the trigger has been sent.
    RunFor(2.9);
    EXPECT_TRUE(triggers.empty());
    EXPECT_EQ(countdown.timerText->text, "3");
    RunFor(0.2);
    EXPECT_EQ(triggers, std::vector<std::string>{"AdBtnMove"});
    RunFor(2);
    EXPECT_EQ(outcomes, std::vector<std::string>{"timer"});
    EXPECT_EQ(triggers.size(), 1u);
    EXPECT_FALSE(offer->Object().IsActive()) << "the offer is hidden";
}

// Whatever comes first is the one outcome: a skip, the timer, a second press and a press after the end do nothing.
TEST_F(GameOverToastAd, TheFirstChoiceIsTheOnlyOne) {
    for (const char* first : {"watch", "skip"}) {
        outcomes.clear();
        Show();
        Button& chosen = first == std::string("watch") ? *offer->watchAdButton : *offer->skipAdButton;
        Button& other = &chosen == &*offer->watchAdButton ? *offer->skipAdButton : *offer->watchAdButton;
        chosen.clicked.Invoke();
        chosen.clicked.Invoke();
        other.clicked.Invoke();
        // Six seconds outlast the five of the offer, so a timer still running would add its
        // outcome.
        RunFor(6);
        EXPECT_EQ(outcomes, std::vector<std::string>{first});
        EXPECT_FALSE(offer->Object().IsActive());
    }

    // A new offer forgets the old one's actions.
    outcomes.clear();
    // This offer is replaced while it is still up. If its action stayed on the button, the press
    // below would add "old" as well.
    offer->Show(Action([this] { outcomes.emplace_back("old"); }), {}, {}, 5);
    Show();
    offer->watchAdButton->clicked.Invoke();
    EXPECT_EQ(outcomes, std::vector<std::string>{"watch"});
}

TEST_F(GameOverToastAd, StoppingTheCountDownKeepsTheOfferUpWithoutItsTimer) {
    Show();
    RunFor(1);
    offer->StopCountDown();
    // Left running, the timer would have fired 4 seconds into this run.
    RunFor(6);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(offer->Object().IsActive());
    // Hiding reports no outcome itself, and the press that follows has no effect.
    offer->Hide();
    offer->skipAdButton->clicked.Invoke();
    EXPECT_TRUE(outcomes.empty());
}

} // namespace
