#include "flow/services/GameServices.h"

#include "flow/services/Service.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/challenges/DailyChallengeTracker.h"
#include "meta/progress/Progress.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

class GameServicesTest : public EngineTest {};

TEST_F(GameServicesTest, TheTrackersAreBuiltAmongTheServicesAndFollowTheProgressStore) {
    Scenes::Register("Boot", [](Scene& scene) { AddServicesInitializer(scene); });
    Scenes::Load("Boot");
    Step(2);

    ASSERT_NE(Service::GetProgress(), nullptr);
    ASSERT_NE(Service::GetAchievementTracker(), nullptr);
    ASSERT_NE(Service::GetDailyChallengeTracker(), nullptr);
    EXPECT_TRUE(Service::GetDailyChallengeTracker()->IsInitialized());
    EXPECT_FALSE(Logged("Service AchievementTracker was not found"));

    Progress& progress = *Service::GetProgress();
    progress.InitializeGameData();
    progress.UpdateExperienceWithScore(100);
    EXPECT_TRUE(progress.achievements.at(AchievementId::SharkScoreOne).claimed);
}
