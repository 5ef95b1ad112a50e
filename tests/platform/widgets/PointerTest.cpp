/*
 * Sends taps and drags at overlapping, masked, disabled and scrolling widgets and checks which of
 * them gets the pointer. Buttons report into click counters, so a test sees both that the right
 * one answered and that the other stayed silent. The counters run on through a test, so each
 * expected number includes the clicks before it. Screen points are worked out after a Step, once
 * the widgets have their places; the last test is about event listeners alone and needs no scene.
 */
#include "WidgetTest.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/LayoutGroups.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetQueries.h"

namespace {

class Pointer : public WidgetTest {
protected:
    // The counter is held by reference in the listener, so several buttons may share one, as the
    // items of the long list do.
    Button& AddCountingButton(SceneObject& parent, std::string name, Vec2 position, int& clicks) {
        WidgetRect& rect = AddRect(parent, std::move(name), {300, 200}).SetAnchoredPosition(position);
        Button& button = rect.Object().Add<Button>();
        button.clicked.Add([&clicks] { ++clicks; });
        return button;
    }

    int lowerClicks = 0, upperClicks = 0;
};

TEST_F(Pointer, OnlyTheTopmostWidgetThatTakesThePointerGetsTheTap) {
    Button& lower = AddCountingButton(Root(), "lower", {}, lowerClicks);
    Button& upper = AddCountingButton(Root(), "upper", {100, 0}, upperClicks);
    Step();

    // The lower button spans -150 to 150 and the upper one -50 to 250, so the middle of the lower
    // is covered.
    Tap(ScreenOf(lower.Rectangle()));
    EXPECT_EQ(upperClicks, 1) << "the later sibling is drawn over the earlier";
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_EQ(Engine::Get<Widgets>().Hovered().Get(), &upper.Object()) << "where the pointer rests";

    // A tenth of the way along is -120, left of where the upper button begins.
    Tap(ScreenOf(lower.Rectangle(), {0.1f, 0.5f}));
    EXPECT_EQ(lowerClicks, 1) << "the uncovered part still works";

    upper.Object().SetActive(false);
    Tap(ScreenOf(lower.Rectangle()));
    EXPECT_EQ(lowerClicks, 2) << "a hidden widget takes nothing";

    upper.Object().SetActive(true);
    upper.interactable = false;
    Tap(ScreenOf(lower.Rectangle()));
    EXPECT_EQ(upperClicks, 1) << "a disabled button does not click";
    EXPECT_EQ(lowerClicks, 2) << "but it still stops the pointer";
}

TEST_F(Pointer, PanelsBlockAndGroupsLetThrough) {
    Button& button = AddCountingButton(Root(), "button", {}, lowerClicks);
    // Added after the button, so it lies over it. A plain rectangle has no control to take the
    // tap; blocksPointer is what makes it stop one.
    WidgetRect& panel = AddRect(Root(), "panel", {600, 600});
    panel.blocksPointer = true;
    Step();
    Tap(ScreenOf(button.Rectangle()));
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_EQ(Engine::Get<Widgets>().HitAt(ScreenOf(button.Rectangle())), &panel.Object());

    // The panel still blocks by its own field; its group takes it out of the pointer's way all the
    // same.
    panel.Object().Add<CanvasGroup>().takesPointer = false;
    Tap(ScreenOf(button.Rectangle()));
    EXPECT_EQ(lowerClicks, 1);

    // A group that is not interactable leaves its buttons in place but unusable.
    button.Object().Add<CanvasGroup>().interactable = false;
    Tap(ScreenOf(button.Rectangle()));
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_FALSE(button.IsUsable());
}

TEST_F(Pointer, AHigherCanvasGetsThePointerFirst) {
    Button& below = AddCountingButton(Root(), "below", {}, lowerClicks);
    // Both buttons stand in the middle of their canvases, so the sort order decides between them.
    Canvas& higher = SceneObject::Create("higher").AddWith<Canvas>([](Canvas& added) { added.sortOrder = 5; });
    AddCountingButton(higher.Object(), "above", {}, upperClicks);
    Step();
    Tap(ScreenOf(below.Rectangle()));
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
}

TEST_F(Pointer, AMaskHidesWhatLiesOutsideItFromThePointer) {
    WidgetRect& window = AddRect(Root(), "window", {400, 400});
    window.Object().Add<ClipMask>();
    Button& inside = AddCountingButton(window.Object(), "inside", {}, lowerClicks);
    // The window ends at 200 and this button begins at 350, so no part of it shows. Its middle, at
    // 500, is still within the layout's half width of 540 and so on the screen: the mask is what
    // keeps the tap away.
    Button& outside = AddCountingButton(window.Object(), "outside", {500, 0}, upperClicks);
    Step();
    Tap(ScreenOf(inside.Rectangle()));
    Tap(ScreenOf(outside.Rectangle()));
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 0);
}

TEST_F(Pointer, AReleaseAwayFromThePressIsNoClick) {
    Button& button = AddCountingButton(Root(), "button", {}, lowerClicks);
    Step();
    const Vec2 from = ScreenOf(button.Rectangle());
    Drag(from, {0, 400});
    EXPECT_EQ(lowerClicks, 0);
    Drag(from, {4, 0}, 2);
    EXPECT_EQ(lowerClicks, 1) << "a finger that wobbles a little still clicks";
}

TEST_F(Pointer, ADragOfAScrollViewTakesThePressFromItsButton) {
    WidgetRect& view = AddRect(Root(), "view", {600, 600});
    ScrollView& scroll = view.Object().Add<ScrollView>();
    WidgetRect& content = AddRect(view.Object(), "content", {600, 1800});
    scroll.content = content;
    Button& button = AddCountingButton(content.Object(), "button", {}, lowerClicks);
    Step();
    // Near the top of the tall content, so that the button lies within the view and can be
    // pressed.
    button.Rectangle().Pin(Anchor::top, {0, -200});
    Step();

    // A finger that moves in every step, as a real one does.
    Input& input = Engine::Get<Input>();
    const Vec2 from = ScreenOf(button.Rectangle());
    // A finger moves in pixels and the offset counts in layout units, so 200 units are scaled here
    // and compared as 200 below.
    const Vec2 by{0, 200 * Canvas::ScreenScale()};
    input.Queue(FingerInput{FingerInput::Kind::Down, from});
    Step();
    for (int i = 1; i <= 10; ++i) {
        input.Queue(FingerInput{FingerInput::Kind::Move, from + by * (static_cast<float>(i) / 10)});
        Step();
    }
    // The content has moved along with the finger, so the release is over the button again. Just
    // the scroll view's taking over of the press prevents a click.
    input.Queue(FingerInput{FingerInput::Kind::Up, from + by});
    Step();
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_NEAR(scroll.Offset(), 200, 25) << "it follows the finger, and the flick has just begun";
    RunFor(2);
    EXPECT_GE(scroll.Offset(), 200) << "a flick carries on a little";
    // The flick must come to rest within the range, which is 1800 - 600 = 1200 units. The jump to
    // 5000 below is held to the same end.
    EXPECT_LE(scroll.Offset(), scroll.MaxOffset());

    scroll.ScrollTo(5000);
    EXPECT_EQ(scroll.Offset(), 1200);
}

TEST_F(Pointer, AnItemOutOfViewIsScrolledToBeforeItIsTapped) {
    WidgetRect& view = AddRect(Root(), "view", {600, 600});
    view.Object().Add<ClipMask>();
    ScrollView& scroll = view.Object().Add<ScrollView>();
    // The height starts at nothing and is set by the stack, which fits its twelve items of 200.
    WidgetRect& content = AddRect(view.Object(), "content", {600, 0});
    content.Object().AddWith<StackLayout>([](StackLayout& list) {
        list.fitsContent = true;
        list.stretchesAcross = true;
    });
    scroll.content = content;
    std::vector<Button*> items;
    for (int i = 0; i < 12; ++i)
        items.push_back(&AddCountingButton(content.Object(), fmt::format("item{}", i), {}, lowerClicks));
    Step();
    EXPECT_EQ(content.Size().y, 12 * 200);
    // The view shows 600 units, the first three items, while this one lies from 1800 to 2000.
    EXPECT_FALSE(WidgetQueries::ReachablePoint(items[9]->Object())) << "the mask hides it from the pointer";
    EXPECT_EQ(WidgetQueries::FindVisible("item9"), nullptr);
    EXPECT_EQ(WidgetQueries::FindShown("item9"), &items[9]->Object()) << "but it can be found to be scrolled to";

    WidgetQueries::ScrollIntoView(items[9]->Object());
    // The content has to be laid out at its new offset before a point on the item can be asked
    // for.
    Step();
    // The item's lower edge is at 2000, and the view's lower edge meets it at an offset of 1400.
    EXPECT_EQ(scroll.Offset(), 10 * 200 - 600) << "just far enough to show it whole";
    const auto point = WidgetQueries::ReachablePoint(items[9]->Object());
    ASSERT_TRUE(point);
    Tap(*point);
    EXPECT_EQ(lowerClicks, 1);
}

TEST(WidgetEvents, RemovingAllListenersKeepsWhatContentBound) {
    WidgetEvent<> clicked;
    std::vector<std::string> heard;
    clicked.Add([&] { heard.push_back("play"); });
    // Bound after the other listener was added, yet called before it: the order of the calls does
    // not depend on the order of registration.
    clicked.Bind([&] { heard.push_back("content"); });
    clicked.Invoke();
    EXPECT_THAT(heard, testing::ElementsAre("content", "play")) << "what content bound is called first";

    heard.clear();
    // Removes what Add put in and leaves what Bind did, so code may reset its own listeners
    // without cutting off the content's.
    clicked.Clear();
    clicked.Invoke();
    EXPECT_THAT(heard, testing::ElementsAre("content"));
}

} // namespace
