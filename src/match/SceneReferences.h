#pragma once

#include "platform/scene/Component.h"

class AudioSource;
class DialogPanel;
class FollowCam;
class Match;
class MatchHud;
class MoodChanger;
class OnscreenJoyStick;
class PickUpContainerConfig;
class RadialSpawning;
class SceneObject;
class UIGuidingArrow;

// The objects of the "Menu" scene that a networked match needs, in one place; reached as GameLogic::sceneRefs. It
// owns none of them. Each is set with the scene, except MoodLight, which the level's mood changer registers.
class SceneReferences : public Component {
public:
    Handle<Match> match;                     // The launcher; nothing reads it here.
    Handle<SceneObject> bonusBoatWaypoints;  // Its children, in order, are the bonus boat's loop.
    Handle<RadialSpawning> gameStartCenter;  // The seats of a match start.
    Handle<UIGuidingArrow> offScreenPointer; // Points at Mordax or the opening shark off screen.
    Handle<OnscreenJoyStick> joyStick;
    Handle<PickUpContainerConfig> templateContainer; // The pickup templates.
    Handle<MatchHud> matchCanvas;                    // The match HUD.
    Handle<FollowCam> followCam;
    Handle<SceneObject> lobby;           // Nothing reads it.
    Handle<AudioSource> musicHumans;     // The boats' music.
    Handle<AudioSource> musicMordax;     // Mordax's own music.
    Handle<AudioSource> musicMordaxProx; // Grows louder as Mordax comes near.
    Handle<AudioSource> becomeMordax;    // The sting when someone becomes Mordax.
    Handle<DialogPanel> dialogPanel;
    Handle<SceneObject> matchLostConnectionToServerDialog;
    // Missing until the level's mood changer starts.
    Handle<MoodChanger> MoodLight;

    Match* Match() const { return match.Get(); }
    SceneObject* BonusBoatWaypoints() const { return bonusBoatWaypoints.Get(); }
    RadialSpawning* GameStartCenter() const { return gameStartCenter.Get(); }
    UIGuidingArrow* OffScreenPointer() const { return offScreenPointer.Get(); }
    OnscreenJoyStick* JoyStick() const { return joyStick.Get(); }
    PickUpContainerConfig* TemplateContainer() const { return templateContainer.Get(); }
    MatchHud* MatchCanvas() const { return matchCanvas.Get(); }
    FollowCam* FollowCam() const { return followCam.Get(); }
    SceneObject* Lobby() const { return lobby.Get(); }
    AudioSource* MusicHumans() const { return musicHumans.Get(); }
    AudioSource* MusicMordax() const { return musicMordax.Get(); }
    AudioSource* MusicMordaxProx() const { return musicMordaxProx.Get(); }
    AudioSource* BecomeMordax() const { return becomeMordax.Get(); }
    DialogPanel* DialogPanel() const { return dialogPanel.Get(); }
    SceneObject* MatchLostConnectionToServerDialog() const { return matchLostConnectionToServerDialog.Get(); }
};
