#pragma once

struct LobbyMenu;
class LobbyView;
class OnboardingManager;
class ReactiveOnboardingView;
class SceneObject;

// The first-visit walkthrough of the lobby, over the lobby's canvas: a few steps, each lifting some of the lobby's own
// controls above a dim blocker beside a message, and a last one that lifts nothing, puts everything back and closes
// the overlay by its own button. Added before the lobby's windows, so that a window opened from a lifted button stands
// above the overlay.
OnboardingManager& AddLobbyWalkthrough(SceneObject& canvas, const LobbyView& view, const LobbyMenu& menu);

// The one tip that follows the walkthrough: it points at the upgrades button, blocks nothing, and goes for good once
// that button is pressed.
ReactiveOnboardingView& AddUpgradesTip(SceneObject& canvas, const LobbyMenu& menu);
