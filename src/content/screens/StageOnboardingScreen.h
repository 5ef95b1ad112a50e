#pragma once

class MordaxModeView;
class SceneObject;
class StageOnboardingManager;

// The tutorial of the first run on a canvas of its own under `parent`: the three step panels that wait for a tap, the
// five passive lines along the top, and the how-to-play card of a first run elsewhere, which goes into `view`. Only
// the panels' buttons take the pointer, so the player steers under the lines.
StageOnboardingManager& AddStageOnboarding(SceneObject& parent, MordaxModeView& view);
