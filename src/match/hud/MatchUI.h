#pragma once

#include "match/hud/UiEvents.h"
#include "platform/scene/Component.h"

#include <map>

class ActionButton;
class CanvasGroup;
class LeaderBoardView;
class SceneObject;
class TextWidget;

// The match HUD: banners, the clock and countdown texts, the scoreboard, the action button and the blood overlay.
// Only what the match core reads is declared here; the HUD's own behaviour lives with the presentation.
class MatchUI : public Component {
public:
    std::map<UiEvents, Handle<SceneObject>> animationHolders;
    Handle<TextWidget> timerText, startTimerText, respawnTimer;
    Handle<LeaderBoardView> leaderboardPanel;
    Handle<CanvasGroup> blood; // Its alpha, 0 to 1, is the low-health overlay's strength.
    Handle<ActionButton> actionButton;

    const std::map<UiEvents, Handle<SceneObject>>& AnimationHolders() const { return animationHolders; }

    // Shows the banner; above 0 s it goes again after that much game time, with 0 it stays on.
    void StartAnimation(UiEvents banner, float duration);
};
