/*
 * Holds tracked events in a queue until attribution has started and is not paused, then records
 * and confirms them in the order they came. Start, SetPaused and Track each call SendWaiting,
 * which does nothing while something still holds the queue back.
 */
#include "platform/services/LocalAttribution.h"

#include "platform/base/Log.h"
#include "platform/scene/Answers.h"

void LocalAttribution::Start(AttributionSetup given) {
    if (setup) {
        LogWarning("Attribution was started already");
        return;
    }
    setup = std::move(given);
    SendWaiting();
}

void LocalAttribution::SetPaused(bool paused) {
    isPaused = paused;
    SendWaiting();
}

void LocalAttribution::Track(AttributionEvent event) {
    // The event's own parameters win over the session's.
    event.partnerParameters.insert(sessionParameters.begin(), sessionParameters.end());
    waiting.push_back(std::move(event));
    SendWaiting();
}

void LocalAttribution::AddSessionPartnerParameter(const std::string& key, const std::string& value) {
    // Reaches only events tracked from now on, since Track copies the parameters into each event
    // before it queues.
    sessionParameters[key] = value;
}

void LocalAttribution::SendWaiting() {
    if (!setup || isPaused)
        return;
    for (; !waiting.empty(); waiting.pop_front()) {
        AttributionEvent& event = waiting.front();
        // An event without a transaction id is never taken for a repeat.
        if (!event.transactionId.empty() && !transactionIds.insert(event.transactionId).second) {
            LogInfo("Attribution dropped an event that repeats a transaction");
            continue;
        }
        Answers::Post(setup->eventSucceeded, AttributionConfirmation{event.callbackId});
        recorded.push_back(std::move(event));
    }
}
