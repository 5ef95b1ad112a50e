/*
 * Fills the splash and plays it in and out. SetUp only fills, so it needs a later Show(), while
 * the two-argument Show does both; the continue button leads to Hide.
 */
#include "ui/lobby/daily/DailyRewardSplashView.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/daily/RewardPicture.h"

#include <fmt/format.h>

void DailyRewardSplashView::Show(const std::string& title, const std::string& sprite) {
    Fill(title, sprite);
    Show();
}

void DailyRewardSplashView::SetUp(const std::string& title, int amount, const std::string& sprite) {
    Fill(fmt::format("{} {}", title, amount), sprite);
}

void DailyRewardSplashView::Show() {
    transitionEvents->PlayIntro();
}

void DailyRewardSplashView::Fill(std::string title, const std::string& sprite) {
    splashTitle->text = std::move(title);
    ShowRewardPicture(*rewardImage, sprite);
    // Fill may run again before the splash was closed, so the old handler goes first and a press
    // runs Hide once.
    continueButton->clicked.Clear();
    continueButton->clicked.Add(this, &DailyRewardSplashView::Hide);
}

void DailyRewardSplashView::Hide() {
    continueButton->clicked.Clear();
    transitionEvents->PlayOutro();
}
