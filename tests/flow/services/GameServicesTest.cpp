#include "flow/services/GameServices.h"

#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "meta/account/AccountFixture.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/challenges/DailyChallengeTracker.h"
#include "meta/progress/Progress.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

class GameServicesTest : public EngineTest {};

TEST_F(GameServicesTest, TheTrackersAreBuiltAmongTheServicesAndFollowTheProgressStore) {
    Scenes::Register("Boot", [](Scene& scene) { AddServicesInitializer(scene); });
    Scenes::Load("Boot");
    Step(2);

    ASSERT_NE(Service::GetProgress(), nullptr);
    ASSERT_NE(Service::GetAchievementTracker(), nullptr);
    ASSERT_NE(Service::GetDailyChallengeTracker(), nullptr);
    EXPECT_NE(Service::GetMatchmaking(), nullptr);
    EXPECT_TRUE(Service::GetDailyChallengeTracker()->IsInitialized());
    EXPECT_FALSE(Logged("Service AchievementTracker was not found"));

    Progress& progress = *Service::GetProgress();
    progress.InitializeGameData();
    progress.UpdateExperienceWithScore(100);
    EXPECT_TRUE(progress.achievements.at(AchievementId::SharkScoreOne).claimed);
}

// The services as the game builds them, over a backend inside the test: a new player's first login reaches
// analytics, which tells the backend of the new account once the answer is in.
TEST_F(GameServicesTest, ANewPlayersFirstLoginIsReportedThroughTheBootedServices) {
    TempFolder folder;
    Engine::Install<Device>(folder.Path());
    std::vector<BackendRequest> begun;
    auto& client = Engine::Install<BackendClient>(std::make_unique<RecordingLink>(
        std::make_unique<EmbeddedLink>(GameBackendTitle({}), folder.Path() / "backend.db"), begun));
    Scenes::Register("Boot", [](Scene& scene) { AddServicesInitializer(scene); });
    Scenes::Load("Boot");
    Step(2);

    BackendLogin::LogInUnlessLoggedIn();
    ASSERT_TRUE(RunUntil([&] { return *Account::isLoggedIn && client.IsIdle(); }));

    std::vector<std::string> events;
    for (const BackendRequest& request : begun)
        if (request.call == BackendCall::RecordEvent::name)
            events.push_back(*Json::Parse(request.body)["eventName"].AsString());
    EXPECT_THAT(events, testing::IsSupersetOf({"AccountCreated", "FreshInstall"}));
    EXPECT_TRUE(*Account::hasMergedProgress);
    engine.reset(); // The game lets go of the data folder before the folder goes.
}
