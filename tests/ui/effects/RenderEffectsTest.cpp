/*
 * Checks components that act on rendering: two that scroll a material's texture, one that enlarges
 * a mesh's bounds and one that turns a label to the camera. The surface tests share a helper that
 * builds an object with a fresh mesh, the fixture's material and the effect to be tested.
 * Scrolling is read from the renderer's own material, and the fixture's material serves to show
 * that the shared one is left alone.
 */
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "ui/effects/FaceCamera.h"
#include "ui/effects/MeshBounds.h"
#include "ui/effects/TextureUVScroller.h"
#include "ui/effects/scrollUV.h"

class RenderEffectsTest : public EngineTest {
protected:
    // Returns a template, not an object, so the caller decides when to instantiate it. The lambda
    // holds its own copies of the material pointer and the callback, so they outlive this call,
    // and it adds the renderer before the effect.
    static Template Surface(std::shared_ptr<Material> material, std::function<void(SceneObject&)> addEffect) {
        return {"Surface", [material, addEffect](SceneObject& root) {
                    root.Add<MeshRenderer>(std::make_shared<Mesh>(), material);
                    addEffect(root);
                }};
    }

    std::shared_ptr<Material> shared = std::make_shared<Material>();
};

TEST_F(RenderEffectsTest, TheScrollerSlidesItsOwnCopyOfTheMaterialByTheSameAmountAtAnyFrameRate) {
    for (const int frameRate : {24, 60}) {
        Restart();
        Time::SetTargetFrameRate(frameRate);
        SceneObject& surface = Surface(shared, [](SceneObject& root) { root.Add<TextureUVScroller>(); }).Instantiate();
        RunFor(2);
        const Vec2 offset = surface.Get<MeshRenderer>().OwnMaterial().textureOffset;
        // The scroller keeps its default speed, which comes to 0.5 a second on both axes: 1 after
        // 2 s at 24 frames a second as well as at 60.
        EXPECT_NEAR(offset.x, 1, 1e-3f) << frameRate;
        EXPECT_NEAR(offset.y, 1, 1e-3f) << frameRate;
        EXPECT_EQ(shared->textureOffset, Vec2()) << "the shared material stays still";
    }
}

TEST_F(RenderEffectsTest, ScrollUVFollowsTheGameClock) {
    SceneObject& surface = Surface(shared, [](SceneObject& root) {
                               auto& scroll = root.Add<scrollUV>();
                               scroll.ScrollU = 0.25f;
                               scroll.ScrollV = -1;
                           }).Instantiate();
    RunFor(4);
    const Vec2 offset = surface.Get<MeshRenderer>().OwnMaterial().textureOffset;
    EXPECT_NEAR(offset.x, 1, 1e-3f);
    // The offset is not wrapped into one texture length: -1 a second for 4 s gives -4, and 0.25 a
    // second gives 1.
    EXPECT_NEAR(offset.y, -4, 1e-3f);
}

TEST_F(RenderEffectsTest, MeshBoundsGrowsTheSharedMeshWithTheObjectsScale) {
    SceneObject& surface = Surface(shared, [](SceneObject& root) {
                               root.SetLocalScale({3, 1, 5});
                               root.Add<MeshBounds>();
                           }).Instantiate();
    Step();
    // The x and z sizes are ten times the object's scale, 3 to 30 and 5 to 50, while a y scale of
    // 1 gives 4800.
    EXPECT_EQ(surface.Get<MeshRenderer>().mesh->bounds.Size(), Vec3(30, 4800, 50));
    EXPECT_TRUE(Logged("Surface new bounds"));

    // An object without a mesh renderer must get through its first frame too.
    Spawn("Bare", [](SceneObject& root) { root.Add<MeshBounds>(); });
    Step();
}

TEST_F(RenderEffectsTest, FaceCameraSetsItsAngleAndKeepsItsLabelTurnedToTheCamera) {
    SceneObject& camera = Spawn("Camera", [](SceneObject& root) {
        // The marker is given no reference to the camera, so the camera has to be recognisable by
        // its main tag.
        root.tag = Camera::mainTag;
        root.Add<Camera>();
    });
    camera.SetPosition({0, 0, -10});
    SceneObject& marker = Spawn("Marker", [](SceneObject& root) {
        auto& face = root.Add<FaceCamera>();
        face.Canvas = root.AddChild("label");
        face.updateEveryFrame = true;
    });
    Step();
    EXPECT_LT(Angle(marker.Rotation(), Quat::Euler(-28, 141, 0)), 0.01f);
    // The label sits at x and y 0 and the camera at z -10, so facing it means looking along -z.
    EXPECT_LT(Distance(marker.FindChild("label")->Forward(), {0, 0, -1}), 1e-3f);

    // The label is updated every frame, so these steps run that update with no camera left.
    Destroy(camera);
    Step(2);
}
