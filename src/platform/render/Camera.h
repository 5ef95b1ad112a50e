#pragma once

#include "platform/math/Color.h"
#include "platform/render/CameraView.h"
#include "platform/scene/Component.h"

// Looks along its object's z. The screen shows what the main camera sees.
class Camera final : public Component {
public:
    static constexpr const char* mainTag = "MainCamera";

    // The vertical angle in a 9:16 window. A narrower window keeps that width, and sees more above and below.
    float fieldOfView = 60;
    // How far a wider window closes in: 0 keeps the height and only adds at the sides, 0.5 keeps the area.
    float wideZoom = 0.25f;
    float nearClip = 2, farClip = 4000;
    Color background = Color::Hex(0x0B2545); // Shows where there is no water, and so no sky.

    // The newest running camera whose object has the main tag, if any.
    static Camera* Main();

    // On the Screen as it is now, or on a picture of the given size.
    CameraView View() const;
    CameraView View(Vec2 pixelSize) const;

    Vec3 WorldToViewport(Vec3 point) const { return View().WorldToViewport(point); }
    Vec3 ViewportToWorld(Vec3 point) const { return View().ViewportToWorld(point); }
    Vec3 WorldToScreen(Vec3 point) const { return View().WorldToScreen(point); }
    Vec3 ScreenToWorld(Vec3 point) const { return View().ScreenToWorld(point); }

    void OnEnable() override;
    void OnDisable() override;
};
