#pragma once

struct LobbyMenu;
class DailyChallengeMenuController;
class SceneObject;

// The daily challenge menu, opened by the lobby's challenge button, with the pip on that button while a reward waits.
DailyChallengeMenuController& AddChallengesWindow(SceneObject& canvas, const LobbyMenu& menu);
