/*
 * Checks when the local rating service asks for a rating, and what postponing, rating and clearing
 * do to that. Time is a calendar that the fixture sets and the tests advance, so that delays of
 * days pass at once. Configure must come after the calendar is set, since the delay after launch
 * is measured on it. Prompts are seen through the titles that promptRequested hands over.
 */
#include "platform/services/LocalRating.h"
#include "platform/base/DateTime.h"
#include "platform/device/Device.h"
#include "platform/storage/StoredSettings.h"
#include "support/EngineTest.h"

#include <chrono>
#include <limits>

namespace {

using namespace std::chrono_literals;

class LocalRatingTest : public EngineTest {
protected:
    LocalRatingTest() { Calendar::Set(DateTime(2026, 3, 1, 10)); }

    // The prompt needs two custom events, one second since launch and, after a postponement,
    // 172800 seconds, which is 48 hours.
    LocalRating& Configure(std::string storeLink) {
        auto& rating = Engine::Install<RatingService, LocalRating>();
        rating.Configure({.conditions = {.minCustomEvents = 2, .delayAfterLaunch = 1, .postponeCooldown = 172800},
                          .storeLink = std::move(storeLink)});
        rating.promptRequested.Add([this](const RatingTexts& texts) { shown.push_back(texts.title); });
        return rating;
    }

    // Titles of the prompts that were really requested; a Show that is refused adds nothing.
    std::vector<std::string> shown;
};

} // namespace

TEST_F(LocalRatingTest, ShowsOnlyWithAStoreLinkOnceItsConditionsHold) {
    LocalRating& rating = Configure("https://store.invalid/mordax");
    rating.CountCustomEvent();
    rating.CountCustomEvent();
    // Both events are counted but no time has passed since launch, so this one is dropped and not
    // kept for later.
    rating.Show({.title = "too soon"});
    Calendar::Advance(2s);
    ASSERT_TRUE(rating.AreConditionsMet());
    rating.Show({.title = "shown"});
    EXPECT_EQ(shown, std::vector<std::string>{"shown"});

    Restart();
    // Without a link there is no page to open, so the conditions fail even when the delay has
    // passed.
    Configure("");
    Calendar::Advance(2s);
    EXPECT_FALSE(Engine::Get<RatingService>().AreConditionsMet());
}

TEST_F(LocalRatingTest, APostponementWaitsItsCoolDownAndARatingEndsThePromptForGood) {
    LocalRating& rating = Configure("https://store.invalid/mordax");
    rating.CountCustomEvent();
    rating.CountCustomEvent();
    Calendar::Advance(2s);
    rating.Postpone();
    // 47 of the 48 hours leave the prompt waiting, and one more hour reaches the cool-down
    // exactly, which is enough.
    Calendar::Advance(47h);
    EXPECT_FALSE(rating.AreConditionsMet());
    Calendar::Advance(1h);
    EXPECT_TRUE(rating.AreConditionsMet());

    std::vector<std::string> opened;
    Engine::Get<Device>().linkOpened.Add([&](const std::string& link) { opened.push_back(link); });
    rating.Rate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.invalid/mordax"});
    EXPECT_FALSE(rating.AreConditionsMet());

    // The counts belong to the device, not to one launch; clearing them starts the count again.
    rating.ClearStatistics();
    // Passes the delay after launch again, so that only the missing events can hold the prompt
    // back.
    Calendar::Advance(2s);
    EXPECT_FALSE(rating.AreConditionsMet()) << "no events counted since";
    rating.CountCustomEvent();
    rating.CountCustomEvent();
    EXPECT_TRUE(rating.AreConditionsMet());
}

TEST_F(LocalRatingTest, CountsAtTheLargestNumberStayThereRatherThanTurnNegative) {
    auto& stored = Engine::Get<StoredSettings>();
    // Stored before Configure, so that the service begins from these counts. Adding one to the
    // largest int would overflow, and a count that turned negative would fall below the minimum of
    // 2 and silence the prompt.
    stored.Set("rating.sessions", std::numeric_limits<int>::max());
    stored.Set("rating.customEvents", std::numeric_limits<int>::max());
    LocalRating& rating = Configure("https://store.invalid/mordax");
    rating.CountCustomEvent();
    EXPECT_EQ(stored.GetInt("rating.sessions"), std::numeric_limits<int>::max());
    EXPECT_EQ(stored.GetInt("rating.customEvents"), std::numeric_limits<int>::max());
    Calendar::Advance(2s);
    EXPECT_TRUE(rating.AreConditionsMet());
}
