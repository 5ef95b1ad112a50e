#pragma once

struct StageUnlocksConfig;
class SceneObject;
class StageSelectView;
class StageToastsView;

// The lobby's stage picker, a window on `parent` shut until shown: the stage's title, its picture between the two
// arrows, its records or what unlocks it, and play.
StageSelectView& AddStageSelectWindow(SceneObject& parent, const StageUnlocksConfig& config);

// The toasts that greet the player with each stage that the last run unlocked, as a banner at the top of `parent`.
StageToastsView& AddStageToasts(SceneObject& parent, const StageUnlocksConfig& config);
