#pragma once

#include "platform/scene/Template.h"

class MatchHud;
class SceneObject;
class UIGuidingArrow;

// The heads-up display of a networked match on a canvas of its own under `parent`, inactive until a match launches:
// the clock, the standings, the action buttons, the Mordax pointer, every banner and the board that the match ends
// on. Only buttons take the pointer, so that the joystick works under all of it.
MatchHud& AddMatchHud(SceneObject& parent);
// The HUD's pointer to the shark being hunted, which the scene references name.
UIGuidingArrow& OffScreenPointerOf(MatchHud& hud);

// The action meter that the own avatar lays on the water under itself.
Template ActionArcTemplate();
