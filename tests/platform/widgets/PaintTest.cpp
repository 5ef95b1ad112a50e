/*
 * Draws a canvas into a draw list and checks the vertices, colours, clips and batches that come
 * out, without looking at pixels. Most tests build widgets, call Drawn, change a field and draw
 * again; the fields are read afresh for the new list. The last tests place canvases in the world
 * and in front of a camera, where positions are no longer plain screen positions of an overlay.
 */
#include "WidgetTest.h"

#include "platform/render/Camera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/ModelWidget.h"

namespace {

class Paint : public WidgetTest {
protected:
    ImageWidget& AddImage(SceneObject& parent, Vec2 size = {400, 200}) {
        return AddRect(parent, "image", size).Object().AddWith<ImageWidget>([](ImageWidget& image) {
            image.color = Color::Hex(0xFF0000);
        });
    }

    // The Step comes first, so that changes of layout since the last drawing are in the list. It
    // draws the fixture's own canvas; other canvases have to be drawn by hand.
    DrawList Drawn() {
        Step();
        DrawList list;
        canvas->Draw(list, {});
        return list;
    }

    // Goes by the indices and not by the vertices, so a vertex that no triangle uses does not
    // count.
    static Rect Bounds(const DrawList& list) {
        // Starts inside out, so that the first point replaces both corners. An empty list gives
        // this inverted box back.
        Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const uint32_t index : list.Indices()) {
            const Vec3 at = list.Vertices()[index].position;
            bounds = bounds.Including({at.x, at.y});
        }
        return bounds;
    }
};

TEST_F(Paint, LinearFillsCutTheImageAndItsTexture) {
    ImageWidget& image = AddImage(Root());
    image.fill = ImageFill::Horizontal;
    image.fillAmount = 0.25f;
    Rect drawn = Bounds(Drawn());
    const Rect whole = {ScreenOf(image.Rectangle(), Anchor::bottomLeft), ScreenOf(image.Rectangle(), Anchor::topRight)};
    // Cut and not squeezed to the left edge: 100 of the 400 units are drawn, starting where the
    // whole image starts.
    EXPECT_NEAR(drawn.Width(), whole.Width() / 4, 0.01f);
    EXPECT_NEAR(drawn.min.x, whole.min.x, 0.01f);

    image.fillsBackward = true;
    drawn = Bounds(Drawn());
    EXPECT_NEAR(drawn.max.x, whole.max.x, 0.01f) << "backward fills run from the right";

    // The direction is set back too, so that the quarter is measured from the bottom.
    image.fill = ImageFill::Vertical;
    image.fillsBackward = false;
    drawn = Bounds(Drawn());
    EXPECT_NEAR(drawn.Height(), whole.Height() / 4, 0.01f);
    EXPECT_NEAR(drawn.min.y, whole.min.y, 0.01f);
}

TEST_F(Paint, ARadialFillSweepsClockwiseFromTheTop) {
    ImageWidget& image = AddImage(Root(), {200, 200});
    image.fill = ImageFill::Radial;
    image.fillAmount = 0.25f;
    const Rect drawn = Bounds(Drawn());
    const Vec2 center = ScreenOf(image.Rectangle());
    // A quarter from twelve o'clock to three: the top right corner only.
    EXPECT_NEAR(drawn.min.x, center.x, 0.01f);
    EXPECT_NEAR(drawn.min.y, center.y, 0.01f);
    EXPECT_NEAR(drawn.max.x, ScreenOf(image.Rectangle(), Anchor::topRight).x, 0.01f);

    // An empty fill must leave no triangles at all, not a sliver of no width.
    image.fillAmount = 0;
    EXPECT_TRUE(Drawn().Indices().empty());
}

TEST_F(Paint, GroupsFadeAndDisabledControlsAreGreyed) {
    SceneObject& faded = AddRect(Root(), "faded").Object();
    faded.Add<CanvasGroup>().alpha = 0.5f;
    AddImage(faded);
    DrawList list = Drawn();
    ASSERT_FALSE(list.Vertices().empty());
    // The image itself is opaque, so the group's half is what remains.
    EXPECT_EQ(list.Vertices().front().color.a, Pixel::Byte(0.5f));

    faded.Get<CanvasGroup>().alpha = 0;
    EXPECT_TRUE(Drawn().Vertices().empty());

    // Back to opaque, or there would be no vertex to take a colour from.
    faded.Get<CanvasGroup>().alpha = 1;
    Button& button = faded.Add<Button>();
    button.interactable = false;
    const Pixel greyed = Drawn().Vertices().front().color;
    // Pure red has a gap of 255 between red and green, and greying pulls the two together. Half of
    // that gap tells the cases apart without tying the test to an exact shade.
    EXPECT_LT(greyed.r - greyed.g, 128) << "red no longer stands out";
    button.greysWhenOff = false;
    const Pixel chosen = Drawn().Vertices().front().color;
    EXPECT_GT(chosen.r - chosen.g, 128) << "a chosen control keeps its red";
}

TEST_F(Paint, AMaskClipsWhatIsBelowIt) {
    SceneObject& window = AddRect(Root(), "window", {200, 200}).Object();
    window.Add<ClipMask>();
    // Three times as wide as the window, so a clip of the window's width can come only from the
    // mask.
    AddImage(window, {600, 600});
    const DrawList list = Drawn();
    ASSERT_FALSE(list.Batches().empty());
    const auto clip = list.Batches().front().style.clip;
    ASSERT_TRUE(clip);
    // The clip is in screen pixels, so the window's 200 units are scaled.
    EXPECT_NEAR(clip->Width(), 200 * Canvas::ScreenScale(), 0.01f);
}

TEST_F(Paint, AModelStandsAmongTheWidgetsInItsTurn) {
    AddImage(Root());
    SceneObject& holder = AddRect(Root(), "model").Object();
    holder.Add<ModelWidget>();
    AddImage(Root());
    const DrawList list = Drawn();
    // The model has a batch of its own between the two images. Were the images drawn together, one
    // of them would end up on the wrong side of it.
    ASSERT_EQ(list.Batches().size(), 3);
    EXPECT_EQ(list.Batches()[1].model.root, &holder);
    // The overlay's world is already in pixels.
    EXPECT_EQ(list.Batches()[1].model.worldToScreen.ToOuter(Vec3{12, 34, 5}), (Vec3{12, 34, 5}));
}

TEST_F(Paint, AWorldCanvasStandsInTheSceneAtTheSizeOfItsRectangle) {
    Canvas& tag = SceneObject::Create("nameTag").AddWith<Canvas>([](Canvas& added) {
        added.space = CanvasSpace::World;
        added.worldStage = DrawStage::AboveWorld;
    });
    tag.Object().SetPosition({100, 20, 50});
    tag.Object().SetLocalScale(0.1f);
    // At a scale of 0.1, 200 by 50 units become 20 by 5 in the world. Around (100, 20) that is 90
    // to 110 across and 17.5 to 22.5 up.
    tag.Rectangle().SetSizeDelta({200, 50});
    AddImage(tag.Object(), {200, 50});
    Step();
    EXPECT_EQ(tag.Stage(), DrawStage::AboveWorld);
    DrawList list;
    tag.Draw(list, {});
    EXPECT_EQ(Bounds(list), (Rect{{90, 17.5f}, {110, 22.5f}})) << "in world units, around the object";
    EXPECT_EQ(Engine::Get<Widgets>().HitAt({270, 480}), nullptr) << "it takes no pointer";
}

TEST_F(Paint, ACameraCanvasFillsTheViewAndTakesThePointer) {
    SceneObject& eye = SceneObject::Create("camera");
    eye.tag = Camera::mainTag;
    eye.SetPosition({10, 50, -30});
    // The eye is both moved and turned, so the canvas fills the view only if it follows the
    // camera; an eye at the origin could pass by chance.
    eye.SetRotation(Quat::Euler(30, 20, 0));
    eye.Add<Camera>();
    canvas->space = CanvasSpace::Camera;
    canvas->planeDistance = 40;

    WidgetRect& corner = AddRect(Root(), "corner", {200, 200}).Pin(Anchor::bottomLeft);
    int clicks = 0;
    corner.Object().Add<Button>().clicked.Add([&] { ++clicks; });
    Step();
    // The way back from the camera's view to the screen has to land the pinned corner on the
    // screen's own corner.
    const Vec2 cornerOnScreen = ScreenOf(corner, Anchor::bottomLeft);
    EXPECT_NEAR(cornerOnScreen.x, 0, 0.5f);
    EXPECT_NEAR(cornerOnScreen.y, 0, 0.5f);
    Tap(ScreenOf(corner));
    EXPECT_EQ(clicks, 1);
}

} // namespace
