/*
 * Checks what the game's analytics calls send, by reading back the requests a recording backend
 * has written down. The fixture fixes the clock and loads a scene named "Menu", because time
 * stamps and the current scene appear in what is sent. A test spawns the component, logs in by
 * setting the account and invoking its event, makes calls, and steps the engine until the requests
 * have gone out. The retention funnel is followed over simulated minutes, and milestones are read
 * from a local attribution service instead.
 */
#include "meta/services/Analytics.h"

#include "RecordingBackend.h"
#include "core/settings/Prefs.h"
#include "meta/account/Account.h"
#include "mordaxmode/run/StageType.h"
#include "platform/backend/EmbeddedLink.h"
#include "platform/base/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalAttribution.h"
#include "support/EngineTest.h"

namespace {

class AnalyticsTest : public EngineTest {
protected:
    void SetUp() override {
        Calendar::Set({2030, 3, 1, 12, 0, 0});
        backend = {};
        backend.Install();
        Scenes::Register("Menu", [](Scene&) {});
        // The scene must be registered before it is loaded, and the step lets the load finish. The
        // funnel events are later expected to name this scene.
        Scenes::Load("Menu");
        Step();
    }

    void TearDown() override { engine.reset(); }

    Analytics& SpawnAnalytics() {
        return Spawn("Analytics", [](SceneObject& root) { root.Add<Analytics>(); }).Get<Analytics>();
    }

    // Changes the game's own account state and asks nothing of the backend. The id is set before
    // the event is invoked, so that listeners already find it.
    static void LogIn(std::string playerId = "A1B2") {
        Account::isLoggedIn = true;
        Account::playerID = std::move(playerId);
        Account::LoggedIn->Invoke();
    }

    // The funnel counts of the retention events sent so far.
    std::vector<int> FunnelCounts() const {
        std::vector<int> counts;
        for (const RecordingBackend::Event& event : backend.Events())
            if (event.name == "InitialRetentionLogEvent") {
                // Checked for each funnel event on every call, so a test that compares counts also
                // proves the scene.
                EXPECT_EQ(*event.body["CurrentScene"].AsString(), "Menu");
                counts.push_back(static_cast<int>(*event.body["FunnelCount"].AsInteger()));
            }
        return counts;
    }

    // The funnel has twenty points, 0 to 19, so starting at 8 gives the twelve counts 8 to 19.
    static std::vector<int> CountsFrom(int first) {
        std::vector<int> counts;
        for (int count = first; count < 20; ++count)
            counts.push_back(count);
        return counts;
    }

    RecordingBackend backend;
};

} // namespace

TEST_F(AnalyticsTest, WhatHappensBeforeTheFirstLoginIsNeverSent) {
    SpawnAnalytics();
    Engine::NotifyFocus(true);
    Analytics::Match::End("Menu", "Classic", "win", "shark", 1200);
    Step(2);
    // Looks at the raw requests and not at the events alone, so no other kind of call may have
    // been made either.
    EXPECT_TRUE(backend.requests.empty());

    LogIn();
    Engine::NotifyPause(true);
    Step(2);
    // Just the pause after the login is there. The focus and the match end from before were
    // dropped, not kept back for sending later.
    ASSERT_EQ(backend.EventNames(), std::vector<std::string>{"OnApplicationPause"});
    EXPECT_EQ(backend.Events()[0].body["IsPaused"].AsBool(), true);
}

TEST_F(AnalyticsTest, BodiesCarryNamesForEnumerationsAndTextWhereTextIsAsked) {
    SpawnAnalytics();
    LogIn();
    // The fields left out here keep their defaults and are still sent, as the zeros and false
    // values in the expected body show.
    Analytics::NewMordaxMode::GameEnded(StageType::Corvale, {.score = 44000, .completion = 62.5f, .revived = true});
    Analytics::Ads::Closed(Analytics::Ads::Location::MatchEnd);
    Analytics::Match::End("Menu", "Classic", "win", "shark", 1200);
    Analytics::Match::General("Menu", "Classic", TimeSpan(42.5), {10, 20.5f});
    Analytics::AccountInfo::Created();
    Analytics::AccountInfo::FreshInstall();
    Step(6);

    const std::vector<RecordingBackend::Event> events = backend.Events();
    ASSERT_EQ(events.size(), 6u);
    // The expected text is parsed and dumped again, so its spacing and line breaks do not matter
    // to the comparison.
    EXPECT_EQ(events[0].body.Dump(), Json::Parse(R"({"stage": "Corvale", "score": 44000, "highScore": 0, "coins": 0,
        "sharkPoints": 0, "completion": 62.5, "bestCompletion": 0.0, "stars": 0.0, "boosted": false, "addedTime": false,
        "revived": true, "secondsPlayed": 0, "scoreMult": 0, "coinMult": 0, "extraTime": 0, "healthDrop": 0,
        "invulnerability": 0, "magnet": 0})")
                                         .Dump());
    EXPECT_EQ(*events[1].body["Location"].AsString(), "MatchEnd");
    // The score goes in as the number 1200 and comes out as text, unlike the score of the first
    // event, which stays a number.
    EXPECT_EQ(*events[2].body["score"].AsString(), "1200");
    EXPECT_EQ(events[3].body["timeFirstMordax"].AsNumber(), 42.5);
    EXPECT_EQ(events[3].body["timePerLevelMordax"].Dump(), "[10.0,20.5]");
    // An event without details carries a null body, not an empty object.
    EXPECT_TRUE(events[4].body.IsNull());
    // The system with its version, and its family alone.
    EXPECT_THAT(*events[5].body["oS"].AsString(), testing::MatchesRegex("Linux .+"));
    EXPECT_EQ(*events[5].body["oSFamily"].AsString(), "Linux");
}

TEST_F(AnalyticsTest, TheLoginSendsTheStoredLoadTime) {
    // Stored as text before the login, and expected in the event as a number.
    Prefs::SetString("InitialLoadTime", "2.75");
    SpawnAnalytics();
    LogIn();
    Step(2);
    ASSERT_EQ(backend.EventNames(), std::vector<std::string>{"LobbyLoadTime"});
    EXPECT_EQ(backend.Events()[0].body["LoadTime"].AsNumber(), 2.75);
}

TEST_F(AnalyticsTest, AFirstLoginThatStaysTenMinutesSendsTwentyRetentionPointsHalfAMinuteApart) {
    Analytics& analytics = SpawnAnalytics();
    LogIn();
    analytics.CommenceInitialRetentionLogs();
    Step();
    ASSERT_FALSE(backend.requests.empty());
    // The time of the first login is written to the player's data before any funnel event, with
    // the month ahead of the day. A later login reads this stamp to resume the funnel.
    EXPECT_EQ(backend.requests[0].call, "WriteUserData");
    EXPECT_TRUE(Contains(backend.requests[0].body, "03/01/2030 12:00:00"));

    // The first point is due at 30 seconds: nothing after 29, count 0 after 31. The next 600
    // seconds bring the total to 631, and the points from 30 to 600 seconds make up the twenty.
    RunFor(29);
    EXPECT_TRUE(FunnelCounts().empty());
    RunFor(2);
    EXPECT_EQ(FunnelCounts(), std::vector<int>{0});
    RunFor(600);
    EXPECT_EQ(FunnelCounts(), CountsFrom(0));
    analytics.CommenceInitialRetentionLogs(); // At most once in a process.
    // A funnel started again would have sent its first point within this minute.
    RunFor(60);
    EXPECT_EQ(FunnelCounts(), CountsFrom(0));
}

TEST_F(AnalyticsTest, ALaterLoginResumesTheFunnelWithinTheFirstTenMinutesOnly) {
    struct Case {
        double secondsSinceFirst;
        std::string stamp;
        std::vector<int> counts;
    };
    // After 250 seconds eight whole half minutes have passed, 8 × 30 = 240, so the funnel goes on
    // at 8. At 600 seconds it is over, and a stamp that cannot be read sends nothing.
    for (const Case& given : {Case{250, "03/01/2030 12:00:00", CountsFrom(8)}, Case{600, "03/01/2030 12:00:00", {}},
                              Case{0, "not a date", {}}}) {
        Analytics& analytics = SpawnAnalytics();
        LogIn();
        Calendar::Set(DateTime(2030, 3, 1, 12, 0, 0) + TimeSpan(given.secondsSinceFirst));
        analytics.InitialRetentionContinue({{"FirstLoginTimeStamp", {given.stamp}}});
        // Longer than the whole funnel, so that a point sent too late would also show up.
        RunFor(700);
        EXPECT_EQ(FunnelCounts(), given.counts) << given.secondsSinceFirst;
        Restart();
        SetUp();
    }
}

TEST_F(AnalyticsTest, MilestonesGoToAttributionWithThePlayersBackendIdOnlyAfterTheLogin) {
    auto& attribution = Engine::Install<AttributionService, LocalAttribution>();
    attribution.Start({});
    SpawnAnalytics();
    Analytics::LogAttributionRoundOne();
    // The call before the login is dropped, not postponed: after the login two calls give exactly
    // two records.
    EXPECT_TRUE(attribution.Recorded().empty());

    LogIn("A1B2");
    Analytics::LogAttributionRoundOne();
    Analytics::LogAttributionRoundTwo();
    ASSERT_EQ(attribution.Recorded().size(), 2u);
    const AttributionEvent& first = attribution.Recorded()[0];
    EXPECT_EQ(first.token, "t9vhe4");
    EXPECT_EQ(first.callbackId, "RoundOneComplete");
    EXPECT_EQ(first.partnerParameters, (PartnerParameters{{"backend_id", "A1B2"}}));
    EXPECT_EQ(attribution.Recorded()[1].token, "u2ny7c");
    EXPECT_EQ(attribution.Recorded()[1].callbackId, "RoundTwoComplete");
}

TEST_F(AnalyticsTest, AFailedSendIsLoggedAndDropped) {
    // Ends the engine that SetUp built, so that the client installed next takes the place of the
    // recording one. LogIn sets only the game's own flags, so the event is sent and the backend
    // refuses it.
    Restart();
    Engine::Install<BackendClient>(std::make_unique<EmbeddedLink>(BackendTitle{}, "")); // Nobody is logged in there.
    SpawnAnalytics();
    LogIn();
    Analytics::Lobby::EnteredStore();
    Step(3);
    EXPECT_TRUE(Logged("NotLoggedIn"));
}
