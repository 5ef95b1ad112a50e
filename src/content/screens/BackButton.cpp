/*
 * Lets each BackButton work out in its own frame call which usable one lies on top; only the one
 * that finds itself there clicks its button.
 */
#include "content/screens/BackButton.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/WidgetQueries.h"
#include "ui/common/BackPress.h"

void BackButton::OnFrame() {
    const Input& input = Engine::Get<Input>();
    // While a text field is being edited, Back only ends the edit.
    if (!input.BackWentDown() || input.IsTypingThisStep())
        return;
    if (BackPress::IsAnswered())
        return;
    const std::vector<SceneObject*> visible = WidgetQueries::Visible();
    // Walks from the end of the list, where the topmost objects are; the first usable BackButton
    // met settles the matter, and the others return without a click.
    for (auto seen = visible.rbegin(); seen != visible.rend(); ++seen) {
        const auto* answer = (*seen)->Find<BackButton>();
        Button* button = (*seen)->Find<Button>();
        if (!answer || !answer->IsRunning() || !button || !button->IsUsable() || !WidgetQueries::ReachablePoint(**seen))
            continue;
        if (answer == this) {
            // Marked before the click, so that a window opened or uncovered by the click cannot
            // answer the same press.
            BackPress::MarkAnswered();
            button->clicked.Invoke();
        }
        return;
    }
}
