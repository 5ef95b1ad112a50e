#pragma once

#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendError.h"
#include "platform/base/Resettable.h"
#include "platform/events/Handler.h"

struct AttributionConfirmation;

// The steps of a successful login that belong to analytics, which fills them in when it is built. Until then, and
// once it has ended, they do nothing.
struct LoginAnalytics {
    Action commenceInitialRetentionLogs; // For a player whose backend holds no user data at all.
    Handler<const UserData&> initialRetentionContinue;
    Handler<bool> eulaAccepted;
    Action accountCreated;
    Action freshInstall;
    Action logAttributionRoundOne;
    Action logAttributionRoundTwo;
};

enum class AttributionMilestone { None, RoundOne, RoundTwo };

// How the game logs in to the backend at each menu load, and what it does with a successful answer. This belongs to
// the lasting services, not to the menu that asked: an answer that comes after its menu has ended is merged all the
// same, and nothing pushes the progress before that merge.
namespace BackendLogin {

inline Resettable<LoginAnalytics> analytics;

// Unless a login has succeeded in this process. The match launcher calls it when it wakes.
void LogInUnlessLoggedIn();

// In order: retention, consent, support, a new account's events, the merges, attribution and its milestone, and the
// push of the merged progress.
void OnBackendLoginSuccess(const LoginAnswer& answer);
// Nothing is tried again; the next menu load asks anew.
void OnBackendLoginError(const BackendError& error);

// At most one for each login, by the stored "TotalMatches" and what attribution has confirmed so far.
AttributionMilestone DueAttributionMilestone();
// Stores what attribution has confirmed, so that its milestone is not sent again.
void OnAttributionEventSucceeded(const AttributionConfirmation& confirmation);

} // namespace BackendLogin
