/*
 * Draws the match view with the renderer and judges the pictures by the colour of a few chosen
 * pixels. The set-up builds a sea with its mood and a following camera. A test then moves objects
 * or queues finger input, steps the engine and captures a picture. World points are turned into
 * pixels through the main camera, so a picture has to be sampled while the camera still stands
 * where it was taken. The colour checks compare channels with a margin instead of exact values,
 * which leaves room for lighting and shading.
 */
#include "content/screens/JoystickPanel.h"
#include "content/templates/LevelMood.h"
#include "content/templates/MatchCamera.h"
#include "content/templates/SkinTemplates.h"
#include "match/input/OnscreenJoyStick.h"
#include "platform/input/Input.h"
#include "platform/render/Lighting.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Water.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageWidget.h"
#include "ui/match/FollowCam.h"
#include "ui/match/MoodChanger.h"

#include <filesystem>

namespace {

// The match as a player sees it, drawn by the real renderer. Set MORDAX_MATCH_SHOTS to a folder to keep the pictures.
class MatchViewPhotos : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Without a renderer the scene is not built, and mood and followCam stay null.
        if (!renderer)
            return;
        // The pixel positions in the tests are written for this size: 270 is the middle across,
        // and 480 is the middle in height.
        ScreenOf().width = 540;
        ScreenOf().height = 960;
        SceneObject& sea = SceneObject::Create("sea");
        mood = &AddMoodChanger(sea, sea.Add<Water>(), sea.Add<Lighting>());

        SceneObject& camera = SceneObject::Create("Main Camera");
        // The tests and At reach this camera through Camera::Main(), which depends on the tag.
        camera.tag = Camera::mainTag;
        camera.Add<Camera>().fieldOfView = 80;
        followCam = &AddFollowCam(camera);
    }

    std::shared_ptr<Texture> Shoot(const std::string& name) {
        const auto picture = renderer->Capture();
        // The picture is written to disk when the variable is set, and the tests get it back
        // either way.
        if (const char* folder = std::getenv("MORDAX_MATCH_SHOTS"))
            picture->SavePng(std::filesystem::path(folder) / (name + ".png"));
        return picture;
    }

    // Reads one pixel, rounded to the nearest, with no averaging. Sample points should lie well
    // inside an area of one colour, not on an edge.
    static Color At(const Texture& picture, Vec2 screen) {
        return picture.At(RoundToInt(screen.x), RoundToInt(screen.y)).ToColor();
    }
    static Color At(const Texture& picture, Vec3 world) {
        const Vec3 screen = Camera::Main()->WorldToScreen(world);
        return At(picture, Vec2{screen.x, screen.y});
    }

    MoodChanger* mood = nullptr;
    FollowCam* followCam = nullptr;
};

TEST_F(MatchViewPhotos, TheCameraFollowsABoatPastMordaxAndTheSeaTurnsRedForMordax) {
    SceneObject& boat = SkinTemplates::Named("models/boats/RedFishingBoat").Instantiate({120, 0, 40});
    SceneObject& shark =
        SkinTemplates::Named("models/sharks/Mordax").Instantiate({150, 0, 75}, Quat::Euler(0, -130, 0));
    shark.SetLocalScale(20);
    followCam->TargettoFollow(boat);
    // At 0.4 a frame the boat covers 36 units in 90 frames, from z = 40 to z = 76, which brings it
    // level with the shark at z = 75 and 30 units to its side.
    for (int i = 0; i < 90; ++i) {
        boat.SetPosition(boat.Position() + Vec3{0, 0, 0.4f});
        Step();
    }
    const auto day = Shoot("follow-camera");
    // The camera has caught up with the boat, which sits a little below the middle of the screen.
    const Vec3 onScreen = Camera::Main()->WorldToScreen(boat.Position());
    // Half the width is 270. The height may lie between 200 and 560 of 960, counted from the
    // bottom, so the range is centred below the middle.
    EXPECT_NEAR(onScreen.x, 270, 30);
    EXPECT_GT(onScreen.y, 200);
    EXPECT_LT(onScreen.y, 560);
    const Color roof = At(*day, boat.Position() + Vec3{0, 3.1f, -1.4f});
    EXPECT_GT(roof.r, roof.b + 0.3f) << fmt::format("{} {} {}", roof.r, roof.g, roof.b);
    // A point 25 units to the side of the boat and 15 behind it shows plain water. The same point
    // is sampled again after the mood changes, so the two colours can be compared.
    const Vec3 openSea = boat.Position() + Vec3{-25, 0, -15};
    const Color blue = At(*day, openSea);
    EXPECT_GT(blue.b, blue.r + 0.2f);

    mood->ChangeToMordaxMood();
    Step();
    const auto storm = Shoot("follow-camera-mordax");
    const Color red = At(*storm, openSea);
    EXPECT_GT(red.r, red.b) << fmt::format("{} {} {}", red.r, red.g, red.b);
}

TEST_F(MatchViewPhotos, TheJoystickShowsItsKnobWhereTheThumbIs) {
    SceneObject& hud = SceneObject::Create("hud");
    hud.Add<Canvas>();
    OnscreenJoyStick& joystick = AddJoystickPanel(hud);
    Step();
    Input& input = Engine::Get<Input>();
    const Vec2 press{200, 330};
    input.Queue(FingerInput{FingerInput::Kind::Down, press});
    input.Queue(FingerInput{FingerInput::Kind::Move, press + Vec2{40, 40}});
    input.Queue(FingerInput{FingerInput::Kind::Move, press + Vec2{80, 80}});
    // The events are taken from the queue while the engine steps. The extra step afterwards gives
    // the joystick a frame with the last position before the picture is taken.
    while (!input.IsQueueEmpty())
        Step();
    Step();
    const auto picture = Shoot("joystick");
    const Vec2 knob = *joystick.Knob->Rectangle().LocalToScreen({});
    // The finger ends 80 pixels away on both axes, about 113 in all, which is beyond the base's
    // radius of 75. The check asks for a clear push and not for the exact limit.
    EXPECT_GT(Distance(knob, press), 40) << "pushed toward the thumb";
    const Color knobColor = At(*picture, knob);
    EXPECT_GT(knobColor.r, 0.8f);
    EXPECT_GT(knobColor.g, 0.8f);
    // The base is 300 layout units across, 150 pixels here; its hub covers the middle 62%.
    const Color ring = At(*picture, press + Vec2{-62, 0});
    // With a radius of 75 pixels the hub ends at about 46, so 62 to the left lies on the ring and
    // 95 lies outside the base. The left side is used because the knob has moved to the right.
    const Color sea = At(*picture, press + Vec2{-95, 0});
    EXPECT_GT(ring.r, sea.r + 0.05f) << "the pale ring shows against the sea";
}

} // namespace
