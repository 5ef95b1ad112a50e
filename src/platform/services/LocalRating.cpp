/*
 * Decides whether the rating prompt may show, by holding stored counts and dates against the
 * limits in `setup`. The constructor counts the session and dates the install, and the game adds
 * its custom events. Obstacle weighs them all, and since AreConditionsMet and Show both ask it,
 * they go by the same rules. Rate and Postpone store the player's answer for Obstacle to find
 * later.
 */
#include "platform/services/LocalRating.h"

#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "platform/storage/StoredSettings.h"

#include <limits>

namespace {

// Apart from the game's own keys, which never contain a dot.
constexpr std::string_view sessionsKey = "rating.sessions";
constexpr std::string_view customEventsKey = "rating.customEvents";
constexpr std::string_view installedKey = "rating.installed";
constexpr std::string_view postponedKey = "rating.postponed";
constexpr std::string_view ratedKey = "rating.rated";

StoredSettings& Store() {
    return Engine::Get<StoredSettings>();
}

std::optional<DateTime> StoredDate(std::string_view key) {
    return DateTime::Parse(Store().GetString(key));
}

// A count that has reached the largest number stays there, rather than turning negative.
void CountOne(std::string_view key) {
    const int count = Store().GetInt(key);
    Store().Set(key, count < std::numeric_limits<int>::max() ? count + 1 : count);
}

double SecondsSince(const DateTime& moment) {
    return (DateTime::Now() - moment).count();
}

} // namespace

LocalRating::LocalRating() : launched(DateTime::Now()) {
    CountOne(sessionsKey);
    // Later launches keep the first date, so that the delay after install is not started over each
    // time.
    if (!StoredDate(installedKey))
        Store().Set(installedKey, launched.ToString());
}

void LocalRating::Configure(RatingSetup given) {
    setup = std::move(given);
}

void LocalRating::CountCustomEvent() {
    CountOne(customEventsKey);
}

bool LocalRating::AreConditionsMet() const {
    return Obstacle().empty();
}

void LocalRating::Show(const RatingTexts& texts) {
    if (const std::string obstacle = Obstacle(); !obstacle.empty()) {
        if (setup.isDebugging)
            LogInfo("The rating prompt stays away: {}", obstacle);
        return;
    }
    promptRequested.Invoke(texts);
}

void LocalRating::ClearStatistics() {
    StoredSettings& store = Store();
    for (const std::string_view key : {sessionsKey, customEventsKey, postponedKey, ratedKey})
        store.DeleteKey(key);
    // The delay after install starts over from now. The running session is not counted again, so
    // the count stays at zero until the next launch.
    store.Set(installedKey, DateTime::Now().ToString());
}

void LocalRating::Rate() {
    // Stored before the link is looked at, so the answer counts even when there is no page to
    // open.
    Store().Set(ratedKey, 1);
    if (!setup.storeLink.empty())
        Engine::Get<Device>().OpenLink(setup.storeLink);
}

void LocalRating::Postpone() {
    Store().Set(postponedKey, DateTime::Now().ToString());
}

// The first condition that fails gives the reason, so the order here decides what the log says
// when several fail.
std::string LocalRating::Obstacle() const {
    const StoredSettings& store = Store();
    const RatingConditions& conditions = setup.conditions;
    if (setup.storeLink.empty())
        return "no store link is set";
    if (store.GetInt(ratedKey) == 1)
        return "the player has rated the game";
    if (store.GetInt(sessionsKey) < conditions.minSessions)
        return "too few sessions";
    if (store.GetInt(customEventsKey) < conditions.minCustomEvents)
        return "too few events";
    // Without a stored date this condition does not hold the prompt back. With a delay of 86400,
    // an install 3600 seconds ago is too soon, and one exactly 86400 seconds ago is not.
    if (const auto installed = StoredDate(installedKey);
        installed && SecondsSince(*installed) < conditions.delayAfterInstall)
        return "too soon after the install";
    if (SecondsSince(launched) < conditions.delayAfterLaunch)
        return "too soon after the launch";
    if (const auto postponed = StoredDate(postponedKey);
        postponed && SecondsSince(*postponed) < conditions.postponeCooldown)
        return "postponed a short while ago";
    return {};
}
