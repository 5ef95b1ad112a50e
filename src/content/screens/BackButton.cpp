#include "content/screens/BackButton.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/WidgetQueries.h"

namespace {

// The step whose Back press a button has already answered.
struct BackAnswered {
    int64_t step = -1;
};

} // namespace

void BackButton::OnFrame() {
    const Input& input = Engine::Get<Input>();
    // While a text field is being edited, Back only ends the edit.
    if (!input.BackWentDown() || input.IsTypingThisStep())
        return;
    BackAnswered& answered = Engine::Get<BackAnswered>();
    if (answered.step == Time::StepCount())
        return;
    const std::vector<SceneObject*> visible = WidgetQueries::Visible();
    for (auto seen = visible.rbegin(); seen != visible.rend(); ++seen) {
        const auto* answer = (*seen)->Find<BackButton>();
        Button* button = (*seen)->Find<Button>();
        if (!answer || !answer->IsRunning() || !button || !button->IsUsable() || !WidgetQueries::ReachablePoint(**seen))
            continue;
        if (answer == this) {
            answered.step = Time::StepCount();
            button->clicked.Invoke();
        }
        return;
    }
}
