/*
 * Shows a timed message, fills the meter's images and publishes threat increases on the run's bus.
 * Publishing leaves the images as they are; they change through SetFillValueToLevel.
 */
#include "ui/mordaxmode/ThreatLevelView.h"

#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"

void ThreatLevelView::ShowMessage(std::optional<std::string> message, float hideDelay) {
    // An earlier wait would otherwise cut the new message short: with delays of 3 seconds, a
    // message shown at second 2 would vanish at 3 instead of 5.
    messageRoutine.Stop();
    messageText->text = message ? std::move(*message) : std::string(defaultMessage);
    messageText->Object().SetActive(true);
    messageRoutine = StartAfter(hideDelay, {this, [this] { HideMessage(); }});
}

void ThreatLevelView::HideMessage() {
    messageText->Object().SetActive(false);
}

void ThreatLevelView::SetFillValueToLevel(int32_t level, float value) {
    if (level < 0 || static_cast<size_t>(level) >= fillLevels.size())
        throw std::out_of_range("the threat meter has no image for level " + std::to_string(level));
    fillLevels[static_cast<size_t>(level)]->fillAmount = value;
}

void ThreatLevelView::IncreaseThreat(int32_t amount) {
    GameEvents::Publish(MordaxModeEvents::ThreatUpdate{amount});
}
