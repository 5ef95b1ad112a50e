/*
 * Checks who hears an Event when its list of handlers changes, before or during a call, and how
 * ReactiveProperty reports its value. Listeners are components on scene objects, and they write
 * each call into a list held by the fixture, so a test compares one list to see both who was
 * called and in what order. A handler belongs to its owner: it goes when the object ends, and its
 * owner is named when it throws.
 */
#include "platform/events/Event.h"
#include "platform/events/ReactiveProperty.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <memory>

using testing::ElementsAre;

namespace {

using Events = EngineTest;

// Hears a call, and can be made to leave, or to send others away, while it is being called.
class Listener : public Component {
public:
    std::string label;
    std::vector<std::string>* heard = nullptr;
    Event<int>* event = nullptr;
    // Removed from the event in the middle of Hear; the listener itself may be among them.
    std::vector<Listener*> sendAway;
    // Null when there is nothing to cancel; otherwise it must outlive the call.
    Subscription* cancel = nullptr;

    void Hear(int value) {
        // Written down first, so a listener that then removes itself still shows that it was
        // called.
        heard->push_back(fmt::format("{} {}", label, value));
        for (Listener* other : sendAway)
            event->Remove(other, &Listener::Hear);
        if (cancel)
            cancel->Cancel();
    }
};

class EventsWithListeners : public Events {
protected:
    Listener& Make(std::string label) {
        SceneObject& object = SceneObject::Create(label);
        Listener& listener = object.Add<Listener>();
        // Moved only now, because Create above still needed the text for the object's name.
        listener.label = std::move(label);
        listener.heard = &heard;
        listener.event = &event;
        return listener;
    }

    std::vector<std::string> heard;
    Event<int> event;
};

TEST_F(EventsWithListeners, HandlersThatLeaveDuringACallAreCalledFromASnapshot) {
    Listener& first = Make("first");
    Listener& second = Make("second");
    Listener& third = Make("third");
    Listener& fourth = Make("fourth");
    event.Add(&first, &Listener::Hear);
    event.Add(&second, &Listener::Hear);
    const Subscription fourthSubscription = event.Add(&fourth, &Listener::Hear);
    event.Add(&third, &Listener::Hear);

    // The second sends itself and the third away, which counts from the next call; a cancelled subscription is
    // skipped at once.
    second.sendAway = {&second, &third};
    // The original is const, so a copy is cancelled; it stands for the same subscription.
    Subscription toCancel = fourthSubscription;
    second.cancel = &toCancel;
    // In this call the fourth is skipped although its turn comes before the third's, and the third
    // is still called from the snapshot. That leaves only the first for the second call.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(heard, ElementsAre("first 1", "second 1", "third 1", "first 2"));
}

TEST_F(EventsWithListeners, AHandlerAddedDuringACallHearsOnlyTheNextAndOneWhoseObjectEndedIsDropped) {
    Listener& first = Make("first");
    Listener& late = Make("late");
    event.Add(&first, [&](int value) {
        heard.push_back(fmt::format("first {}", value));
        // Adds once only; without the condition the second call would subscribe the late listener
        // again.
        if (value == 1)
            event.Add(&late, &Listener::Hear);
    });
    event.Invoke(1);
    event.Invoke(2);

    // Nobody removes the late handler by hand: the end of its object does.
    DestroyNow(late.Object());
    event.Invoke(3);
    DestroyNow(first.Object());
    EXPECT_TRUE(event.IsEmpty());
    event.Invoke(4);
    EXPECT_THAT(heard, ElementsAre("first 1", "first 2", "late 2", "first 3"));
}

TEST_F(EventsWithListeners, ASubscriberIsKnownByObjectAndMethodSoRemovingNeedsNoToken) {
    Listener& first = Make("first");
    Listener& second = Make("second");
    event.Add(&first, &Listener::Hear);
    event.Add(&second, &Listener::Hear);
    event.Add(&first, &Listener::Hear);
    event.Add(&first, [&](int) { heard.push_back("lambda"); });

    // A fresh handler for the same object and method removes the latest such subscription; a lambda is its own.
    event.Remove(Handler<int>(&first, &Listener::Hear));
    // Each lambda expression has a type of its own, so this one matches nothing and the earlier
    // one is still heard below.
    event.Remove(&first, [&](int) { heard.push_back("lambda"); });
    event.Invoke(1);
    // Takes both the remaining Hear and the lambda, as both were added with this owner.
    event.RemoveAllOf(first);
    event.Invoke(2);
    EXPECT_THAT(heard, ElementsAre("first 1", "second 1", "lambda", "second 2"));
}

TEST_F(EventsWithListeners, AnExceptionEndsOnlyItsHandlerAndIsLoggedWithItsOwnersPath) {
    Listener& first = Make("first");
    Listener& second = Make("second");
    event.Add(&first, [](int) { throw std::runtime_error("line snapped"); });
    event.Add(&second, &Listener::Hear);
    event.Invoke(1);
    EXPECT_TRUE(Logged("Exception in first ("));
    EXPECT_TRUE(Logged("line snapped"));
    EXPECT_THAT(heard, ElementsAre("second 1"));
}

TEST_F(Events, AnEventMayBeDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    // The first handler destroys the event while it is calling. The second must still run, so the
    // call cannot rely on the event's own members after this.
    event->Add([&] { event.reset(); });
    event->Add([&] { ++calls; });
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(Events, AReactivePropertyGivesItsValueOnSubscribingAndThenEachChange) {
    ReactiveProperty<int> depth(3);
    std::vector<int> seen;
    depth.Subscribe([&](const int& value) { seen.push_back(value); });
    // Setting the value it already has is no change, so 3 is seen once, from subscribing.
    depth.Set(3);
    depth.Set(5);
    depth.Set(8);
    EXPECT_THAT(seen, ElementsAre(3, 5, 8));
}

} // namespace
