#pragma once

class AchievementUI;
class SceneObject;

// The achievement toast on a canvas of its own on `root`, above the lobby, its windows and the HUDs, and taking no
// pointer: a banner near the top with the model of the unlocked skin at its left and the achievement's text.
AchievementUI& AddAchievementToast(SceneObject& root);
