/*
 * Draws small scenes with a windowless renderer and judges them by the pixels read back or by the
 * counts of the last frame. A typical test sets up a camera and unlit boxes, captures a picture,
 * and looks up the pixel where the camera projects a known point. The scene stays alive between
 * captures, so a test can change one setting and draw again to see its effect alone. Overlay tests
 * place shapes in screen pixels through a painter component instead. The tests of photographs also
 * cover pictures that are asked for before they can be drawn and are filled in by a later frame.
 */
#include "RenderTest.h"
#include "platform/animation/Animator.h"
#include "platform/render/Lighting.h"
#include "platform/render/Particles.h"
#include "platform/render/Water.h"

namespace {

// Draws whatever its test gives it, in the stage that it names.
class Painter final : public DrawSource {
public:
    // In the overlay, positions are screen pixels: on a 64x64 screen, {32, 32} is the middle.
    DrawStage stage = DrawStage::Overlay;
    int order = 0;
    // Must be set before the first frame is drawn, as calling an empty std::function throws.
    std::function<void(DrawList&)> paint;

    DrawStage Stage() const override { return stage; }
    int DrawOrder() const override { return order; }
    void Draw(DrawList& list, const CameraView&) override { paint(list); }
};

constexpr Color red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF);

// Drops z and rounds to the nearest pixel, so what WorldToScreen returns can be passed in as it
// is.
Color At(const Texture& picture, Vec3 screenPoint) {
    return picture.At(RoundToInt(screenPoint.x), RoundToInt(screenPoint.y)).ToColor();
}

// Alpha is not compared, so clear black and solid black count as the same. The default tolerance
// is about 15 steps of 255 in each channel.
bool IsNear(Color a, Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

// Straight down from above, with +x to the right of the picture and +z at its top.
Camera& AddTopCamera(float height = 100) {
    // With 30 degrees to either side of the middle, the picture's top and bottom edges are about
    // 58 units from its centre at ground level (100 * tan 30).
    Camera& camera = RenderTest::AddCameraAt({0, height, 0}, 90, 60);
    camera.background = Color::black;
    return camera;
}

std::shared_ptr<Material> Unlit() {
    auto material = std::make_shared<Material>();
    // Without lighting a box keeps its plain colour in the picture, so a test can compare against
    // that colour directly.
    material->isLit = false;
    return material;
}

} // namespace

using Renderer_ = RenderTest;

TEST_F(Renderer_, AnObjectInViewShowsWhereTheCameraSaysItIs) {
    const Camera& camera = AddCamera();
    for (const Vec3 position : {Vec3{0, 0, 60}, Vec3{-30, 0, 40}, Vec3{35, 5, 120}}) {
        SceneObject& box = AddBox(position, {4, 4, 4}, red, Unlit());
        const auto picture = renderer->Capture();
        EXPECT_TRUE(IsNear(At(*picture, camera.WorldToScreen(position)), red)) << fmt::format("{}", position);
        // The box reaches 2 units from its centre, so a point 10 units to the side must show the
        // background.
        EXPECT_TRUE(IsNear(At(*picture, camera.WorldToScreen(position + Vec3{10, 0, 0})), camera.background))
            << fmt::format("{}", position);
        // Removed at once, so that the next picture holds only its own box.
        DestroyNow(box);
    }
}

TEST_F(Renderer_, WhatTheCameraCannotSeeCostsNoTriangles) {
    AddCamera();
    SceneObject& box = AddBox({0, 0, 60}, {4, 4, 4}, red);
    renderer->DrawFrame();
    // A copy, since the frames drawn below replace the renderer's own figures.
    const FrameStats seen = renderer->LastFrame();
    EXPECT_EQ(seen.meshes, 1);

    // Behind the camera, off to the side, and too far up the picture: the camera looks 57 degrees
    // down and sees 40 degrees above that, so its top edge is 17 degrees below level, while the
    // point at z = 5000 lies only about 1 degree below.
    for (const Vec3 away : {Vec3{0, 0, -200}, Vec3{400, 0, 60}, Vec3{0, 0, 5000}}) {
        box.SetPosition(away);
        renderer->DrawFrame();
        EXPECT_EQ(renderer->LastFrame().meshes, 0) << fmt::format("{}", away);
        // A box is six faces of two triangles. Taking 12 from the earlier count, rather than
        // expecting none, allows for triangles that do not come from meshes.
        EXPECT_EQ(renderer->LastFrame().triangles, seen.triangles - 12) << fmt::format("{}", away);
    }
}

TEST_F(Renderer_, AMeshReleasedOnUploadLivesOnInTheRenderersCopy) {
    const Camera& camera = AddCamera();
    SceneObject& box = AddBox({0, 0, 60}, {4, 4, 4}, red, Unlit());
    Mesh& mesh = *box.Get<MeshRenderer>().mesh;
    mesh.isReleasedOnUpload = true;
    // The first frame uploads the mesh and empties it; the second has only the renderer's copy to
    // draw from.
    for (int frame = 0; frame < 2; ++frame) {
        const auto picture = renderer->Capture();
        EXPECT_TRUE(IsNear(At(*picture, camera.WorldToScreen({0, 0, 60})), red)) << "frame " << frame;
        // Capacity and not size, because a vector that is merely cleared keeps its memory.
        EXPECT_EQ(mesh.vertices.capacity() + mesh.indices.capacity(), 0) << "frame " << frame;
        EXPECT_EQ(renderer->LastFrame().triangles, 12) << "frame " << frame;
    }
}

// A looks-only animator moves only while its mesh was in the last frame drawn.
TEST_F(Renderer_, AnAnimatorThatPausesUnseenMovesOnlyWhileItsMeshIsInView) {
    AddCamera();
    SceneObject& box = AddBox({0, 0, 60}, {4, 4, 4}, red);
    SceneObject& body = box.AddChild("body");
    // The clip lifts the body 10 units over 10 seconds, so a second of play moves it well past the
    // 0.1 checked below.
    const SharedAnimatorGraph rise =
        AnimatorGraph::Of(AnimationClip().Move("body", Vec3Curve{{0, {0, 0, 0}}, {10, {0, 10, 0}}}).Loop());
    Animator& animator = box.Add<Animator>(rise);
    animator.pausesUnseen = true;
    const auto height = [&] { return body.LocalPosition().y; };

    RunFor(1); // Nothing has been drawn yet.
    EXPECT_EQ(height(), 0);
    renderer->DrawFrame();
    RunFor(1);
    EXPECT_GT(height(), 0.1f);

    const float seenHeight = height();
    box.SetPosition({0, 0, -200}); // Behind the camera.
    // Moving the box is not enough: being seen is judged by the last frame drawn, and RunFor draws
    // none, so without this frame the box would still count as in view.
    renderer->DrawFrame();
    RunFor(1);
    EXPECT_EQ(height(), seenHeight);
}

TEST_F(Renderer_, LaterTrianglesBlendOverEarlierOnes) {
    // No camera is added: the overlay is drawn without one, over black.
    ScreenOf().width = 64;
    ScreenOf().height = 64;
    SceneObject& canvas = SceneObject::Create("canvas");
    Painter& painter = canvas.Add<Painter>();
    painter.paint = [](DrawList& list) {
        const auto square = [&](Blend blend, Vec2 center, Color color) {
            // The two axes are half the square's sides. Grey therefore covers 20 to 44 each way,
            // red 12 to 36 across, blue 28 to 52 across, and the additive square starts at y = 36,
            // clear of the samples taken at y = 32.
            list.AddPatch({.blend = blend}, {center.x, center.y, 0}, {12, 0, 0}, {0, 12, 0}, color);
        };
        square(Blend::Opaque, {32, 32}, Color::Hex(0x404040));
        square(Blend::Transparent, {24, 32}, red.WithAlpha(0.5f));
        square(Blend::Transparent, {40, 32}, blue.WithAlpha(0.5f));
        square(Blend::Additive, {32, 48}, Color::Hex(0x408000));
    };
    const auto picture = renderer->Capture();
    const Color grey = Color::Hex(0x404040);
    // x = 16 is inside red but short of grey, so red blends with the black background here.
    EXPECT_TRUE(IsNear(At(*picture, {16, 32, 0}), Lerp(Color::black, red, 0.5f)));
    EXPECT_TRUE(IsNear(At(*picture, {24, 32, 0}), Lerp(grey, red, 0.5f)));
    // Where the two overlap, blue was drawn last and lies on top.
    EXPECT_TRUE(IsNear(At(*picture, {32, 32, 0}), Lerp(Lerp(grey, red, 0.5f), blue, 0.5f)));
    EXPECT_TRUE(IsNear(At(*picture, {32, 56, 0}), Color::Hex(0x408000))); // Added to the black.
}

TEST_F(Renderer_, TexturesSurviveAPngRoundTrip) {
    // Unequal odd sides would show up swapped dimensions or padded rows, and alpha that runs with
    // u checks that colour under partial or no alpha comes back unchanged.
    const auto painted = Texture::Painted(5, 3, [](Vec2 uv) { return Color{uv.x, uv.y, 0.5f, uv.x}; });
    const TempFolder folder;
    const auto file = folder.Path() / "painted.png";
    painted->SavePng(file);
    const auto loaded = Texture::LoadPng(file);
    ASSERT_EQ(loaded->Width(), 5);
    ASSERT_EQ(loaded->Height(), 3);
    EXPECT_TRUE(std::ranges::equal(loaded->Pixels(), painted->Pixels()));
    EXPECT_THROW(Texture::LoadPng(folder.Path() / "missing.png"), std::runtime_error);
    // Saving does not create the folder that is missing from the path; it throws.
    EXPECT_THROW(painted->SavePng(folder.Path() / "no folder" / "painted.png"), std::runtime_error);
}

TEST_F(Renderer_, CapturesAViewAtItsOwnSize) {
    AddTopCamera();
    AddBox({0, 0, 0}, {10, 10, 10}, red, Unlit());
    // The size belongs to the view, so the picture must come out at 64x32 although the screen is
    // 540x960.
    const CameraView view = CameraView::Perspective({0, 50, 0}, Quat::Euler(90, 0, 0), 40, {64, 32});
    const auto picture = renderer->Capture(view);
    ASSERT_EQ(picture->Width(), 64);
    ASSERT_EQ(picture->Height(), 32);
    EXPECT_TRUE(IsNear(At(*picture, view.WorldToScreen({0, 5, 0})), red));
    EXPECT_TRUE(IsNear(At(*picture, {2, 2, 0}), Color::black));
}

TEST_F(Renderer_, PosesBendTheSpineAndDropWhatIsAheadOfTheHinge) {
    Camera& camera = AddTopCamera(60);
    // A bar along z in two halves; the front one follows the hinge, which stands in the middle.
    auto bar = std::make_shared<Mesh>();
    auto front = Box({2, 2, 20}, red);
    // Vertices at 255 turn fully with the hinge; the back half keeps its default and stays where
    // it is.
    for (MeshVertex& vertex : front->vertices)
        vertex.hinge = 255;
    bar->Append(*Box({2, 2, 20}, red), {.position = {0, 0, -10}});
    bar->Append(*front, {.position = {0, 0, 10}});
    bar->FitBounds();
    // The spine's centre is put at the bar's front end, z = 20, and its length is the whole bar,
    // 40, so the tail's tip at z = -20 is exactly one length behind.
    bar->joints = {.spineCenter = 20, .spineLength = 40, .hingePoint = {0, 0, 0}};
    SceneObject& object = SceneObject::Create("bar");
    MeshRenderer& pose = object.Add<MeshRenderer>(bar, Unlit());
    // Captures afresh on each call, so it sees the pose and the camera as they are at that moment.
    const auto shows = [&](Vec3 point) { return IsNear(At(*renderer->Capture(), camera.WorldToScreen(point)), red); };

    // From the side, looking along +x.
    camera.Object().SetPosition({-60, 0, 0});
    camera.Object().SetRotation(Quat::Euler(0, 90, 0));
    EXPECT_TRUE(shows({0, 0, 15}));
    // A positive angle swings the front downward about x: the point 15 ahead of the hinge ends up
    // 15 below it.
    pose.hingeAngle = 90;
    EXPECT_FALSE(shows({0, 0, 15}));
    EXPECT_TRUE(shows({0, -15, 0})); // The front hangs straight down.
    EXPECT_FALSE(shows({0, 15, 0}));
    EXPECT_TRUE(shows({0, 0, -15}));

    // From above.
    pose.hingeAngle = 0;
    camera.Object().SetPosition({0, 60, 0});
    camera.Object().SetRotation(Quat::Euler(90, 0, 0));
    // Checked before bending, so that the next check proves the tail has left this place. The
    // bar's top face is at y = 1.
    EXPECT_TRUE(shows({0, 1, -19}));
    // A quarter of 40 is 10, which is why the tail is looked for at x = 10 below.
    pose.bend = 0.25f; // The tail's tip, a spine's length behind the centre, moves a quarter of it toward +x.
    EXPECT_FALSE(shows({0, 1, -19}));
    EXPECT_TRUE(shows({10, 1, -19}));
}

static Template RedCrate() {
    return {"Crate", [](SceneObject& root) { root.Add<MeshRenderer>(RenderTest::Box({10, 10, 10}, red), Unlit()); }};
}

// The crate's top is 35 units below the camera, where the picture reaches about 12.7 units from
// its middle (35 * tan 20). The crate's 5 units thus cover some 6 pixels each way: pixel 16 is on
// it and pixel 1 is well outside.
const CameraView crateView = CameraView::Perspective({0, 40, 0}, Quat::Euler(90, 0, 0), 40, {32, 32});

// Taken at once, so that a subject as large as a stage is not held until the next frame.
TEST_F(Renderer_, APhotographIsTakenAtOnceWhenThereIsARenderer) {
    const auto picture = Photograph(RedCrate(), crateView);
    EXPECT_TRUE(IsNear(picture->At(16, 16).ToColor(), red));
    EXPECT_EQ(picture->At(1, 1).a, 0); // No water, so the background is clear.
}

using Photograph_ = EngineTest;

TEST_F(Photograph_, WithNoRendererYetAPhotographWaitsForTheFirstFrame) {
    const auto picture = Photograph(RedCrate(), crateView);
    // The texture is handed out at once, still clear. The caller keeps this same texture and the
    // first frame fills it in place.
    EXPECT_EQ(picture->At(16, 16), Pixel(0, 0, 0, 0));

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Renderer* renderer = nullptr;
    try {
        // The renderer is made here and not in SetUp, so this test has to do its own skipping
        // where no context can be made.
        renderer = &Engine::Get<Renderer>();
    } catch (const std::exception& error) {
        GTEST_SKIP() << "No OpenGL ES 3 here: " << error.what();
    }
    renderer->DrawFrame();
    EXPECT_TRUE(IsNear(picture->At(16, 16).ToColor(), red));
}

TEST_F(Renderer_, APhotographOfASubjectMadeElsewhereWaitsForItAndACaptureWaitsWithIt) {
    const Template subject("Crate", [](SceneObject& root) { root.Add<MeshRenderer>(Box({10, 10, 10}, red), Unlit()); });
    const CameraView view = CameraView::Perspective({0, 40, 0}, Quat::Euler(90, 0, 0), 40, {32, 32});
    // Solid blue is neither the clear background nor the red crate, so a texture still holding it
    // has not been drawn to.
    const Pixel placeholder{0, 0, 255, 255};
    bool isMade = false, hasWaited = false;
    const auto picture = std::make_shared<Texture>(32, 32, placeholder);
    // An empty template means that the subject is not ready, and the photograph stays pending to
    // be asked for again. The flag tells the function whether it may wait: DrawFrame passes false
    // and Capture passes true.
    PhotographWhenReady(picture, [&](bool) { return isMade ? subject : Template(); }, view);
    const auto waitedFor = std::make_shared<Texture>(32, 32, placeholder);
    // The assignment inside the condition is meant: it records the flag and gives the subject only
    // when the caller is willing to wait.
    PhotographWhenReady(waitedFor, [&](bool waits) { return (hasWaited = waits) ? subject : Template(); }, view);

    renderer->DrawFrame();
    EXPECT_EQ(picture->At(16, 16), placeholder) << "a frame does not wait";
    EXPECT_EQ(waitedFor->At(16, 16), placeholder);
    isMade = true;
    renderer->DrawFrame();
    EXPECT_TRUE(IsNear(picture->At(16, 16).ToColor(), red));
    // isMade has no bearing on this one, and a plain frame still does not wait.
    EXPECT_EQ(waitedFor->At(16, 16), placeholder);

    renderer->Capture();
    EXPECT_TRUE(hasWaited);
    EXPECT_TRUE(IsNear(waitedFor->At(16, 16).ToColor(), red));
    // Both requests have been met, so nothing may remain in the queue.
    EXPECT_FALSE(HasPendingPhotographs());
}

TEST_F(Renderer_, TheSeaTakesItsColoursAsTheyAreWhenDrawn) {
    AddCamera();
    SceneObject& sea = SceneObject::Create("sea");
    Water& water = sea.Add<Water>();
    water.choppiness = 0;
    const Vec3 middle{270, 300, 0};
    const Color calm = At(*renderer->Capture(), middle);
    // The exact shade is left open; only which channel leads, and by a clear margin, is checked.
    EXPECT_GT(calm.b, calm.r + 0.2f);

    // Both colours change, so the result holds whatever share of each this pixel takes.
    water.shallowColor = water.deepSeaColor = Color::Hex(0x801010); // As the storm comes in.
    const Color stormy = At(*renderer->Capture(), middle);
    EXPECT_GT(stormy.r, stormy.b + 0.2f);
}

// The sky is left out only where the sea covers the whole picture: not above the horizon, nor past the sea's far edge.
TEST_F(Renderer_, TheSkyIsDrawnWhereverItShowsAboveTheSea) {
    SceneObject::Create("sea").Add<Water>();
    Camera& camera = AddCameraAt({0, 100, 0}, 90, 60);
    const struct {
        float pitch; // Degrees down, with the picture's top edge 30 degrees above its middle.
        bool showsSky;
    } cases[]{{90, false}, {35, false}, {32, true}, {20, true}};
    // The top edge looks pitch minus 30 degrees below level. At 35 it meets the sea about 1140
    // units out (100 / tan 5), but at 32 it would meet it about 2860 out, past the sea's edge, and
    // at 20 it looks above the horizon.
    for (const auto& [pitch, showsSky] : cases) {
        camera.Object().SetRotation(Quat::Euler(pitch, 0, 0));
        renderer->DrawFrame();
        // The sea takes one draw call and the sky, where it is drawn, one more.
        EXPECT_EQ(renderer->LastFrame().drawCalls, showsSky ? 2 : 1) << pitch;
    }
}

// A clear view from above is drawn without fog or horizon, so both must still show wherever they come to something.
TEST_F(Renderer_, TheSeaFadesIntoTheFogAndIntoTheHorizon) {
    SceneObject& sea = SceneObject::Create("sea");
    sea.Add<Water>().choppiness = 0;
    Lighting& light = sea.Add<Lighting>();
    light.fogColor = Color::Hex(0xFF00FF); // Nothing else in the picture is magenta.
    Camera& camera = AddCamera();
    const Vec3 middle{270, 480, 0};
    // A wider tolerance makes a negative check stricter: the water may not come even roughly near
    // the fog's colour.
    EXPECT_FALSE(IsNear(At(*renderer->Capture(), middle), light.fogColor, 0.3f));
    // The middle of the picture meets the water about 119 units away (100 / sin 57). Density times
    // distance is then about 6, enough for fog to cover the water.
    light.fogDensity = 0.05f;
    EXPECT_TRUE(IsNear(At(*renderer->Capture(), middle), light.fogColor));

    // Looking out to sea, the farthest water meets the colour of the sky at the horizon.
    light.fogDensity = 0;
    // Fog is off from here on, so the colour far out comes from the fade at the horizon alone, and
    // water 300 units out must not have taken it yet.
    camera.Object().SetRotation(Quat::Euler(5, 0, 0));
    const auto picture = renderer->Capture();
    EXPECT_TRUE(IsNear(At(*picture, camera.WorldToScreen({0, 0, 2700})), light.fogColor));
    EXPECT_FALSE(IsNear(At(*picture, camera.WorldToScreen({0, 0, 300})), light.fogColor, 0.3f));
}

TEST_F(Renderer_, TheSeaHidesWhatIsBelowItUnlessTheMaterialShowsThrough) {
    const Camera& camera = AddCamera();
    SceneObject::Create("sea").Add<Water>();
    AddBox({-20, -2, 60}, {8, 2, 8}, red, Unlit());
    // The second box differs only in its material and mirrors the first across the middle of the
    // view, so a difference between the samples comes from the material.
    auto showsThrough = Unlit();
    showsThrough->underwaterDepth = 10;
    AddBox({20, -2, 60}, {8, 2, 8}, red, showsThrough);

    const auto picture = renderer->Capture();
    // The boxes are 2 high and centred at y = -2, so y = -1 is their top face, just under the
    // surface.
    const Color hidden = At(*picture, camera.WorldToScreen({-20, -1, 60}));
    const Color shown = At(*picture, camera.WorldToScreen({20, -1, 60}));
    EXPECT_LT(hidden.r, 0.5f);
    EXPECT_GT(shown.r, hidden.r + 0.15f);
}

TEST_F(Renderer_, DrawingLeavesTheGameRandomSourceAlone) {
    AddCamera();
    SceneObject& spray = SceneObject::Create("spray");
    spray.SetPosition({0, 0, 60});
    spray.Add<Particles>(ParticleSettings{.burst = 50, .rate = 100, .loops = true, .speed = {5, 10}});
    // Gives the burst and the stream time to be in the air, so that the frame has particles to
    // draw.
    Step(10);
    SeedGameRandom(7);
    const int expected = GameRandom().Int(0, 1 << 30);
    // Seeding again rewinds the sequence. If drawing took even one number from it, the next value
    // would no longer match the expected one.
    SeedGameRandom(7);
    renderer->DrawFrame();
    // Makes sure that the particles were really in the frame, without which the last check would
    // prove little.
    EXPECT_GT(renderer->LastFrame().triangles, 100);
    EXPECT_EQ(GameRandom().Int(0, 1 << 30), expected);
}

TEST_F(Renderer_, AModelInTheOverlayStandsWhereItsPlacementSaysAndNotInTheWorld) {
    ScreenOf().width = 64;
    ScreenOf().height = 64;
    const Camera& camera = AddTopCamera(40);
    SceneObject& canvas = SceneObject::Create("canvas");
    SceneObject& model = canvas.AddChild("model");
    model.Add<MeshRenderer>(Box({4, 4, 4}, red), Unlit());
    canvas.Add<Painter>().paint = [&](DrawList& list) {
        // The box is 4 wide and scaled by 3, so it covers 12 pixels centred on {16, 48}.
        list.AddModel({.root = &model, .worldToScreen = {.position = {16, 48, 0}, .scale = {3, 3, 3}}});
    };

    const auto picture = renderer->Capture();
    EXPECT_TRUE(IsNear(At(*picture, {16, 48, 0}), red));
    EXPECT_TRUE(IsNear(At(*picture, {16, 56, 0}), Color::black)); // Six pixels wide each way, and no more.
    // This is the model's place in the world, in the middle of the picture and away from the
    // overlay's copy. It must stay empty, as the model may not be drawn twice.
    EXPECT_TRUE(IsNear(At(*picture, camera.WorldToScreen({0, 2, 0})), Color::black));
}

TEST_F(Renderer_, AReducedViewStillShowsEverythingInItsPlace) {
    const Camera& camera = AddCamera();
    AddBox({0, 0, 60}, {6, 6, 6}, red, Unlit());
    // Only the view is drawn at half size. The picture keeps the screen's size and WorldToScreen
    // still answers in full screen pixels, so the sample below needs no scaling.
    ScreenOf().viewScale = 0.5f;
    const auto picture = renderer->Capture();
    EXPECT_EQ(picture->Width(), ScreenOf().width);
    EXPECT_TRUE(IsNear(At(*picture, camera.WorldToScreen({0, 3, 60})), red));
}

TEST_F(Renderer_, MergedSceneryLooksTheSameInFewerDrawCalls) {
    AddCamera();
    SceneObject& scenery = SceneObject::Create("scenery");
    const auto material = Unlit();
    // Rocks 4 wide stand 8 apart, so none overlap and their drawing order cannot matter. The
    // colours are in the vertices, which lets all six share one material.
    for (int i = 0; i < 6; ++i)
        scenery.AddChild("rock", {.position = {static_cast<float>(i) * 8 + 2, 0, 60}})
            .Add<MeshRenderer>(Box({4, 4, 4}, i % 2 ? red : blue), material);
    const auto before = renderer->Capture();
    const FrameStats separate = renderer->LastFrame();

    MergeStaticMeshes(scenery);
    const auto after = renderer->Capture();
    // Six rocks with one material become one mesh, so five draw calls go while the triangles stay.
    EXPECT_EQ(renderer->LastFrame().drawCalls, separate.drawCalls - 5);
    EXPECT_EQ(renderer->LastFrame().triangles, separate.triangles);
    EXPECT_TRUE(std::ranges::equal(before->Pixels(), after->Pixels()));
}

// Seen from above, the top of a box upside down is its bottom, whose normals point down until the box is turned.
TEST_F(Renderer_, ALitFaceTakesItsShadeFromItsNormalTurnedWithItsObject) {
    const Camera& camera = AddTopCamera();
    Lighting& light = SceneObject::Create("light").Add<Lighting>();
    // With no light from the surroundings, the shade comes from the sun alone.
    light.skyColor = light.equatorColor = light.groundColor = Color::black;
    light.sunColor = Color::white;
    const float tilt = 60;
    // Sunlight tilted 60 degrees from straight down gives a level face cos 60 = 0.5 of its white.
    light.sunDirection = Quat::Euler(0, 0, tilt) * -Vec3::up;
    SceneObject& box = AddBox({0, 0, 0}, {20, 20, 20}, Color::white);
    // At 180 the box's underside is on top. Its normal (0, -1, 0) must turn to (0, 1, 0), or the
    // face would be lit as if it looked away from the sun.
    for (const float turn : {0.0f, 180.0f}) {
        box.SetRotation(Quat::Euler(turn, 0, 0));
        const float shade = At(*renderer->Capture(), camera.WorldToScreen({0, 10, 0})).g;
        EXPECT_NEAR(shade, std::cos(Radians(tilt)), 0.02f) << "turned " << turn;
    }
}

TEST_F(Renderer_, AChangedTextureShowsItsNewPixelsOnTheNextFrame) {
    ScreenOf().width = 32;
    ScreenOf().height = 32;
    auto texture = std::make_shared<Texture>(4, 4, Pixel(red));
    SceneObject::Create("canvas").Add<Painter>().paint = [&](DrawList& list) {
        list.AddPatch({.texture = texture.get()}, {16, 16, 0}, {16, 0, 0}, {0, 16, 0}, Color::white);
    };
    EXPECT_TRUE(IsNear(renderer->Capture()->At(4, 4).ToColor(), red));

    // The first capture has already drawn the texture in red, so the edit must reach the copy that
    // the renderer draws with.
    for (int row = 0; row < 2; ++row)
        std::ranges::fill(texture->EditRow(row), Pixel(blue));
    const auto picture = renderer->Capture();
    // The four rows are stretched over 32 pixels, 8 each: y = 4 falls in row 0, which was edited,
    // and y = 28 in row 3, which was not.
    EXPECT_TRUE(IsNear(picture->At(4, 4).ToColor(), blue));
    EXPECT_TRUE(IsNear(picture->At(4, 28).ToColor(), red));
}
