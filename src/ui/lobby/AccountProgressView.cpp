/*
 * Shows the player's experience as a bar between two milestones and animates it toward the present
 * total. UpdateRewardedAdUI picks the band, fills in the texts and starts LerpXPSlider. When the
 * bar fills, that routine removes the reward model and calls UpdateRewardedAdUI again for the next
 * band, so the two take turns until the total lies inside a band or no milestone is left. Both
 * work from xpValues, which CalcXPValues must set before Share is used.
 */
#include "ui/lobby/AccountProgressView.h"

#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "flow/services/Services.h"
#include "meta/achievements/AchievementsConfig.h"
#include "meta/progress/Progress.h"
#include "meta/services/RewardedAdManager.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ExperienceMilestones.h"

#include <fmt/format.h>

#include <algorithm>

using namespace ExperienceMilestones;

namespace {

// Gives 0 when there is no ad manager, so callers can add the result without a check.
float AdReward(RewardMode mode) {
    const RewardedAdManager* manager = Service::GetRewardedAdManager();
    return manager ? manager->GetReward(mode) : 0;
}

} // namespace

void AccountProgressView::CalcXPValues(int currXP) {
    xpValues = Band(currXP);
}

// Gives the filled part of the present band, from 0 to 1. Experience beyond the band is held at 1,
// which LerpXPSlider takes as the sign to move on. With no next milestone, or a band of no width,
// it gives 0 and avoids dividing by zero.
float AccountProgressView::Share(int experience) const {
    if (xpValues.nextVal == 0 || xpValues.Delta() <= 0)
        return 0;
    return std::clamp(xpValues.Prog(experience) / xpValues.Delta(), 0.0f, 1.0f);
}

void AccountProgressView::UpdateRewardedAdUI(int cXP, bool updateRewardSlider, bool wentOver, int oldXP) {
    LogInfo("Refreshing the account progress panel");
    // After a crossing the band is taken from the milestone just passed, not from the total, so a
    // large gain climbs band by band instead of jumping to the last one.
    const int base = wentOver ? oldXP : cXP;
    CalcXPValues(base);
    const bool hasNext = xpValues.nextVal != 0;
    previousXP->text = std::to_string(xpValues.prevVal);
    nextXP->text = hasNext ? std::to_string(xpValues.nextVal)
                           : Services::GetTranslationByID(Services::LocalizationTab::Match, "Txt_Max");
    if (!hasNext && nextRewardText)
        nextRewardText->SetActive(false);

    const float share = Share(base);
    xpSlider->SetValue(share);
    if (updateRewardSlider)
        rewardSlider->SetValue(share);
    else if (wentOver)
        rewardSlider->SetValue(0);

    // The earlier slide has to stop first, or two routines would write to the same sliders.
    lerpRoutine.Stop();
    lerpRoutine =
        Start(LerpXPSlider(updateRewardSlider, updateRewardSlider && !wentOver ? lerpDelayAfterRun : lerpDelay));

    // The model is made only while the holder is empty, so repeated refreshes within a band do not
    // pile up copies.
    const Achievement* milestone = hasNext ? WithAmount(xpValues.nextVal) : nullptr;
    if (milestone && makeRewardModel && rewardHolder && rewardHolder->ChildCount() == 0)
        if (SceneObject* model = makeRewardModel(*rewardHolder, milestone->RewardSkin(Engine::Get<Device>().RunsOn())))
            PlaceRewardModel(*model, *milestone);
}

Routine AccountProgressView::LerpXPSlider(bool updateRewardSlider, float lerpDelay) {
    co_await Seconds(lerpDelay);
    // The total is read after the delay, so experience gained during the wait is part of the
    // slide.
    const int current = CurrentExperience();
    const float start = xpSlider->Value();
    const float target = Share(current);
    const float targetWithReward = Share(current + static_cast<int>(AdReward(RewardMode::MultiplyWinnings)));
    for (float elapsed = 0; elapsed < sliderLerpDuration;) {
        elapsed += Time::Delta();
        // Capping at 1 makes the last step land on the target even when a frame runs past the
        // duration: 2.1 seconds of 2 counts as 1.
        const float t = std::min(elapsed / sliderLerpDuration, 1.0f);
        xpSlider->SetValue(Lerp(start, target, t));
        if (updateRewardSlider)
            rewardSlider->SetValue(Lerp(start, targetWithReward, t));
        // A full bar ends the slide early, since the rest of the gain belongs to the next band.
        if (xpSlider->Value() >= 1)
            break;
        co_await NextFrame();
    }
    // With no duration the loop above never runs, so the sliders are put straight at their
    // targets.
    if (sliderLerpDuration <= 0) {
        xpSlider->SetValue(target);
        if (updateRewardSlider)
            rewardSlider->SetValue(targetWithReward);
    }
    // Past the last reward there is no band to fill, and so nothing to move on to: the slide ends there.
    if (xpSlider->Value() < 1 || xpValues.nextVal == 0)
        co_return;
    // Kept in a local because xpValues is worked out again for the next band; it becomes the oldXP
    // that the next band starts from.
    const int crossed = xpValues.nextVal;
    // The old model has to go before the next refresh, which makes a new one only in an empty
    // holder.
    if (rewardHolder && rewardHolder->ChildCount() > 0)
        DestroyNow(Handle<SceneObject>(rewardHolder->Child(0)));
    co_await NextFrame();
    // This call comes last because it stops lerpRoutine, the slide running here, and starts the
    // next one.
    UpdateRewardedAdUI(CurrentExperience(), updateRewardSlider, true, crossed);
}

void AccountProgressView::OnRewardedAdWatchedSuccessfully() {
    const float reward = AdReward(RewardMode::MultiplyWinnings);
    const RewardedAdManager* manager = Service::GetRewardedAdManager();
    const float coins = manager ? manager->GetMultipliedCoinReward() : 0;
    // The text adds the reward to the saved gain: 50 saved and a reward of 100 show 150.
    rewardAmount->text = fmt::format("{}", reward + static_cast<float>(Prefs::GetInt("LastSPGained")));
    coinReward->text = fmt::format("{}", coins + static_cast<float>(Prefs::GetInt("LastCoinsGained")));
    // The panel is refreshed before the reward is credited, so the bar starts from the old total.
    // LerpXPSlider reads the total again after its delay and slides on from there.
    UpdateRewardedAdUI(CurrentExperience(), false, false, 0);
    if (Progress* progress = Service::GetProgress()) {
        // The casts drop any fraction, so a reward of 12.5 credits 12.
        progress->UpdateExperienceWithScore(static_cast<int>(reward));
        progress->UpdateCoins(static_cast<int>(coins));
    }
}
