#pragma once

class Scene;

// "MordaxModeScene": a single-player run. Its manager loads the chosen stage beside it; the scene itself holds the
// camera, the HUD with the joystick, the run's screens and tutorial, the threat meter, the pools and the effects.
void BuildMordaxModeScene(Scene& scene);
