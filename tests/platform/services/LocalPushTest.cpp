/*
 * Checks that the local push service answers the availability check on a later step, then issues
 * one token and no message.
 */
#include "platform/services/LocalPush.h"
#include "support/EngineTest.h"

using LocalPushTest = EngineTest;

TEST_F(LocalPushTest, IssuesATokenAfterItsAnswerAndDeliversNothing) {
    LocalPush push;
    std::vector<std::string> heard;
    push.CheckDependencies([&](PushAvailability status) {
        heard.push_back(EnumName(status));
        // Subscribed only inside the answer, so a token issued before it would be missed and the
        // count below would be 1.
        push.tokenReceived.Add([&](const std::string& token) { heard.push_back(token); });
    });
    push.messageReceived.Add([&](const PushMessage&) { heard.push_back("message"); });
    EXPECT_TRUE(heard.empty());
    Step(10);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "Available");
    EXPECT_EQ(heard[1].size(), 32u);
}
