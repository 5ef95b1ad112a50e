/*
 * Checks that an answer posted to a handler is delivered by a later step and not inside the
 * posting call, in the order of posting, and is dropped when the handler's owner has ended in the
 * meantime.
 */
#include "platform/scene/Answers.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using AnswersTest = EngineTest;

struct Asker : Component {};

TEST_F(AnswersTest, AnswersComeOnALaterStepInOrderAndNeverToAnEndedOwner) {
    std::vector<int> heard;
    Asker& staying = SceneObject::Create("Staying").Add<Asker>();
    Asker& leaving = SceneObject::Create("Leaving").Add<Asker>();
    Answers::Post(Handler<int>(&staying, [&](int value) { heard.push_back(value); }), 1);
    Answers::Post(Handler<int>(&leaving, [&](int value) { heard.push_back(value); }), 2);
    Answers::Post(Handler<int>(&staying, [&](int value) { heard.push_back(value); }), 3);
    EXPECT_TRUE(heard.empty());

    // Ends the owner after its answer was posted but before the step that would deliver it, so 2
    // drops out and its neighbours keep their order.
    DestroyNow(leaving.Object());
    Step();
    EXPECT_THAT(heard, ElementsAre(1, 3));

    // One posted while answers are being delivered waits for the next step.
    Answers::Post({&staying, [&] {
                       heard.push_back(4);
                       Answers::Post(Handler<int>(&staying, [&](int value) { heard.push_back(value); }), 5);
                   }});
    Step();
    EXPECT_THAT(heard, ElementsAre(1, 3, 4));
    Step();
    EXPECT_THAT(heard, ElementsAre(1, 3, 4, 5));
}

} // namespace
