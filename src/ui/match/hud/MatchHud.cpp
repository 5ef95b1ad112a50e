/*
 * Shows the match's banners, pop-ups, finish rows and buttons when asked to. OnWake turns the
 * listed banner objects into a map keyed by event, and the banner and pop-up methods look their
 * object up there, so it has to run first. Timed work runs in routines that show something, wait,
 * and then hide or destroy it. Banner routines test their object again after a wait, since it may
 * be gone by then. Banners switch the one registered object, whereas pop-ups work on copies.
 */
#include "ui/match/hud/MatchHud.h"

#include "flow/config/GameConfig.h"
#include "meta/progress/Progress.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/match/hud/FinishLeaderboardEntry.h"

#include <fmt/format.h>

#include <cctype>

namespace {

std::string UpperCase(std::string text) {
    // A plain char can be negative for bytes outside ASCII, which std::toupper does not accept;
    // the cast to unsigned char keeps the value in range.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The text on the first child of a banner or pop-up, where there is one.
TextWidget* FirstChildText(SceneObject& object) {
    return object.ChildCount() > 0 ? object.Child(0).Find<TextWidget>() : nullptr;
}

} // namespace

void MatchHud::OnWake() {
    xpValues = {};
    // Emptied first, so that waking again does not trip the duplicate check below.
    animationHolders.clear();
    // emplace leaves an existing key alone and reports it, so a repeated event throws here instead
    // of quietly losing one of its banners.
    for (const AnimationHolder& holder : animHolders)
        if (!animationHolders.emplace(holder.events, holder.animation).second)
            throw std::logic_error(fmt::format("the banner {} is listed twice", EnumName(holder.events)));
    rewardedAdReferences.showAdButton->clicked.Add(this, &MatchHud::ShowRewardedAd);
    // Without a config the label reads x1; a multiplier of 2.5 reads x2.5.
    const float multiplier = config ? config->gameData.Progression.rewardedScoreMult : 1;
    rewardedAdReferences.scoreMultText->text = fmt::format("x{}", multiplier);
}

void MatchHud::OnEnd() {
    // The ad handlers are bound to this object while an ad is out, so they come off before it
    // goes.
    RemoveAdHandlers();
}

void MatchHud::ShowMatchHUD() {
    Object().SetActive(true);
}

void MatchHud::HideMatchHUD() {
    Object().SetActive(false);
}

void MatchHud::StartAnimation(UiEvents events, float duration) {
    Start(ActivateAnimation(events, duration));
}

Routine MatchHud::ActivateAnimation(UiEvents events, float duration) {
    // An event that was never registered makes at() throw std::out_of_range.
    const Handle<SceneObject> banner = animationHolders.at(events);
    banner->SetActive(true);
    if (duration <= 0)
        co_return;
    co_await Seconds(duration);
    // Something else may have switched the banner off during the wait, and then there is no way
    // out left to play.
    if (!banner || !banner->IsActiveSelf())
        co_return;
    // A banner that has a way out plays it before it goes, rather than vanishing.
    if (auto* animator = banner->Find<Animator>(); animator && animator->TakesTrigger(bannerAwayTrigger)) {
        animator->SetTrigger(bannerAwayTrigger);
        // This wait comes on top of the duration: a banner shown for 10 seconds is switched off
        // after about 10.2.
        co_await Seconds(bannerAwaySeconds);
    }
    if (banner)
        banner->SetActive(false);
}

void MatchHud::StartGameBanner(GameMode selectedMode) {
    const bool isMordax = selectedMode == GameMode::SharkOnly;
    const UiEvents banner = isMordax ? UiEvents::GameStartMordax : UiEvents::GameStart;
    StartAnimation(banner, startBannerSeconds);
    if (auto* animator = animationHolders.at(banner)->Find<Animator>())
        animator->SetTrigger(isMordax ? "StartToastMordax" : "StartToast");
}

void MatchHud::StartScoreUp(float duration, int score) {
    Start(PopUp(UiEvents::scoreUp, duration, fmt::format("+{}", score)));
}

void MatchHud::StarKillShot(float duration, int score) {
    // The number and the translated text are joined with no space between them.
    Start(PopUp(UiEvents::KillShot, duration, fmt::format("+{}{}", score, ScriptLocalization::Match::Txt_KillShot())));
}

// The registered object is only a template: each pop-up is a copy of its own, gone after its own time.
Routine MatchHud::PopUp(UiEvents events, float duration, std::string text) {
    Handle<SceneObject> copy;
    if (SceneObject* original = animationHolders.at(events).Get()) {
        copy = Template::Of(*original).Instantiate(toastCanvas);
        copy->SetActive(true);
        if (TextWidget* label = FirstChildText(*copy))
            label->text = std::move(text);
    }
    co_await Seconds(duration);
    Destroy(copy);
}

void MatchHud::BecomeMordax(const std::string& playerName, Color playerColor) {
    Start(ActivateBecomeMordax(playerName, playerColor));
}

// The name is taken by value, because a coroutine keeps a reference parameter only as a reference,
// and the caller's string could be gone when it resumes.
Routine MatchHud::ActivateBecomeMordax(std::string playerName, Color playerColor) {
    const Handle<SceneObject> banner = animationHolders.at(UiEvents::NewMordax);
    // There is one banner for this, so a second call within 1.5 seconds replaces the first name.
    if (TextWidget* label = FirstChildText(*banner)) {
        label->text = UpperCase(playerName) + " " + ScriptLocalization::Match::Txt_HasBecomeMordax();
        label->color = playerColor;
    }
    banner->SetActive(true);
    co_await Seconds(becomeMordaxSeconds);
    if (banner)
        banner->SetActive(false);
}

void MatchHud::AddPlayer(const std::string& name, int score, int exp, Color color, bool myPlayer) {
    // Without a separate object for the rows they go straight under the finish banner, which must
    // then be registered.
    SceneObject& parent = finishRows ? *finishRows : *animationHolders.at(UiEvents::FinishLeaderBoard);
    SceneObject& row = finishEntry.Instantiate(parent);
    const auto& entry = row.Get<FinishLeaderboardEntry>();
    entry.playerName->text = name;
    entry.playerName->color = color;
    entry.playerScore->text = std::to_string(score);
    entry.playerScore->color = color;
    entry.expReward->text = std::to_string(exp);
    entry.playerIndicator->SetActive(myPlayer);
    // The purchase is looked up only for the own row; on the others the image is hidden.
    if (entry.doublePointsImage)
        entry.doublePointsImage->Object().SetActive(myPlayer && Progress::PurchasedNoAds());
}

void MatchHud::ShowContinueButton(Action onContinue) {
    // Added before the delay starts, so the handler is in place by the time the button's banner
    // appears.
    continueButton->clicked.Add(std::move(onContinue));
    Start(ContinueButtonDelay());
}

Routine MatchHud::ContinueButtonDelay() {
    // Without a config there is no delay.
    co_await Seconds(config ? config->gameData.Match.continueDelay : 0);
    // A duration of 0 leaves the banner up, with no timer to hide it.
    StartAnimation(UiEvents::Continue, 0);
}

void MatchHud::ShowPromoStartButtons(Action onUsePromo, Action onIgnorePromo) {
    singlePlayerStartBoostButton->Object().SetActive(true);
    singlePlayerNoStartBoostButton->Object().SetActive(true);
    singlePlayerNoStartBoostButton->clicked.Add(std::move(onIgnorePromo));
    singlePlayerStartBoostButton->clicked.Add(std::move(onUsePromo));
}

// The buttons stay on screen but take no more clicks; removing them is a separate step.
void MatchHud::DisablePromoStartButtons() {
    singlePlayerStartBoostButton->interactable = false;
    singlePlayerNoStartBoostButton->interactable = false;
}

void MatchHud::HidePromoStartButtons() {
    // Both buttons must be set, as their handles are dereferenced here without a test.
    for (Button* button : {&*singlePlayerStartBoostButton, &*singlePlayerNoStartBoostButton}) {
        button->Object().SetActive(false);
        button->clicked.Clear(); // Only what play added: content's own stay.
    }
}
