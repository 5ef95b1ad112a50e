/*
 * Drives the camera controls with simulated drags and reads the result from the camera's rotation.
 * The fixture links a camera to the controls and fixes the screen size, on which the expected
 * angles depend. Another test checks that the controls load a scene by its name.
 */
#include "core/behaviours/AppControls.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/WidgetTest.h"

namespace {

class OrbitCamera : public WidgetTest {
protected:
    OrbitCamera() {
        SetScreen(540, 960);
        camera = &SceneObject::Create("camera");
        camera->SetPosition({0, 5, -10});
        controls = &SceneObject::Create("controls").Add<AppControls>();
        controls->cameraControl = true;
        controls->camera = camera;
    }

    void DragBy(Vec2 from, Vec2 by) { Drag(from, by, 4); }

    // Degrees about the vertical from where the camera looked at first, positive toward the right.
    float Turned() const { return Degrees(std::atan2(camera->Forward().x, camera->Forward().z)); }
    // Dropping the height leaves the level direction, so the angle between it and the full one is
    // the tilt.
    static Vec3 Flat(Vec3 direction) { return {direction.x, 0, direction.z}; }

    SceneObject* camera = nullptr;
    AppControls* controls = nullptr;
};

TEST_F(OrbitCamera, ADragAcrossTheScreenTurnsOneDegreeAgainstIt) {
    // The drag covers the full width of 540, which makes one degree; the sign is negative because
    // a drag to the right turns the view left.
    DragBy({10, 300}, {540, 0});
    EXPECT_NEAR(Turned(), -1, 1e-3);
    EXPECT_EQ(camera->Position(), Vec3(0, 5, -10));

    // Upward: a tilt about the camera's own right axis, which turns nothing about the vertical.
    DragBy({10, 300}, {0, 480});
    EXPECT_NEAR(Turned(), -1, 1e-3);
    // 480 is half the height of 960, hence half a degree.
    EXPECT_NEAR(Angle(Flat(camera->Forward()), camera->Forward()), 0.5, 1e-3);
}

TEST_F(OrbitCamera, NoTurnWithoutControlOnAWidgetOrFromTheOrigin) {
    controls->cameraControl = false;
    DragBy({10, 300}, {540, 0});
    EXPECT_EQ(camera->Rotation(), Quat());

    controls->cameraControl = true;
    WidgetRect& rect = AddRect(Root(), "button", {300, 200});
    rect.Object().Add<Button>();
    Step();
    // This drag starts on the button, and that alone must keep the camera still, since control is
    // switched on again.
    DragBy(ScreenOf(rect), {540, 0});
    EXPECT_EQ(camera->Rotation(), Quat()) << "the press was the button's";

    // A press at exactly (0, 0) cannot be told from no press, so even a full-width drag from there
    // is ignored.
    DragBy({0, 0}, {540, 0});
    EXPECT_EQ(camera->Rotation(), Quat()) << "the origin means no drag";
}

TEST_F(OrbitCamera, LoadsTheNamedScene) {
    Scenes::Register("demo two", [](Scene& scene) { scene.Add("marker"); });
    controls->sceneName = "demo two";
    controls->LoadNextScene();
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "demo two");
}

} // namespace
