// The experience panel at the end of a match: the bar toward the next reward, and the ad that multiplies the
// experience just earned.
#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "flow/services/Services.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/RewardedAdManager.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/ExperienceMilestones.h"
#include "ui/match/hud/MatchHud.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

float AdReward() {
    const RewardedAdManager* manager = Service::GetRewardedAdManager();
    return manager ? manager->GetReward(RewardMode::MultiplyWinnings) : 0;
}

// The share of the band that `experience` has covered. Past the last reward the band has no end, and the bar stands
// full.
float BandShare(const SliderValues& band, int experience) {
    if (band.nextVal == 0 || band.Delta() == 0)
        return 1;
    return std::min(band.Prog(experience) / band.Delta(), 1.0f);
}

} // namespace

using namespace ExperienceMilestones;

void MatchHud::SetMuted(bool isMuted) {
    AudioManager* audio = Service::GetAudioManager();
    if (!audio)
        return;
    if (isMuted)
        audio->MuteEverything();
    else
        audio->UnmuteEverything();
}

void MatchHud::CalcXPValues(int currXP) {
    xpValues = Band(currXP);
}

void MatchHud::UpdateRewardedAdUI(bool updateRewardSlider, bool wentOver, int oldXP) {
    RewardedAdReferences& panel = rewardedAdReferences;
    if (!wentOver)
        oldXP = CurrentExperience();
    CalcXPValues(oldXP);

    const bool hasNext = xpValues.nextVal != 0;
    panel.prevXP->text = std::to_string(xpValues.prevVal);
    panel.nextXP->text = hasNext ? std::to_string(xpValues.nextVal)
                                 : Services::GetTranslationByID(Services::LocalizationTab::Match, "Txt_Max");
    if (!hasNext && panel.nextRewardText)
        panel.nextRewardText->SetActive(false);

    const float ratio = BandShare(xpValues, oldXP);
    panel.xpSlider->SetValue(ratio);
    if (updateRewardSlider)
        panel.rewardSlider->SetValue(ratio);
    else if (wentOver)
        panel.rewardSlider->SetValue(0);

    lerpRoutine.Stop();
    // Past the last reward there is no band to run through: the bar stays full.
    if (!hasNext)
        return;
    const Achievement* milestone = WithAmount(xpValues.nextVal);
    lerpRoutine =
        Start(LerpXPSlider(updateRewardSlider, updateRewardSlider && !wentOver ? lerpDelayAfterGame : lerpDelay));
    if (milestone && panel.rewardHolder && panel.rewardHolder->Object().ChildCount() == 0)
        PlaceRewardModel(*milestone);
}

void MatchHud::PlaceRewardModel(const Achievement& milestone) {
    if (!makeRewardModel)
        return;
    SceneObject* model = makeRewardModel(rewardedAdReferences.rewardHolder->Object(),
                                         milestone.RewardSkin(Engine::Get<Device>().RunsOn()));
    if (!model)
        return;
    ExperienceMilestones::PlaceRewardModel(*model, milestone);
}

Routine MatchHud::LerpXPSlider(bool updateRewardSlider, float delay) {
    co_await Seconds(delay);
    RewardedAdReferences& panel = rewardedAdReferences;
    const int experience = CurrentExperience();
    const float from = panel.xpSlider->Value();
    const float to = BandShare(xpValues, experience);
    const float toWithReward = BandShare(xpValues, experience + static_cast<int>(AdReward()));

    for (float elapsed = 0; elapsed < panel.sliderLerpDuration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float t = std::min(elapsed / panel.sliderLerpDuration, 1.0f);
        panel.xpSlider->SetValue(Lerp(from, to, t));
        if (updateRewardSlider)
            panel.rewardSlider->SetValue(Lerp(from, toWithReward, t));
        if (panel.xpSlider->Value() >= 1)
            break;
    }
    if (panel.sliderLerpDuration <= 0) {
        panel.xpSlider->SetValue(to);
        if (updateRewardSlider)
            panel.rewardSlider->SetValue(toWithReward);
    }
    if (panel.xpSlider->Value() < 1)
        co_return;
    // The band is complete: its reward's model goes, and the next band follows from where this one ended.
    SceneObject& holder = panel.rewardHolder->Object();
    if (holder.ChildCount() > 0)
        DestroyNow(Handle<SceneObject>(holder.Child(0)));
    co_await NextFrame();
    UpdateRewardedAdUI(updateRewardSlider, true, xpValues.nextVal);
}

void MatchHud::ShowRewardedAd() {
    if (Engine::Get<Device>().RunsOn() == Platform::Editor) {
        OnRewardedAdClosed();
        return;
    }
    Ads* ads = Service::GetAds();
    if (!ads)
        return;
    ads->RewardedVideoAdClosed.Add(this, &MatchHud::OnRewardedAdClosed);
    ads->RewardedVideoAdShowFailed.Add(this, &MatchHud::ReEnableContinue);
    continueButton->interactable = false;
    // Only the video is heard while it plays, as with every other offer; each way it ends brings the sound back.
    SetMuted(true);
    if (!ads->ShowRewardedVideoAd())
        ReEnableContinue();
}

void MatchHud::ReEnableContinue() {
    RemoveAdHandlers();
    SetMuted(false);
    continueButton->interactable = true;
}

void MatchHud::OnRewardedAdClosed() {
    const int last = Prefs::GetInt("LastSPGained");
    const float reward = AdReward();
    rewardedAdReferences.showAdButton->Object().SetActive(false);
    rewardedAdReferences.rewardAmount->Object().SetActive(true);
    rewardedAdReferences.rewardAmount->text = fmt::format("{}", reward + static_cast<float>(last));
    // Drawn from the experience before the reward, so that the bar then runs up to it.
    UpdateRewardedAdUI(false, false, 0);
    if (Progress* progress = Service::GetProgress())
        progress->UpdateExperienceWithScore(static_cast<int>(reward));
    RemoveAdHandlers();
    SetMuted(false);
    continueButton->interactable = true;
}

void MatchHud::RemoveAdHandlers() {
    if (Ads* ads = Service::GetAds()) {
        ads->RewardedVideoAdClosed.Remove(this, &MatchHud::OnRewardedAdClosed);
        ads->RewardedVideoAdShowFailed.Remove(this, &MatchHud::ReEnableContinue);
    }
}
