#pragma once

#include "platform/base/Handle.h"

// All must hold for the prompt to show. Times are seconds.
struct RatingConditions {
    bool needsInternet = false;
    int minSessions = 0;
    int minCustomEvents = 0;
    double delayAfterInstall = 0;
    double delayAfterLaunch = 0;
    double postponeCooldown = 0;
};

struct RatingSetup {
    RatingConditions conditions;
    // The setting "appStoreLink" or "playStoreLink". Without a link the prompt never shows.
    std::string storeLink;
    bool prefersSystemDialog = false; // Where the system has one.
    bool isDebugging = false;         // Logs why the prompt stays away.
};

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string postponeButton;
};

// Asks the player to rate the game. A system of the engine.
class RatingService : public Tracked {
public:
    virtual void Configure(RatingSetup setup) = 0;
    virtual void CountCustomEvent() = 0;
    virtual bool AreConditionsMet() const = 0;
    // Does nothing unless the conditions are met.
    virtual void Show(const RatingTexts& texts) = 0;
    virtual void ClearStatistics() = 0;
};
