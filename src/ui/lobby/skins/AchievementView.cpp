/*
 * Shows how the skin in view is earned, and runs the rewarded video behind the watch button. A
 * setter that changes the skin looks up its achievement and ends in ShowProgress, which fills the
 * widgets from the definition and the saved amount. A press sets buttonClicked and asks the ad
 * service for a video, whose events come back to the close or failure handler. Those events are
 * heard only while the panel is enabled, whereas the press and the watched-ad count are bound once
 * in OnStart.
 */
#include "ui/lobby/skins/AchievementView.h"

#include "core/io/Log.h"
#include "flow/services/Service.h"
#include "flow/services/Services.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/audio/AudioManager.h"

namespace {

// The enumerator's name decides, and the search is case-sensitive: "Ad" counts, while the "ad" in
// a word like "Shadow" does not. Renaming an achievement can therefore change whether it offers
// the watch button.
bool CountsAds(AchievementId id) {
    return EnumName(id).find("Ad") != std::string::npos;
}

template <class Skin>
AchievementId Lookup(const std::map<Skin, AchievementId>& achievements, Skin skin) {
    // A skin missing from the map is treated just like one mapped to None.
    const auto found = achievements.find(skin);
    return found == achievements.end() ? AchievementId::None : found->second;
}

int ProgressOf(AchievementId id) {
    const Progress* progress = Service::GetProgress();
    if (!progress)
        return 0;
    // An achievement with no entry yet reads as 0, so the panel can show it before any progress is
    // saved.
    const auto entry = progress->achievements.find(id);
    return entry == progress->achievements.end() ? 0 : entry->second.amount;
}

} // namespace

void AchievementView::SetCurrentShark(SharkSkinType skin) {
    if (skin == currentShark)
        return;
    currentShark = skin;
    OnSharkSkinChanged();
}

void AchievementView::SetCurrentBoat(BoatSkinType skin) {
    if (skin == currentBoat)
        return;
    currentBoat = skin;
    OnBoatSkinChanged();
}

void AchievementView::OnStart() {
    if (watchAdButton)
        watchAdButton->clicked.Add(this, &AchievementView::OnWatchAdPressed);
    if (Progress* progress = Service::GetProgress())
        progress->AdsWatched.Subscribe(this, &AchievementView::OnAdCountChanged);
}

void AchievementView::OnEnable() {
    // The flag never outlives a closing of the panel, so a video begun before that is not counted
    // after it.
    buttonClicked = false;
    SubscribeToAds();
}

void AchievementView::OnDisable() {
    buttonClicked = false;
    UnsubscribeFromAds();
}

void AchievementView::OnEnd() {
    UnsubscribeFromAds();
}

void AchievementView::SubscribeToAds() {
    if (Ads* ads = Service::GetAds()) {
        // Removing first leaves one registration of each handler, even if this runs twice without
        // a disable between.
        UnsubscribeFromAds();
        ads->RewardedVideoAdClosed.Add(this, &AchievementView::OnAdWatchedSuccessfully);
        ads->RewardedVideoAdShowFailed.Add(this, &AchievementView::OnAdFailed);
        ads->AdNotAvailable.Add(this, &AchievementView::OnAdFailed);
    }
}

void AchievementView::UnsubscribeFromAds() {
    if (Ads* ads = Service::GetAds()) {
        ads->RewardedVideoAdClosed.Remove(this, &AchievementView::OnAdWatchedSuccessfully);
        ads->RewardedVideoAdShowFailed.Remove(this, &AchievementView::OnAdFailed);
        ads->AdNotAvailable.Remove(this, &AchievementView::OnAdFailed);
    }
}

void AchievementView::Init() {
    // A video's end is not heard while the panel is disabled, so a button switched off by a press
    // is given back here. The skins are written directly, without the setters, so nothing is
    // redrawn yet.
    if (watchAdButton)
        watchAdButton->interactable = true;
    currentShark = SharkSkinType::Mordax;
    currentBoat = BoatSkinType::RedFishingBoat;
}

AchievementId AchievementView::SharkAchievement() const {
    return Lookup(sharkAchievements, currentShark);
}

AchievementId AchievementView::BoatAchievement() const {
    return Lookup(boatAchievements, currentBoat);
}

const Achievement* AchievementView::Definition(AchievementId id) {
    // The progress store's definitions serve only when there is no tracker at all. An id that the
    // tracker's config lacks is not looked up there.
    if (const AchievementTracker* tracker = Service::GetAchievementTracker())
        return tracker->achieveConfig.GetWithId(id);
    const Progress* progress = Service::GetProgress();
    return progress ? progress->achievementsConfig.GetWithId(id) : nullptr;
}

void AchievementView::OnSharkSkinChanged() {
    Log::Message("CURRENT SHARK = " + EnumName(currentShark));
    ShowProgress(SharkAchievement(), true, false);
}

void AchievementView::OnBoatSkinChanged() {
    Log::Message("CURRENT BOAT = " + EnumName(currentBoat));
    ShowProgress(BoatAchievement(), true, true);
}

void AchievementView::UpdateSharkAdProgress() {
    Log::Message("UPDATE SHARK ADS");
    // The skin is the same and only the amount has moved, so the text is left alone.
    ShowProgress(SharkAchievement(), false, false);
}

void AchievementView::UpdateBoatAdProgress() {
    Log::Message("UPDATE BOAT ADS");
    Log::Message("CURRENT BOAT = " + EnumName(currentBoat));
    ShowProgress(BoatAchievement(), false, true);
}

void AchievementView::ShowProgress(AchievementId id, bool withText, bool isBoat) {
    const Achievement* definition = id == AchievementId::None ? nullptr : Definition(id);
    // The button is hidden by itself as well as the panel. This method never switches the panel on
    // again; SkinView does that when it refreshes the unlock status.
    if (!definition) {
        Object().SetActive(false);
        if (watchAdButton)
            watchAdButton->Object().SetActive(false);
        return;
    }
    const int amount = ProgressOf(definition->id);

    if (withText && description) {
        std::string text =
            Services::GetTranslationByID(Services::LocalizationTab::Achievements, "Txt_" + EnumName(definition->id));
        // Only a boat falls back to the definition's own description; a shark without a
        // translation shows an empty text.
        if (isBoat && text.empty())
            text = definition->description;
        description->text = text;
    }
    if (slider)
        slider->SetValue(definition->GetProgressPercentage(amount));
    if (count)
        count->text = std::to_string(amount) + "/" + std::to_string(definition->amount);
    // With a goal of 5, an ad achievement at 3 offers the button and one at 5 does not. The
    // panel's own active flag counts too, so it must be set before this for the button to appear
    // here.
    if (watchAdButton)
        watchAdButton->Object().SetActive(CountsAds(definition->id) && amount != definition->amount &&
                                          Object().IsActiveSelf());
}

void AchievementView::OnAdCountChanged(int) {
    if (!watchAdButton)
        return;
    // The new count is not used: the name only picks which achievement to redraw, and its amount
    // is read again from the progress store. "Boat" is tested first, and a name with neither word
    // updates nothing.
    const std::string& name = watchAdButton->Object().name;
    Log::Message("AD COUNT CHANGED = " + name);
    if (name.find("Boat") != std::string::npos)
        UpdateBoatAdProgress();
    else if (name.find("Shark") != std::string::npos)
        UpdateSharkAdProgress();
}

void AchievementView::CanWatchSharkAd(bool canWatch) {
    CanWatchAd(SharkAchievement(), canWatch);
}

void AchievementView::CanWatchBoatAd(bool canWatch) {
    CanWatchAd(BoatAchievement(), canWatch);
}

void AchievementView::CanWatchAd(AchievementId id, bool canWatch) {
    // For an achievement that counts no ads the button stays as ShowProgress left it. For one that
    // does, this sets it from canWatch alone, whatever the amount.
    if (watchAdButton && id != AchievementId::None && CountsAds(id))
        watchAdButton->Object().SetActive(canWatch);
}

void AchievementView::OnWatchAdPressed() {
    watchAdButton->interactable = false;
    // Set before the video is requested, because OnAdFailed ignores a failure while the flag is
    // off, and the button and sound would then stay off.
    buttonClicked = true;
    if (AudioManager* audio = Service::GetAudioManager())
        audio->MuteEverything();
    if (Ads* ads = Service::GetAds())
        ads->ShowRewardedVideoAd();
    else
        OnAdFailed();
}

void AchievementView::OnAdWatchedSuccessfully() {
    Log::Message("WATCH AD BUTTON PRESSED!!!!!!");
    // Each enabled panel hears the close of a video, whichever panel started it. Button and sound
    // are restored in all of them, but only the one with buttonClicked set goes on to count it, so
    // one video is not counted twice.
    if (watchAdButton)
        watchAdButton->interactable = true;
    if (AudioManager* audio = Service::GetAudioManager())
        audio->SetSavedVolume();
    if (!buttonClicked)
        return;
    buttonClicked = false;
    if (AchievementTracker* tracker = Service::GetAchievementTracker())
        tracker->UpdateAdAchievements();
}

void AchievementView::OnAdFailed() {
    // Unlike the close handler, this leaves a panel that did not start the video untouched.
    if (!buttonClicked)
        return;
    buttonClicked = false;
    if (watchAdButton)
        watchAdButton->interactable = true;
    if (AudioManager* audio = Service::GetAudioManager())
        audio->SetSavedVolume();
}
