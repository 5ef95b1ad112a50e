#pragma once

#include "platform/scene/Component.h"

#include <map>
#include <optional>

using PartnerParameters = std::map<std::string, std::string>;

struct AttributionEvent {
    std::string token;
    std::string callbackId; // Comes back in the confirmation.
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId; // An event that repeats one is dropped.
    PartnerParameters partnerParameters;
};

struct AttributionConfirmation {
    std::string callbackId;
};

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionSetup {
    std::string appToken; // The setting "attributionAppToken".
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool logsVerbosely = false;
    Handler<const AttributionConfirmation&> eventSucceeded;
};

// Learns what became of an install. A system of the engine. Events wait while it is not started, or is paused.
class AttributionService : public Tracked {
public:
    virtual void Start(AttributionSetup setup) = 0;
    virtual void SetPaused(bool isPaused) = 0;
    virtual void Track(AttributionEvent event) = 0;
    // Goes with every later event.
    virtual void AddSessionPartnerParameter(const std::string& key, const std::string& value) = 0;
};

// Tells the attribution service when the game pauses and resumes.
class Attribution : public Component {
public:
    void OnPause(bool isPaused) override;
};

// Checks a purchase with the store before its revenue is believed.
class AttributionPurchase : public Component {
public:
    void Verify(std::string_view receipt, Handler<bool> verdict) const;
};
