#pragma once

class MordaxModeView;
class SceneObject;

// The screens of a run that cover the water, on a canvas of their own under `parent`, filled into `view`: the stage's
// card before the start, the end screen with its planks, its account progress and its buttons, and the message of a
// found chest. The end view sits on an object that stays active; the screens under it come and go.
void AddMordaxEndScreens(SceneObject& parent, MordaxModeView& view);
