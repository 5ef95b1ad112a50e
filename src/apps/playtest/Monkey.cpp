/*
 * Picks one random move at a time and leaves it to the caller to carry it out. Next draws the sort
 * of move, then a widget from Candidates, then a point on it that a press can reach. Candidates
 * asks for the usable widgets afresh each time and drops those that IsLeftAlone names.
 */
#include "apps/playtest/Monkey.h"

#include "flow/services/Services.h"
#include "meta/services/OpenURL.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetQueries.h"
#include "ui/common/DialogPanel.h"

namespace {

constexpr float shortestPause = 0.15f, longestPause = 1.2f;
constexpr float longestDrag = 500;           // Pixels each way.
constexpr int dragShare = 25, backShare = 4; // Of a hundred moves; the rest are taps.

// The yes of the dialog that asks whether to leave the game.
bool ConfirmsQuitting(const SceneObject& widget) {
    const auto* dialog = widget.FindInParents<DialogPanel>();
    if (!dialog || !dialog->confirmButton || !dialog->messagePanelText)
        return false;
    const SceneObject& confirm = dialog->confirmButton->Object();
    if (&widget != &confirm && !widget.IsWithin(confirm))
        return false;
    // The message decides, compared in its translated form, so the confirm button of a dialog that
    // asks anything else stays open to the monkey.
    return dialog->messagePanelText->text ==
           Services::GetTranslationByID(Services::LocalizationTab::Dialog, "Txt_WantToQuit");
}

} // namespace

double Monkey::Pause() {
    return random.Float(shortestPause, longestPause);
}

std::optional<Monkey::Move> Monkey::Next() {
    const int roll = random.Int(0, 100);
    // A roll of 0 to 3 is Back, 4 to 28 a drag, and anything higher a tap. Back is settled before
    // the widgets are looked at, so it can come up even when nothing is usable.
    if (roll < backShare)
        return Move{.kind = Move::Kind::Back, .widget = "Back"};
    const std::vector<SceneObject*> candidates = Candidates();
    if (candidates.empty())
        return std::nullopt;
    SceneObject& widget = *random.Pick(candidates);
    const std::optional<Vec2> point = WidgetQueries::ReachablePoint(widget);
    if (!point)
        return std::nullopt;
    Move move{.at = *point, .widget = widget.Path()};
    if (roll < backShare + dragShare) {
        move.kind = Move::Kind::Drag;
        move.by = {random.Float(-longestDrag, longestDrag), random.Float(-longestDrag, longestDrag)};
    }
    return move;
}

std::vector<SceneObject*> Monkey::Candidates() {
    std::vector<SceneObject*> usable = WidgetQueries::Usable();
    std::erase_if(usable, [](const SceneObject* widget) { return IsLeftAlone(*widget); });
    return usable;
}

bool Monkey::IsLeftAlone(const SceneObject& widget) {
    return widget.FindInParents<OpenURL>() != nullptr || ConfirmsQuitting(widget);
}
