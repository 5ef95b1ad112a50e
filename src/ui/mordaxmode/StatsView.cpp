/*
 * Fills the stage card and passes its button presses on to two stored callbacks. Init supplies the
 * texts and callbacks, Show attaches the press handlers and Hide detaches them, so calls to Show
 * and Hide belong in pairs.
 */
#include "ui/mordaxmode/StatsView.h"

#include "platform/base/Strings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"

#include <fmt/format.h>

void StatsView::Init(std::string title, int highScore, float bestCompletionPercent, Action boostCallback,
                     Action continueCallback, Sprite stageImage, std::string subTitle) {
    background->sprite = std::move(stageImage);
    titleText->text = std::move(title);
    subTitleText->text = std::move(subTitle);
    highScoreText->text = GroupThousands(highScore);
    // The percentage runs from 0 to 100: 62.5 reads "62.5%" here and sets the slider to 0.625.
    bestCompletionPercentText->text = fmt::format("{:.7g}%", bestCompletionPercent);
    bestCompletionPercentSlider->SetValue(bestCompletionPercent / 100);
    this->boostCallback = std::move(boostCallback);
    this->continueCallback = std::move(continueCallback);
}

void StatsView::Show() {
    transitionEvents->PlayIntro();
    playButton->clicked.Add(this, &StatsView::OnContinuePressed);
    watchAdButton->clicked.Add(this, &StatsView::OnWatchAdPressed);
}

void StatsView::Hide() {
    // Clear drops every handler on the button, not just the one that Show added.
    playButton->clicked.Clear();
    watchAdButton->clicked.Clear();
    transitionEvents->PlayOutro();
}

void StatsView::OnContinuePressed() {
    if (continueCallback)
        continueCallback();
    Hide();
}

void StatsView::OnWatchAdPressed() {
    if (boostCallback)
        boostCallback();
}
