#pragma once

#include "platform/base/DateTime.h"
#include "platform/events/Event.h"
#include "platform/services/RatingService.h"

// The desktop's rating prompt. The game draws it when `promptRequested` is raised, and reports the player's answer
// through Rate or Postpone. Its counts are stored settings of their own, so they last from one launch to the next.
class LocalRating : public RatingService {
public:
    // Counts this launch as a session.
    LocalRating();

    Event<const RatingTexts&> promptRequested;

    void Configure(RatingSetup setup) override;
    void CountCustomEvent() override;
    bool AreConditionsMet() const override;
    void Show(const RatingTexts& texts) override;
    void ClearStatistics() override;

    // Opens the store's page; the prompt never comes back.
    void Rate();
    // Keeps the prompt away for the postponement's cool-down.
    void Postpone();

    const RatingSetup& Setup() const { return setup; }

private:
    // Why the prompt stays away, or empty when it may show.
    std::string Obstacle() const;

    RatingSetup setup;
    DateTime launched;
};
