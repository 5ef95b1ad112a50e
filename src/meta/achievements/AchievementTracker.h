#pragma once

#include "meta/achievements/AchievementsConfig.h"
#include "platform/base/Resettable.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

// Advances the achievements in the progress store's map and grants each one's product once it is reached. One of the
// services; it follows the store's experience gains and day streaks from its first frame.
class AchievementTracker : public Component {
public:
    AchievementsConfig achieveConfig = AchievementsConfig::Load();
    AchievementId testId = AchievementId::None; // for TestAchievement

    // Raised as a reward is granted, with the seconds for which the toast shows it.
    static inline Resettable<Event<AchievementId, float>> AchievementCompleted;
    static constexpr float toastSeconds = 4;
    // The outcomes of the store's grant.
    Event<> AchievementRewardGranted;
    Event<> AchievementRewardNotGranted;

    // Hands a free product to the player. The game gives this the store's grant, which also tells the backend and
    // then analytics. Without it the product is only added to the owned list.
    using GrantItem = std::function<void(const std::string& productId, const Action& success, const Action& failure,
                                         const std::string& achievementName)>;
    GrantItem grantItem;

    void OnStart() override;

    // One step toward the target; reaching it grants the reward.
    void RegisterAchievement(AchievementId id);
    // Toward the target by `score`, never past it.
    void RegisterScoreAchievement(AchievementId id, int score);
    // Every score achievement by the experience actually gained.
    void UpdateScoreAchievements(int score);
    // The day achievements, when the longest streak of days played grows.
    void UpdateDaysAchievements();
    // Back to 0 unless reached; `claimed` stays.
    void ResetAchievement(AchievementId id);
    void ResetDaysAchievement();
    // One more rewarded video watched for an achievement.
    void UpdateAdAchievements();
    // Shows the toast, grants the product unless it is owned already, and marks the achievement claimed.
    void GrantAchievementReward(AchievementId id);

    // For developers.
    void TestAchievement() { RegisterAchievement(testId); }
    void TestAdAchievements() { UpdateAdAchievements(); }
    void TestScoreAchievements(int score) { UpdateScoreAchievements(score); }
    void TestDaysAchievement() { UpdateDaysAchievements(); }

private:
    // Sets the progress by `step`, then grants the reward if the target is reached and the achievement unclaimed.
    void Advance(AchievementId id, const std::function<int(int amount, int target)>& step);
};
