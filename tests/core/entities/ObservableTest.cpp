/*
 * Pushes values through a filtered and mapped stream into a listening component, then checks both
 * ways the link can end. A dead listener is noticed only when the subject is next invoked, while a
 * stream whose subject is gone accepts a subscription and stays silent.
 */
#include "core/entities/Observable.h"
#include "support/EngineTest.h"

using namespace Qeld;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Observables = EngineTest;

struct Ears : Component {
    std::vector<std::string> heard;
};

TEST_F(Observables, NarrowedAndMappedStreamsLetGoWhenTheirListenerEndsOrTheSubjectIsReleased) {
    auto subject = std::make_shared<Event<const int&>>();
    auto& ears = SceneObject::Create("Ears").Add<Ears>();
    const auto evens =
        Observable<int>::Of(subject).Where([](int value) { return value % 2 == 0; }).Select([](int value) {
            return std::to_string(value);
        });
    evens.Subscribe(&ears, [&](const std::string& text) { ears.heard.push_back(text); });
    for (int value : {1, 2, 3, 4})
        subject->Invoke(value);
    EXPECT_THAT(ears.heard, ElementsAre("2", "4"));

    // The stand-ins go with the next value once their listener has ended.
    Destroy(ears.Object());
    Step();
    // The listener has already ended here, yet its subscription is still in the subject until the
    // next Invoke clears it.
    EXPECT_FALSE(subject->IsEmpty());
    subject->Invoke(6);
    EXPECT_TRUE(subject->IsEmpty());

    // A released subject takes no more subscribers.
    auto& late = SceneObject::Create("Late").Add<Ears>();
    const auto stream = Observable<int>::Of(subject);
    subject.reset();
    stream.Subscribe(&late, [&](int) { late.heard.emplace_back("late"); });
    EXPECT_THAT(late.heard, IsEmpty());
}

} // namespace
