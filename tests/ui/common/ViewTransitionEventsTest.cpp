/*
 * Counts how often the intro and outro events fire and watches whether the object stays active. An
 * outro on a visible view fires its event at once and hides the object about 0.6 seconds of game
 * time later, unless an intro comes in between or the view is to stay enabled.
 */
#include "ui/common/ViewTransitionEvents.h"

#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

class ViewTransitionEventsTest : public EngineTest {
protected:
    ViewTransitionEventsTest() {
        view =
            Spawn("View", [](SceneObject& object) { object.Add<ViewTransitionEvents>(); }).Get<ViewTransitionEvents>();
        view->intro.Add([this] { ++intros; });
        view->outro.Add([this] { ++outros; });
    }

    bool IsShown() const { return view->Object().IsActiveSelf(); }

    Handle<ViewTransitionEvents> view;
    int intros = 0, outros = 0;
};

TEST_F(ViewTransitionEventsTest, AnOutroHidesTheViewAfterItsDelayInGameTime) {
    Time::SetScale(0.5f);
    view->PlayOutro();
    EXPECT_EQ(outros, 1);
    // At half speed 1.1 seconds of steps are 0.55 of game time, too early to hide. The next 0.2
    // make it 0.65, which is enough.
    RunFor(1.1);
    EXPECT_TRUE(IsShown());
    RunFor(0.2);
    EXPECT_FALSE(IsShown());

    view->PlayIntro();
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(intros, 1);
}

TEST_F(ViewTransitionEventsTest, AViewShownAgainBeforeItsOutroEndsStaysShown) {
    view->PlayOutro();
    RunFor(0.3);
    view->PlayIntro();
    // The hiding that was called off would have come about 0.3 seconds into this run.
    RunFor(1);
    EXPECT_TRUE(IsShown());

    // And a later outro still hides it.
    view->PlayOutro();
    RunFor(0.61);
    EXPECT_FALSE(IsShown());
}

TEST_F(ViewTransitionEventsTest, AnOutroOnAHiddenOrLeftEnabledViewOnlyPlaysItsEvent) {
    // A view that is already hidden has nothing to wait for, so its outro only fires the event,
    // and nothing may be logged as not started.
    view->Object().SetActive(false);
    view->PlayOutro();
    EXPECT_EQ(outros, 1);
    EXPECT_FALSE(Logged("not started"));

    view->PlayIntro();
    view->leaveEnabledAfterOutro = true;
    view->PlayOutro();
    RunFor(1);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(outros, 2);
}
