#pragma once

#include "flow/config/GameMode.h"
#include "platform/scene/Component.h"

class Button;
namespace GlimmetUI {
class ToggleAction;
}

// Marks the chosen mode: its button stops taking presses, and its toggle's on-events, which content gives, release
// the other modes' buttons and show the play or room buttons that the mode uses.
class GameModeSelectionView : public Component {
public:
    Handle<GlimmetUI::ToggleAction> hunterToggle, mordaxToggle, kingToggle, localToggle, RampageToggle;
    Handle<Button> hunterBtn, mordaxBtn, kingBtn, localBtn, RampageBtn;

    void OnGameModeChanged(GameMode mode);
};
