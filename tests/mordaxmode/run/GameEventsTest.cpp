/*
 * Checks the run's event bus: the order of delivery, how subscriptions end and what Dispose leaves
 * behind. Init opens the bus, Receive creates a channel for a record type and Publish calls that
 * channel's subscribers before it returns. The tests write what arrives into local vectors and
 * dispose the bus before those go out of scope.
 */
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "support/EngineTest.h"

namespace {

using GameEventsTest = EngineTest;
using ScoreUpdate = GameEvents::ScoreUpdate;
using LevelUp = MordaxModeEvents::LevelUp;

// A component, so that its subscription can end with its object. `heard` belongs to the test and
// must be set before a score arrives, as OnScore does not check it.
struct Listener : Component {
    std::vector<int>* heard = nullptr;
    void OnScore(const ScoreUpdate& update) { heard->push_back(update.score); }
};

TEST_F(GameEventsTest, DeliversInSubscriptionOrderAndRunsANestedRecordToTheEndFirst) {
    GameEvents::Init();
    std::vector<std::string> heard;
    // Dropped: nobody has received the type yet.
    GameEvents::Publish(ScoreUpdate{1});
    const auto scores = GameEvents::Receive<ScoreUpdate>();
    // The channel exists now, so this one waits for nobody and reaches nobody either.
    GameEvents::Publish(ScoreUpdate{2});

    GameEvents::Receive<LevelUp>().Subscribe(
        [&](const LevelUp& up) { heard.push_back(fmt::format("size {}", up.newSize)); });
    scores.Subscribe([&](const ScoreUpdate& update) {
        heard.push_back(fmt::format("first {}", update.score));
        // Published from inside a handler: the size is heard in full before the second score
        // subscriber gets its turn.
        GameEvents::Publish(LevelUp{.oldSize = 2, .newSize = 3});
    });
    scores.Subscribe([&](const ScoreUpdate& update) { heard.push_back(fmt::format("second {}", update.score)); });
    GameEvents::Publish(ScoreUpdate{3});

    EXPECT_THAT(heard, testing::ElementsAre("first 3", "size 3", "second 3"));
    GameEvents::Dispose();
}

TEST_F(GameEventsTest, ASubscriberLeavesByCancellingOrByItsObjectEnding) {
    GameEvents::Init();
    std::vector<int> heard;
    SceneObject& holder = SceneObject::Create("Listener");
    Listener& listener = holder.Add<Listener>();
    listener.heard = &heard;
    GameEvents::Receive<ScoreUpdate>().Subscribe(&listener, &Listener::OnScore);
    // Writes the negated score, so the shared list shows which subscriber heard what: 1 and -1 for
    // the first record, then 2 alone after the cancel.
    const Subscription cancelled = GameEvents::Receive<ScoreUpdate>().Subscribe(
        [&](const ScoreUpdate& update) { heard.push_back(-update.score); });

    GameEvents::Publish(ScoreUpdate{1});
    cancelled.Cancel();
    GameEvents::Publish(ScoreUpdate{2});
    Destroy(holder);
    // A frame passes after Destroy before 3 is published, and 3 must no longer reach the
    // component.
    Step();
    GameEvents::Publish(ScoreUpdate{3});

    EXPECT_THAT(heard, testing::ElementsAre(1, -1, 2));
    GameEvents::Dispose();
}

TEST_F(GameEventsTest, ARunsBusIsGoneAfterDisposeAndANewRunStartsWithoutTheOldSubscribers) {
    GameEvents::Init();
    std::vector<int> heard;
    GameEvents::Receive<ScoreUpdate>().Subscribe([&](const ScoreUpdate& update) { heard.push_back(update.score); });
    GameEvents::Publish(ScoreUpdate{1});

    GameEvents::Dispose();
    // A second Dispose does nothing. Without a bus, publishing is silently dropped, whereas asking
    // for a channel throws.
    GameEvents::Dispose();
    GameEvents::Publish(ScoreUpdate{2});
    EXPECT_THROW(GameEvents::Receive<ScoreUpdate>(), std::logic_error);

    GameEvents::Init();
    // Creates the channel again without subscribing. The 3 therefore has a channel to go to, and
    // its absence from the list shows that the old subscriber is gone.
    GameEvents::Receive<ScoreUpdate>();
    GameEvents::Publish(ScoreUpdate{3});
    EXPECT_THAT(heard, testing::ElementsAre(1));
    GameEvents::Dispose();
}

} // namespace
