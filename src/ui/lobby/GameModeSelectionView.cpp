/*
 * Picks the toggle and button that belong to the mode, with a mode not listed falling to the
 * mordax pair, then marks the toggle on, locks the button and lastly runs the toggle's action. An
 * empty handle just skips its own steps.
 */
#include "ui/lobby/GameModeSelectionView.h"

#include "core/behaviours/ToggleAction.h"
#include "platform/widgets/Button.h"

void GameModeSelectionView::OnGameModeChanged(GameMode mode) {
    auto chosen = [&]() -> std::pair<Handle<GlimmetUI::ToggleAction>, Handle<Button>> {
        switch (mode) {
        case GameMode::Classic:
            return {kingToggle, kingBtn};
        case GameMode::BoatOnly:
            return {hunterToggle, hunterBtn};
        case GameMode::PrivateClassic:
            return {localToggle, localBtn};
        case GameMode::Rampage:
            return {RampageToggle, RampageBtn};
        default:
            return {mordaxToggle, mordaxBtn};
        }
    }();
    auto& [toggle, button] = chosen;
    if (toggle)
        toggle->toggleOn = true;
    if (button)
        button->interactable = false;
    if (toggle)
        toggle->CallNextToggleableAction();
}
