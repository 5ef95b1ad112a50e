/*
 * Follows a delayed event from InvokeDelayed to the call of its list, through the text, ring and
 * slider that show the count. The fixture wires these up with a delay of 3 s, and Watch records
 * what they show frame by frame. The tests cover both directions of counting, an inactive object
 * and a delay of zero.
 */
#include "core/behaviours/DelayedEvent.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class DelayedEvents : public EngineTest {
protected:
    DelayedEvents()
        : panel(SceneObject::Create("Panel")),
          text(panel.AddChild("count").Add<TextWidget>()),
          ring(panel.AddChild("ring").Add<ImageWidget>()),
          bar(panel.AddChild("bar").Add<Slider>()),
          delayed(panel.Add<GlimmetUI::DelayedEvent>()) {
        delayed.delayInSeconds = 3;
        delayed.text = text;
        delayed.radialImage = ring;
        delayed.slider = bar;
        delayed.delayedEvents.Add([this] { ++calls; });
    }

    // The texts in the order shown, each once, and the slider's and the ring's values at each frame.
    void Watch(int steps) {
        // Values are taken before each step, so the first entry shows the state right after
        // InvokeDelayed and the last one the state before the final step.
        for (int i = 0; i < steps; ++i) {
            if (texts.empty() || texts.back() != text.text)
                texts.push_back(text.text);
            bars.push_back(bar.Value());
            rings.push_back(ring.fillAmount);
            Step();
        }
    }

    // Must stay the first member: members are initialised in the order of their declaration, and
    // the references below are made from the panel's children and components.
    SceneObject& panel;
    TextWidget& text;
    ImageWidget& ring;
    Slider& bar;
    GlimmetUI::DelayedEvent& delayed;
    int calls = 0;
    std::vector<std::string> texts;
    std::vector<float> bars, rings;
};

TEST_F(DelayedEvents, ACountdownShowsWholeSecondsOnRealTimeAndCallsItsListAtTheEnd) {
    Time::SetScale(0); // Paused: the count goes on all the same.
    delayed.InvokeDelayed();
    // The fixture sets only the references, so these flags show that the component found them by
    // itself.
    EXPECT_TRUE(delayed.hasText && delayed.hasSlider && delayed.hasRadialImage);
    // At 60 frames a second, 3 s are 180 frames. After 179 the list must still wait, and the
    // single step that follows calls it.
    Watch(179);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(texts, ElementsAre("3", "2", "1", "0"));
    EXPECT_TRUE(std::ranges::is_sorted(bars, std::greater<>()));
    EXPECT_NEAR(bars.front(), 1, 0.01f);
    EXPECT_NEAR(rings.back(), 0, 0.01f);
}

TEST_F(DelayedEvents, CountingUpFillsTheSlider) {
    delayed.directionToCount = GlimmetUI::CountDirection::CountUp;
    delayed.InvokeDelayed();
    Watch(180);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::ranges::is_sorted(bars));
    EXPECT_NEAR(bars.front(), 0, 0.01f);
    EXPECT_NEAR(bars.back(), 1, 0.01f);
}

TEST_F(DelayedEvents, OnAnInactiveObjectNothingIsShownAndTheListWaitsForGameTime) {
    text.text = "ready";
    panel.SetActive(false);
    Time::SetScale(0.5f);
    delayed.InvokeDelayed();
    // The inactive object changes the clock: at half speed, 5.9 s of running give 2.95 s of game
    // time and 6.1 s give 3.05. On real time, the call would have come after 3 s.
    RunFor(5.9);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text.text, "ready");
}

TEST_F(DelayedEvents, WithNoDelayTheListIsCalledAtOnce) {
    delayed.delayInSeconds = 0;
    delayed.InvokeDelayed();
    // No step is taken before this check, so the call must happen inside InvokeDelayed itself.
    EXPECT_EQ(calls, 1);
}

} // namespace
