#include "content/scenes/MatchSceneObjects.h"

#include "content/screens/Builders.h"
#include "content/screens/Dialogs.h"
#include "content/screens/JoystickPanel.h"
#include "content/screens/MatchHud.h"
#include "content/sounds/Sounds.h"
#include "content/templates/MatchCamera.h"
#include "content/templates/MatchLayers.h"
#include "content/templates/SwimmerTemplates.h"
#include "flow/launcher/Match.h"
#include "match/SceneReferences.h"
#include "match/bonusboat/Waypoints.h"
#include "match/bonusboat/WaypointsNode.h"
#include "match/input/OnscreenJoyStick.h"
#include "match/pickups/PickUpContainerConfig.h"
#include "match/pickups/RadialSpawning.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "ui/common/DialogPanel.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/match/FollowCam.h"
#include "ui/match/hud/MatchHud.h"
#include "ui/match/hud/UIGuidingArrow.h"

#include <cmath>

namespace {

// The bonus boat's loop: a lopsided ring through all three spawn rings, so that it passes near every seat at some
// point. Each node hands the boat on to the next, and the last to the first.
constexpr std::array<Vec2, 10> loop{{{0, 470},
                                     {300, 380},
                                     {480, 120},
                                     {420, -220},
                                     {180, -460},
                                     {-150, -430},
                                     {-420, -260},
                                     {-500, 60},
                                     {-330, 330},
                                     {-120, 250}}};
constexpr float waypointRadius = 30;

SceneObject& AddWaypoints(Scene& scene) {
    SceneObject& root = scene.Add("BonusBoatWaypoints");
    root.Add<Waypoints>();
    std::vector<WaypointsNode*> nodes;
    for (size_t index = 0; index < loop.size(); ++index) {
        SceneObject& point =
            root.AddChild("waypoint" + std::to_string(index), {.position = {loop[index].x, 0, loop[index].y}});
        point.SetLayer(MatchLayers::waypoint);
        auto& sphere = point.Add<SphereCollider>(waypointRadius);
        sphere.isTrigger = true;
        nodes.push_back(&point.AddWith<WaypointsNode>([&](WaypointsNode& node) { node.col = sphere; }));
    }
    for (size_t index = 0; index < nodes.size(); ++index)
        nodes[index]->nextNode = nodes[(index + 1) % nodes.size()];
    return root;
}

// The match's own view of the sea, off until the launch turns it on; it then draws over the lobby's camera.
FollowCam& AddMatchCamera(Scene& scene, Match& match) {
    SceneObject& object = scene.Add("MatchCamera");
    object.tag = Camera::mainTag;
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = 80;
    camera.SetEnabled(false);
    match.main = camera;
    return AddFollowCam(object);
}

// Told to a guest whose host went away, just before the lobby comes back.
SceneObject& AddLostConnectionDialog(Scene& scene) {
    SceneObject& root = scene.Add("matchLostConnectionToServerDialog");
    AddScreenCanvas(root, dialogSortOrder);
    AddBackdrop(root, "blocker");
    ImageWidget& panel = AddPanel(root, "panel", {860, 420});
    AddLabel(panel.Object(), "message", ScriptLocalization::LocalMultiplayer::Txt_LostConnectionToServer(), {760, 300});
    root.SetActive(false);
    return root;
}

AudioSource& AddMusic(SceneObject& parent, std::string name, Sound sound) {
    return AddSound(parent.AddChild(std::move(name)), sound);
}

} // namespace

SceneReferences& AddMatchSceneObjects(Scene& scene, Match& match, SceneObject& lobby, DialogPanel& dialog) {
    Physics::SetLayerTable(MatchLayers::Table());
    SceneObject& root = scene.Add("SceneReferences");
    SceneReferences& refs = root.Add<SceneReferences>();
    refs.match = match;
    refs.lobby = lobby;
    refs.dialogPanel = dialog;
    refs.followCam = AddMatchCamera(scene, match);

    // The joystick lies under the HUD, which lets the pointer through everywhere but on its buttons.
    SceneObject& canvas = scene.Add("MatchCanvas");
    MatchHud& hud = AddMatchHud(canvas);
    OnscreenJoyStick& joystick = AddJoystickPanel(hud.Object());
    // Drawn first, so that every button of the HUD lies over it and gets its touch.
    hud.Object().FindChild("joyStickPanel")->SetSiblingIndex(0);
    refs.joyStick = joystick;
    refs.matchCanvas = hud;
    refs.offScreenPointer = OffScreenPointerOf(hud);
    match.ui = hud;

    refs.bonusBoatWaypoints = AddWaypoints(scene);
    refs.gameStartCenter = scene.Add("GameStartCenter").AddWith<RadialSpawning>([](RadialSpawning& seats) {
        seats.hotPotatoRadius = 250;
        seats.mordaxModeRadius = 300;
    });
    refs.templateContainer = AddPickUpContainer(scene.Add("PickUpTemplates"));

    SceneObject& music = scene.Add("MatchMusic");
    refs.musicHumans = AddMusic(music, "musicHumans", Sound::BoatMusic);
    refs.musicMordax = AddMusic(music, "musicMordax", Sound::MordaxMusic);
    refs.musicMordaxProx = AddMusic(music, "musicMordaxProx", Sound::ApproachMusic);
    refs.becomeMordax = AddMusic(music, "becomeMordax", Sound::Transformation);

    refs.matchLostConnectionToServerDialog = AddLostConnectionDialog(scene);
    match.sceneReferences = refs;
    return refs;
}
