/*
 * Sets the shark up and restarts it: waking binds the joystick and may make the skin, and starting
 * runs StartRoutine. Revive runs that same routine again, together with a new movement routine, so
 * a continued run goes through the same set-up as a new one.
 */
#include "mordaxmode/actors/Player.h"

#include "match/input/OnscreenJoyStick.h"
#include "meta/progress/SkinsConfig.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "ui/match/FollowCam.h"
#include "ui/match/SkinReferences.h"
#include "ui/mordaxmode/ActionBarView.h"
#include "ui/mordaxmode/BarView.h"
#include "ui/mordaxmode/WorldArrowView.h"

#include <stdexcept>

Player::Player() = default;
Player::~Player() = default;

void Player::OnWake() {
    joystick = Scenes::Find<OnscreenJoyStick>();
    LogInfo("AWAKE FOR PLAYER GOT CALLED");
    if (joystick)
        joystick->JoyStickMoved.Add(this, &Player::OnJoystickMoved);
    if (healthBarParent)
        healthBarParent->SetParent(nullptr);
    if (startWithSkin)
        InstantiateSharkSkin(sharkSkin);
}

void Player::OnStart() {
    startRoutine = Start(StartRoutine());
}

void Player::OnEnd() {
    if (joystick) {
        joystick->JoyStickMoved.Remove(this, &Player::OnJoystickMoved);
        // Both handlers are taken off, whether or not the double tap was bound by then.
        joystick->DoubleTapped.Remove(this, &Player::OnDoubleTapped);
    }
}

void Player::InstantiateSharkSkin(SharkSkinType skinType) {
    if (!skinsConfig || !findSkin)
        throw std::logic_error("the shark has no skins to choose from");
    const std::string& path = skinsConfig->SharkModel(skinType, Engine::Get<Device>().RunsOn());
    // Both failures are raised before anything is added under the shark, so a throw leaves its
    // present skin references as they were.
    const Template skin = findSkin(path);
    if (!skin)
        throw std::invalid_argument("no shark skin is made from " + path);
    SceneObject& copy = Object().AddChild(skin);
    copy.SetLocalPlacement({});
    copy.SetActive(true);
    if (Camera* camera = Camera::Main())
        if (auto* follow = camera->Object().Find<FollowCam>())
            follow->target = Object();
    // Read from the new copy, so SkinRefs and Revive's animation use the latest skin.
    skinRefs = copy.Find<SkinReferences>();
}

SkinReferences* Player::SkinRefs() const {
    return skinRefs.Get();
}

void Player::StartMoving() {
    moveRoutine.Stop();
    moveRoutine = Start(MoveRoutine());
}

void Player::StopMoving() {
    moveRoutine.Stop();
}

void Player::Revive() {
    if (skinRefs && skinRefs->animator)
        skinRefs->animator->Play("Transform2");
    // The bar would otherwise stay full over points that are empty again.
    if (actionBarView)
        actionBarView->ResetFill(0);
    // The earlier run is stopped first, since the shark may be revived before it has finished.
    startRoutine.Stop();
    startRoutine = Start(StartRoutine());
    StartMoving();
}
