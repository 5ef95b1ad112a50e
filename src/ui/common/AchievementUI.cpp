/*
 * Shows completed achievements one after another. The tracker's event leads to ShowAchievement,
 * which queues the id; the coroutine ActivateAchievement fills the view, shows the banner for the
 * given seconds, cleans up and starts itself for the next id. An id stays in achievementsAlerts
 * while its toast is up, so that ShowAchievement starts no second one beside it. OnWake has to
 * come first, as it fills the banner map and the anchor positions.
 */
#include "ui/common/AchievementUI.h"

#include "core/io/Log.h"
#include "flow/services/Services.h"
#include "meta/achievements/AchievementTracker.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetRect.h"
#include "ui/common/ExperienceMilestones.h"

#include <algorithm>
#include <fmt/format.h>

void AchievementUI::OnWake() {
    animationHolders.clear();
    // emplace refuses a second holder for the same value, which ends the wake with an error.
    for (const AnimationHolder& holder : animHolders)
        if (!animationHolders.emplace(holder.events, holder.animation).second)
            throw std::logic_error(fmt::format("the banner {} is listed twice", EnumName(holder.events)));
    sharkPos = {-400, 80, 0};
    boatPos = {-380, 34, 0};
}

void AchievementUI::OnStart() {
    AchievementTracker::AchievementCompleted->Add(this, &AchievementUI::ShowAchievement);
}

void AchievementUI::OnEnd() {
    AchievementTracker::AchievementCompleted->Remove(this, &AchievementUI::ShowAchievement);
}

void AchievementUI::ShowAchievement(AchievementId id, float duration) {
    achievementsAlerts.push_back(id);
    // Only an empty queue starts the toasts; each toast starts the next.
    if (achievementsAlerts.size() == 1)
        Start(ActivateAchievement(id, duration));
}

Routine AchievementUI::ActivateAchievement(AchievementId id, float duration) {
    const Achievement* definition = achivementConfig.GetWithId(id);
    if (!definition)
        throw std::logic_error(fmt::format("the achievement {} has no definition", EnumName(id)));
    achievementView.achievementReqText->text =
        Services::GetTranslationByID(Services::LocalizationTab::Achievements, "Txt_" + EnumName(id));
    Log::Message("NAME OF ACHIEVEMENT = " + definition->achievementName);

    const std::string& skinPath = definition->RewardSkin(Engine::Get<Device>().RunsOn());
    // "models/sharks/Tiger" gives "Tiger", hence sharkPos; without a slash, npos + 1 is 0 and the
    // whole path is the name.
    const std::string_view modelName = std::string_view(skinPath).substr(skinPath.rfind('/') + 1);
    PlaceAnchor(modelName.find("Boat") != std::string_view::npos ? boatPos : sharkPos);
    Handle<SceneObject> model;
    // Without a maker, or if it gives null, the toast goes on without a model.
    if (makeRewardModel)
        if (SceneObject* made = makeRewardModel(*achievementView.achievementModel, skinPath)) {
            made->SetLocalPlacement({});
            ExperienceMilestones::PlaceRewardModel(*made, *definition);
            model = *made;
        }

    const Handle<SceneObject> banner = animationHolders.at(UiEvents::Achievement);
    banner->SetActive(true);
    co_await Seconds(duration);
    // The banner may have been destroyed during the wait.
    if (banner)
        banner->SetActive(false);
    if (const auto shown = std::ranges::find(achievementsAlerts, id); shown != achievementsAlerts.end())
        achievementsAlerts.erase(shown);
    // Each toast removes its own model, as the next one is made under the same holder.
    Destroy(model);
    if (!achievementsAlerts.empty())
        Start(ActivateAchievement(achievementsAlerts.front(), duration));
}

void AchievementUI::PlaceAnchor(Vec3 position) {
    SceneObject& anchor = *achievementView.achievementModel;
    // With a rectangle, x and y count from its anchors and z is dropped.
    if (auto* rect = anchor.Find<WidgetRect>())
        rect->SetAnchoredPosition({position.x, position.y});
    else
        anchor.SetLocalPosition(position);
}
