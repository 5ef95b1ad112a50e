#include "ui/lobby/onboarding/OnboardingManager.h"

#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "meta/services/Analytics.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/WidgetRect.h"
#include "ui/lobby/onboarding/LobbyOnboardingView.h"

#include <algorithm>

void OnboardingManager::Init() {
    if (Prefs::HasKey(completeKey)) {
        LobbyEvents::Publish(LobbyEvents::ActivateReactiveOB{});
        return;
    }
    // Mordax mode may be chosen again while the walkthrough runs; one press must still be one step.
    for (const Handle<Button>& advancer : stepAdvancers) {
        advancer->clicked.Remove(this, &OnboardingManager::NextStep);
        advancer->clicked.Add(this, &OnboardingManager::NextStep);
    }
    obView->Show();
    const StepObjects& current = steps.at(static_cast<size_t>(step));
    ActivateStep(current.popList, current.pushList, step);
}

void OnboardingManager::ActivateStep(const std::vector<Handle<SceneObject>>& popList,
                                     const std::vector<Handle<SceneObject>>& pushList, int index) {
    for (const Handle<SceneObject>& lifted : popList)
        if (lifted)
            Lift(*lifted);
    for (const Handle<SceneObject>& returned : pushList)
        if (returned)
            PutBack(*returned);
    obView->ShowStepMessage(step);
    Analytics::NewMordaxMode::FinishedLobbyOBStep(index);
}

void OnboardingManager::Lift(SceneObject& object) {
    SceneObject* parent = object.Parent();
    const bool isHome = std::ranges::any_of(homes, [&](const Home& home) { return home.object == &object; });
    if (parent && !isHome) {
        SceneObject& placeholder = parent->AddChild(object.name + "Place");
        placeholder.SetSiblingIndex(object.SiblingIndex());
        placeholder.SetLocalPlacement(object.LocalPlacement());
        if (const auto* rect = object.Find<WidgetRect>())
            placeholder.Add<WidgetRect>()
                .SetAnchors(rect->AnchorMin(), rect->AnchorMax())
                .SetPivot(rect->Pivot())
                .SetSizeDelta(rect->SizeDelta())
                .SetAnchoredPosition(rect->AnchoredPosition());
        homes.push_back({object, placeholder});
    }
    obView->PopObject(object);
}

void OnboardingManager::PutBack(SceneObject& object) {
    const auto home = std::ranges::find_if(homes, [&](const Home& found) { return found.object == &object; });
    // One that was never lifted, or is back already (a step shown again), stays where it stands: under this overlay
    // it would go when the overlay closes.
    if (home == homes.end() || !home->placeholder || !home->placeholder->Parent())
        return;
    SceneObject& placeholder = *home->placeholder;
    obView->PushObject(object, *placeholder.Parent());
    object.SetSiblingIndex(placeholder.SiblingIndex());
    DestroyNow(placeholder);
    homes.erase(home);
}

void OnboardingManager::NextStep() {
    step += 1;
    Log::Message("-------------------------------OB STEPS = " + std::to_string(step));
    if (step <= static_cast<int>(steps.size()) - 1) {
        const StepObjects& current = steps[static_cast<size_t>(step)];
        ActivateStep(current.popList, current.pushList, step);
        return;
    }
    // Only this walkthrough's own listener: the same buttons may carry the lobby's, such as Play's start.
    for (const Handle<Button>& advancer : stepAdvancers)
        if (advancer)
            advancer->clicked.Remove(this, &OnboardingManager::NextStep);
    Prefs::SetInt(completeKey, 0);
    Analytics::NewMordaxMode::FinishedOnboarding();
}

// Kept for a developer's binding; nothing in the game calls it.
void OnboardingManager::FinishOnBoarding() {
    Prefs::SetInt(completeKey, 0);
    Prefs::SetInt("StageOnboardingComplete", 0);
}
