/*
 * Makes either view on a bare object, with the transition events and the text widget it needs,
 * then runs time past its hiding. Hiding is not instant: an outro plays first, and the object
 * turns inactive when that is over.
 */
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/common/FloatingToastView.h"
#include "ui/common/NumberCounterView.h"
#include "ui/common/ViewTransitionEvents.h"

class ToastAndCounterTest : public EngineTest {
protected:
    template <class View>
    View& Make(std::string name) {
        return Spawn(std::move(name),
                     [](SceneObject& root) {
                         auto& view = root.Add<View>();
                         view.transitionEvents = root.Add<ViewTransitionEvents>();
                         // The two views name their text field differently, and constexpr drops
                         // the branch that would not compile for the view at hand.
                         if constexpr (std::is_same_v<View, FloatingToastView>)
                             view.floatingText = root.AddChild("text").Add<TextWidget>();
                         else
                             view.numberText = root.AddChild("text").Add<TextWidget>();
                     })
            .template Get<View>();
    }
};

TEST_F(ToastAndCounterTest, AnUntimedToastCallsOffTheHidingOfAnEarlierOne) {
    FloatingToastView& toast = Make<FloatingToastView>("Toast");
    toast.Show("SIZE UP!", 2);
    EXPECT_EQ(toast.floatingText->text, "SIZE UP!");
    RunFor(1);
    toast.Show("START!");
    // The first toast's hiding was due 1 second into this run, so the toast is still up only if
    // the second call cancelled it.
    RunFor(5);
    EXPECT_TRUE(toast.Object().IsActiveSelf());
    EXPECT_EQ(toast.floatingText->text, "START!");

    toast.Show("SIZE UP!", 2);
    // The wait covers the 2 seconds on show and the outro that follows.
    RunFor(2.7);
    EXPECT_FALSE(toast.Object().IsActiveSelf());
}

TEST_F(ToastAndCounterTest, TheCounterWritesPlainDigitsAndComesAndGoes) {
    NumberCounterView& counter = Make<NumberCounterView>("Counter");
    // A number of five digits would reveal a thousands separator.
    counter.SetNumber(12345);
    EXPECT_EQ(counter.numberText->text, "12345");
    counter.SetNumber(-7);
    EXPECT_EQ(counter.numberText->text, "-7");

    counter.Hide();
    RunFor(0.7);
    EXPECT_FALSE(counter.Object().IsActiveSelf());
    counter.Show();
    EXPECT_TRUE(counter.Object().IsActiveSelf());
}
