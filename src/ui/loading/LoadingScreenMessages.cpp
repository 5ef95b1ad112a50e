/*
 * Chooses a tip number each time the component is enabled and shows its translation. The time
 * since launch is tested first, then the saved mark of a first message, and only then is a tip
 * drawn at random.
 */
#include "ui/loading/LoadingScreenMessages.h"

#include "core/settings/Prefs.h"
#include "flow/services/Services.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"
#include "platform/widgets/TextWidget.h"
#include "ui/loading/LoadingMessages.h"

#include <fmt/format.h>

namespace {

// Set once the first tip has been shown to this player.
constexpr std::string_view firstMessageKey = "FirstMessage";

} // namespace

void LoadingScreenMessages::OnEnable() {
    if (!messageText)
        return;
    // A missing config counts as no tips, which leaves the text as it was.
    const int tips = messagesConfig ? static_cast<int>(messagesConfig->Messages().size()) : 0;
    // This branch does not set the saved mark, so a new player still gets tip 1 on the first
    // screen after the launch period.
    if (Time::Now() < launchSeconds) {
        if (tips > 0)
            ShowTip(launchTip);
    } else if (!Prefs::HasKey(firstMessageKey)) {
        if (tips > 0)
            ShowTip(1);
        Prefs::SetInt(firstMessageKey, 1);
    } else if (tips > 0) {
        // The draw starts from 0 but the tips are numbered from 1.
        ShowTip(GameRandom().Int(0, tips) + 1);
    }
}

void LoadingScreenMessages::ShowTip(int number) const {
    messageText->text =
        Services::GetTranslationByID(Services::LocalizationTab::Loading, fmt::format("Txt_Message{}", number));
}
