/*
 * Checks when the local attribution service confirms the events it is given, and what it records
 * of them. Confirmations go to a component in the scene that collects their callback ids in order.
 * Track itself confirms nothing: a confirmation needs a started service that is not paused, and
 * then a Step.
 */
#include "platform/services/LocalAttribution.h"

#include "support/EngineTest.h"

namespace {

// Its method is bound together with the component, which ties the handler to the component's life,
// as the last test needs.
class Confirmations : public Component {
public:
    std::vector<std::string> callbackIds;
    void Heard(const AttributionConfirmation& confirmation) { callbackIds.push_back(confirmation.callbackId); }
};

using LocalAttributionTest = EngineTest;

} // namespace

TEST_F(LocalAttributionTest, EventsWaitUntilStartedAndWhilePausedThenAreConfirmedInOrderByTheirCallbackIds) {
    auto& attribution = Engine::Install<AttributionService, LocalAttribution>();
    auto& heard = SceneObject::Create("listener").Add<Confirmations>();
    attribution.AddSessionPartnerParameter("backend_id", "session");
    // Tracked before Start, while the event below is tracked after it but during a pause. Both
    // must be held and then confirmed in the order of tracking.
    attribution.Track({.token = "t9vhe4", .callbackId = "RoundOneComplete"});
    attribution.SetPaused(true);
    attribution.Start({.appToken = "app", .eventSucceeded = {&heard, &Confirmations::Heard}});
    attribution.Track({.token = "qa2wxp", .callbackId = "Purchase", .partnerParameters = {{"backend_id", "own"}}});
    // Steps pass while the service is started but paused, which shows that starting alone doesn't
    // release the events.
    Step(2);
    EXPECT_TRUE(heard.callbackIds.empty());

    attribution.SetPaused(false);
    EXPECT_TRUE(heard.callbackIds.empty()) << "confirmed on a later step";
    Step();
    EXPECT_EQ(heard.callbackIds, (std::vector<std::string>{"RoundOneComplete", "Purchase"}));
    ASSERT_EQ(attribution.Recorded().size(), 2u);
    EXPECT_EQ(attribution.Recorded()[0].partnerParameters.at("backend_id"), "session");
    EXPECT_EQ(attribution.Recorded()[1].partnerParameters.at("backend_id"), "own") << "the event's own wins";
}

TEST_F(LocalAttributionTest, AnEventThatRepeatsATransactionIsDropped) {
    auto& attribution = Engine::Install<AttributionService, LocalAttribution>();
    auto& heard = SceneObject::Create("listener").Add<Confirmations>();
    attribution.Start({.eventSucceeded = {&heard, &Confirmations::Heard}});
    // "first" and "again" share receipt-1, so the second of them is dropped, while "other" brings
    // receipt-2 and passes.
    for (const char* id : {"first", "again", "other"})
        attribution.Track({.callbackId = id, .transactionId = id == std::string("other") ? "receipt-2" : "receipt-1"});
    Step();
    EXPECT_EQ(heard.callbackIds, (std::vector<std::string>{"first", "other"}));
}

TEST_F(LocalAttributionTest, NoConfirmationReachesAListenerThatHasEnded) {
    auto& attribution = Engine::Install<AttributionService, LocalAttribution>();
    auto& heard = SceneObject::Create("listener").Add<Confirmations>();
    attribution.Start({.eventSucceeded = {&heard, &Confirmations::Heard}});
    attribution.Track({.callbackId = "RoundTwoComplete"});
    // Destroyed after Track and before any step, so the confirmation is still on its way when its
    // listener goes.
    Destroy(Handle<SceneObject>(heard.Object()));
    Step(2); // Nothing is called on what has gone.
    // The event counts as recorded even though nobody is left to hear of it.
    EXPECT_EQ(attribution.Recorded().size(), 1u);
}
