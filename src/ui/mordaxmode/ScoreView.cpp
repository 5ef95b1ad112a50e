/*
 * Keeps no score of its own: the text on screen is the running total that AddToScore reads back
 * and rewrites.
 */
#include "ui/mordaxmode/ScoreView.h"

#include "platform/base/Strings.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/ViewTransitionEvents.h"

#include <fmt/format.h>

void ScoreView::SetScore(int value) {
    scoreText->text = GroupThousands(value);
}

// Adding 50 to "1,200" gives "1250", without the separator that SetScore writes. Text that is not
// a number counts as 0.
void ScoreView::AddToScore(int value) {
    // A score that SetScore grouped still reads as its number.
    const int shown = ParseInt(ReplaceAll(scoreText->text, ",", "")).value_or(0);
    scoreText->text = std::to_string(static_cast<int>(static_cast<long long>(shown) + value));
}

void ScoreView::SetHighScore(int value) {
    highScoreText->text =
        fmt::format("{} {}", ScriptLocalization::MordaxModeHUD::Txt_BestScore(), GroupThousands(value));
}

void ScoreView::Show() {
    transitionEvents->PlayIntro();
}

void ScoreView::Hide() {
    transitionEvents->PlayOutro();
}
