/*
 * Puts a target at chosen places around a tilted match camera and checks where the HUD's pointer
 * lands, which of its two effects is on, and how it is scaled and turned. Launch has to come
 * first: it sets up device, camera and HUD and fills the arrow and target that Show, Pointer and
 * IsPulsing use. Show moves the target and runs one step, and the checks then read the pointer.
 * WaterAt lets a case name a pixel and get the matching world position. The last test instead
 * checks the camera's ray to the water against colliders.
 */
#include "ui/match/hud/UIGuidingArrow.h"

#include "content/screens/MatchHud.h"
#include "platform/device/Screen.h"
#include "platform/device/Settings.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/match/hud/MatchHud.h"

namespace {

// The pointer of the match HUD under the match camera, on a phone of the given screen.
class UIGuidingArrowTest : public EngineTest {
protected:
    void Launch(const char* platform = "android", int width = 1080, int height = 1920) {
        Engine::Get<Settings>().Set("platform", platform);
        Engine::Get<Screen>().width = width;
        Engine::Get<Screen>().height = height;
        SceneObject& eye = SceneObject::Create("camera");
        eye.tag = Camera::mainTag;
        // From a height of 100, tilted 57 degrees down, the middle of the view meets the water at
        // z = -60 + 100 / tan(57°), about 4.9.
        eye.SetPosition({0, 100, -60});
        eye.SetRotation(Quat::Euler(57, 0, 0));
        eye.Add<Camera>().fieldOfView = 80;
        MatchHud& hud = AddMatchHud(SceneObject::Create("menu"));
        hud.ShowMatchHUD();
        arrow = &OffScreenPointerOf(hud);
        target = &SceneObject::Create("shark");
        arrow->SetTarget(*target);
    }

    // The point on the water that the screen shows at these pixels.
    static Vec3 WaterAt(Vec2 pixel) {
        // Follows the ray through the pixel down to y = 0. The depth of 10 only gives a direction:
        // twice the depth doubles along and halves the factor. Needs the main camera, so call it
        // after Launch, and a pixel whose ray slopes downward.
        const Camera& camera = *Camera::Main();
        const Vec3 eye = camera.Object().Position();
        const Vec3 along = camera.ScreenToWorld({pixel.x, pixel.y, 10}) - eye;
        return eye + along * (-eye.y / along.y);
    }

    void Show(Vec3 position) {
        target->SetPosition(position);
        Step();
    }

    Vec2 Pointer() const {
        const Vec3 at = arrow->pointerRectTransform->Object().Position();
        return {at.x, at.y};
    }
    // Asks for both effects, so a pointer with the two on at once doesn't pass as pulsing.
    bool IsPulsing() const { return arrow->pulseVFX->IsActiveSelf() && !arrow->appearVFX->IsActiveSelf(); }

    UIGuidingArrow* arrow = nullptr;
    SceneObject* target = nullptr;
};

TEST_F(UIGuidingArrowTest, ATallPhoneKeepsClearOfItsNotch) {
    struct Case {
        const char* platform;
        int width, height;
        bool isTall;
    };
    // Both the platform and the shape decide: 2340 / 1080 is about 2.17 and counts as tall, 1920 /
    // 1080 is about 1.78 and doesn't, and the tall size on android keeps the ordinary border.
    for (const Case test :
         {Case{"iphone", 1080, 2340, true}, Case{"android", 1080, 2340, false}, Case{"iphone", 1080, 1920, false}}) {
        SCOPED_TRACE(fmt::format("{} {}x{}", test.platform, test.width, test.height));
        Restart();
        Launch(test.platform, test.width, test.height);
        EXPECT_EQ(arrow->isIphoneX, test.isTall);
        Show({0, 0, 3000}); // Far ahead, above the top of the screen.
        // Screen y grows upward, so the border at the top is taken off the height.
        EXPECT_FLOAT_EQ(Pointer().y, test.height - (test.isTall ? arrow->iPhoneXTopBorderSize : arrow->borderSize));
    }
}

TEST_F(UIGuidingArrowTest, AnOffScreenTargetIsPointedAtFromTheBorder) {
    Launch();
    Show(WaterAt({-200, 500}));
    EXPECT_TRUE(IsPulsing());
    EXPECT_NEAR(Pointer().x, arrow->borderSize, 0.01f);
    EXPECT_NEAR(Pointer().y, 500, 0.5f);

    // Within the margin counts as off screen too.
    Show(WaterAt({20, 900}));
    EXPECT_TRUE(IsPulsing());
    EXPECT_NEAR(Pointer().x, arrow->borderSize, 0.01f);
}

TEST_F(UIGuidingArrowTest, AnOnScreenTargetGetsTheMarkerInsteadOfTheArrow) {
    Launch();
    Show(WaterAt({700, 1200}));
    EXPECT_FALSE(arrow->pulseVFX->IsActiveSelf());
    EXPECT_TRUE(arrow->appearVFX->IsActiveSelf());
    EXPECT_NEAR(Pointer().x, 700, 0.5f);
    EXPECT_NEAR(Pointer().y, 1200, 0.5f);
    // The marker's own art stays; the arrow's is off.
    EXPECT_FALSE(arrow->pointerRectTransform->Object().FindChild("tip")->Get<TextWidget>().IsEnabled());
}

TEST_F(UIGuidingArrowTest, ATargetBehindTheCameraIsPointedAtOnItsOwnSide) {
    Launch();
    // This lies behind the view plane: its offset from the camera, (300, -100, -340), has a
    // forward part of about 84 - 185 = -101. Perspective mirrors such points, so a plain
    // projection would send the pointer to the wrong side.
    Show({300, 0, -400});
    EXPECT_TRUE(IsPulsing());
    EXPECT_NEAR(Pointer().x, 1080 - arrow->borderSize, 0.01f);
    Show({-300, 0, -400});
    EXPECT_NEAR(Pointer().x, arrow->borderSize, 0.01f);
}

TEST_F(UIGuidingArrowTest, TheArrowShrinksWithDistanceAndItsIconStaysUpright) {
    Launch();
    Show({0, 0, -90}); // Below the screen, 90 from the world's middle, where the ray finds no water.
    EXPECT_TRUE(IsPulsing());
    EXPECT_NEAR(arrow->pointerRectTransform->Object().LocalScale().x,
                Lerp(arrow->maxPointerSize, arrow->minPointerSize, 90 / arrow->maxResizeDistance), 0.01f);
    Show({2000, 0, 300});
    // The target is about 2022 away, and the scale stops at the minimum instead of shrinking on.
    EXPECT_FLOAT_EQ(arrow->pointerRectTransform->Object().LocalScale().x, arrow->minPointerSize);
    // Shows first that the arrow did turn; otherwise the icon's check below would pass without
    // proving anything.
    EXPECT_GT(Angle(arrow->pointerRectTransform->Object().Rotation(), Quat{}), 10);
    EXPECT_LT(Angle(arrow->mordaxIcon->Object().Rotation(), Quat{}), 0.01f);
}

TEST_F(UIGuidingArrowTest, TheCameraLooksForTheWaterOnItsOwnLayer) {
    // Water only on its own layer: the camera's ray passes through what lies on others.
    SceneObject& water = SceneObject::Create("water");
    AddSolid<BoxCollider>(water, UIGuidingArrow::groundLayer, Vec3{2000, 2, 2000});
    // The box is 2 high, so with its centre at -1 its top face is at y = 0.
    water.SetPosition({0, -1, 0});
    SceneObject& buoy = SceneObject::Create("buoy");
    AddSolid<BoxCollider>(buoy, 0, Vec3{40, 40, 40});
    // Right in the ray's way: 60 below the camera the ray is at z = -60 + 60 / tan(57°), about
    // -21, inside the box that spans -50 to -10. A ray that minded this layer would stop here.
    buoy.SetPosition({0, 40, -30});
    Launch();
    const Vec3 ground = UIGuidingArrow::GroundPoint(*Camera::Main());
    EXPECT_NEAR(ground.z, -60 + 100 / std::tan(Radians(57)), 0.5f);
    EXPECT_EQ(ground.y, 0);
}

} // namespace
