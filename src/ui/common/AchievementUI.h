#pragma once

#include "meta/achievements/AchievementsConfig.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "ui/match/hud/UiEvents.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TextWidget;

// The parts of the toast that show one achievement.
struct AchievementAlertView {
    // The model of the unlocked skin is made under it; its rectangle is the model's anchor.
    Handle<SceneObject> achievementModel;
    Handle<TextWidget> achievementReqText;
};

// Pops up a toast for every achievement completed while it lives: one at a time, in the order they came, each with
// the achievement's text and a model of the skin that it unlocks.
class AchievementUI : public Component {
public:
    // The banner listed as UiEvents::Achievement is the toast; each value at most once.
    std::vector<AnimationHolder> animHolders;
    AchievementAlertView achievementView;
    AchievementsConfig achivementConfig;
    // Makes the model of a template path ("models/sharks/Tiger") under the holder; content gives it.
    std::function<SceneObject*(SceneObject& holder, const std::string& skinPath)> makeRewardModel;

    std::map<UiEvents, Handle<SceneObject>> animationHolders; // Built from animHolders when it wakes.
    // The first is on screen; the rest wait their turn.
    std::vector<AchievementId> achievementsAlerts;
    Vec3 sharkPos, boatPos; // Where the model's anchor stands, set when it wakes.

    void OnWake() override;
    void OnStart() override;
    void OnEnd() override;

    void ShowAchievement(AchievementId id, float duration);

private:
    Routine ActivateAchievement(AchievementId id, float duration);
    void PlaceAnchor(Vec3 position);
};
