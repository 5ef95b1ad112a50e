/*
 * Loads the Menu scene with its outside services installed and checks how its match objects are
 * wired. The fixture finds the SceneReferences once, and the tests reach the match, canvas,
 * cameras and waypoints through it. One test checks the references themselves, one the change from
 * lobby to match, and one walks the waypoints as a linked ring.
 */
#include "content/scenes/GameScenes.h"
#include "content/scenes/OutsideServices.h"
#include "flow/launcher/Match.h"
#include "match/SceneReferences.h"
#include "match/bonusboat/WaypointsNode.h"
#include "match/input/OnscreenJoyStick.h"
#include "match/pickups/PickUpContainerConfig.h"
#include "match/pickups/RadialSpawning.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"
#include "ui/match/FollowCam.h"
#include "ui/match/hud/MatchHud.h"

#include <set>

namespace {

class MenuMatchObjects : public EngineTest {
protected:
    MenuMatchObjects() {
        InstallOutsideServices();
        // Services and scenes are registered before the load, and the three steps let the scene
        // run before it is searched.
        RegisterGameScenes();
        Scenes::Load("Menu");
        Step(3);
        refs = Scenes::Find<SceneReferences>();
    }

    // Borrowed from the loaded scene; each test asserts it before use, since a null would crash
    // the rest.
    SceneReferences* refs = nullptr;
};

TEST_F(MenuMatchObjects, TheSceneReferencesNameEveryObjectTheMatchUses) {
    ASSERT_TRUE(refs);
    EXPECT_TRUE(refs->Match() && refs->BonusBoatWaypoints() && refs->GameStartCenter() && refs->OffScreenPointer() &&
                refs->JoyStick() && refs->TemplateContainer() && refs->MatchCanvas() && refs->FollowCam() &&
                refs->Lobby() && refs->MusicHumans() && refs->MusicMordax() && refs->MusicMordaxProx() &&
                refs->BecomeMordax() && refs->DialogPanel() && refs->MatchLostConnectionToServerDialog());
    Match& match = *refs->Match();
    // The link has to hold both ways: the match points back at the same references and canvas.
    EXPECT_EQ(match.SceneRefs(), refs);
    EXPECT_EQ(match.UI(), refs->MatchCanvas());

    EXPECT_EQ(refs->GameStartCenter()->hotPotatoRadius, 250);
    EXPECT_EQ(refs->GameStartCenter()->mordaxModeRadius, 300);
    EXPECT_EQ(refs->TemplateContainer()->PickUps().size(), 3u);
}

TEST_F(MenuMatchObjects, TheLobbyKeepsTheScreenUntilALaunch) {
    ASSERT_TRUE(refs);
    EXPECT_FALSE(refs->MatchCanvas()->Object().IsActive());
    EXPECT_FALSE(refs->MatchLostConnectionToServerDialog()->IsActive());
    EXPECT_EQ(Camera::Main()->Object().name, "Main Camera");
    // What the launch switches on: the HUD, with the joystick under its buttons, and the match camera.
    refs->Match()->CameraMain()->SetEnabled(true);
    refs->MatchCanvas()->ShowMatchHUD();
    Step();
    EXPECT_EQ(Camera::Main(), refs->Match()->CameraMain());
    EXPECT_TRUE(refs->JoyStick()->Object().IsActive());
    // The joystick's parent holds the place in the order; index 0 puts it ahead of its siblings.
    EXPECT_EQ(refs->JoyStick()->Object().Parent()->SiblingIndex(), 0);
}

TEST_F(MenuMatchObjects, TheBonusBoatsWaypointsCloseALoop) {
    ASSERT_TRUE(refs);
    const SceneObject& root = *refs->BonusBoatWaypoints();
    ASSERT_GE(root.ChildCount(), 3);
    const WaypointsNode* first = &root.Child(0).Get<WaypointsNode>();
    std::set<const WaypointsNode*> seen;
    const WaypointsNode* node = first;
    do {
        // Asserted before the node is read, so a broken chain ends the test here.
        ASSERT_TRUE(node && node->Col() && node->Col()->isTrigger);
        EXPECT_TRUE(seen.insert(node).second) << "every node once";
        EXPECT_LT(node->Object().Position().Length(), 600) << "inside the open water";
        node = node->NextNode();
    } while (node != first && seen.size() <= static_cast<size_t>(root.ChildCount()));
    // Coming back to the first node is not enough: with 5 children, a ring of 4 that skips one
    // ends the walk with 4 seen and fails here.
    EXPECT_EQ(seen.size(), static_cast<size_t>(root.ChildCount()));
}

} // namespace
