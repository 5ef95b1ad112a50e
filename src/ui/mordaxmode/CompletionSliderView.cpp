/*
 * Writes the current and best completion as percentage texts.
 */
#include "ui/mordaxmode/CompletionSliderView.h"

#include "platform/widgets/TextWidget.h"
#include "ui/common/ScriptLocalization.h"

#include <fmt/format.h>

void CompletionSliderView::SetCurrentPercent(float val) {
    // Takes percent, not a fraction, and does not round: 12.5 reads "12.5%".
    currentPercentText->text = fmt::format("{}%", val);
}

void CompletionSliderView::SetBestPercent(float val) {
    bestPercentText->text = fmt::format("{} {}%", ScriptLocalization::MordaxModeHUD::Txt_BestCompletion(), val);
}
