#pragma once

class DialogPanel;
class Match;
class Scene;
class SceneObject;
class SceneReferences;

// The objects of "Menu" that a networked match plays with: its camera, HUD and joystick, the seats, the swimmers'
// templates, the bonus boat's waypoints, the music and the lost-connection dialog, gathered in the scene's
// references and handed to the launcher. Everything that shows stays off until a launch switches it on, so the
// lobby looks as it did.
SceneReferences& AddMatchSceneObjects(Scene& scene, Match& match, SceneObject& lobby, DialogPanel& dialog);
