#pragma once

#include "platform/services/AttributionService.h"

#include <deque>
#include <optional>
#include <set>

// The desktop's attribution: nothing leaves the machine. Each event that gets through is confirmed by its callback id
// on a later step, as a real service confirms what it has recorded.
class LocalAttribution : public AttributionService {
public:
    void Start(AttributionSetup setup) override;
    void SetPaused(bool isPaused) override;
    void Track(AttributionEvent event) override;
    void AddSessionPartnerParameter(const std::string& key, const std::string& value) override;

    bool IsStarted() const { return setup.has_value(); }
    // Every event that got through, with the session's partner parameters, for tests.
    const std::vector<AttributionEvent>& Recorded() const { return recorded; }

private:
    void SendWaiting();

    std::optional<AttributionSetup> setup;
    bool isPaused = false;
    PartnerParameters sessionParameters;
    std::deque<AttributionEvent> waiting;
    std::set<std::string> transactionIds;
    std::vector<AttributionEvent> recorded;
};
