#pragma once

class OnscreenJoyStick;
class SceneObject;

// The floating joystick on a HUD canvas: a pale ring with a knob, resting low in the middle until a finger lands.
// Fire1 on a controller counts as the double tap that fires the special.
OnscreenJoyStick& AddJoystickPanel(SceneObject& hud);
