#include "meta/services/Analytics.h"

// The store's analytics events, which go nowhere until the analytics service sends them.
void Analytics::Purchases::PurchaseSuccess(std::string_view) {}
void Analytics::Purchases::PurchaseFailed(std::string_view) {}
void Analytics::Achievements::Unlocked(std::string_view, std::string_view, int) {}
