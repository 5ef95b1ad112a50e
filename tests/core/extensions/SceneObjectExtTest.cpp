/*
 * Checks the helpers that create, name, parent, search, copy and clear scene objects, followed by
 * those for bounds, sprite direction and debug boxes. The scene tests run on the engine fixture,
 * because some effects only come at the end of a step; the later ones work on plain values. Many
 * helpers return the object they were given, so the tests compare addresses as well as contents.
 */
#include "core/extensions/SceneObjectExt.h"
#include "core/extensions/BoundsExt.h"
#include "core/extensions/ComponentExt.h"
#include "core/extensions/DebugDraw.h"
#include "core/extensions/SpriteExt.h"
#include "core/functional/OptionExt.h"
#include "support/EngineTest.h"

using namespace Qeld;
using testing::ElementsAre;

namespace {

using SceneObjects = EngineTest;

struct Sail : Component {
    float area = 0;
    int patches = 0;
};
// CopyComponent is checked below on these two listed fields.
DESCRIBE_FIELDS(Sail, area, patches)

struct Rudder : Component {};

TEST_F(SceneObjects, SettersChainOnTheSameObject) {
    SceneObject& dock = SceneObject::Create("Dock");
    dock.SetPosition({10, 0, 0});
    SceneObject& boat = SceneObjectExt::CreateSceneObjectAt(Vec3{12, 0, 0});
    EXPECT_EQ(boat.name, "Generated");

    SceneObject& same = SceneObjectExt::WithActiveFlag(
        SceneObjectExt::WithParent(SceneObjectExt::WithName(boat, "Skiff"), dock), false);
    EXPECT_EQ(&same, &boat);
    EXPECT_FALSE(boat.IsActiveSelf());
    EXPECT_EQ(boat.Path(), "Dock/Skiff");
    // Parenting keeps the world position: the boat stays at x = 12, and under a dock at x = 10 its
    // local x becomes 2.
    EXPECT_EQ(SceneObjectExt::GetPos(boat).Value(), (Vec3{12, 0, 0}));
    EXPECT_EQ(boat.LocalPosition(), (Vec3{2, 0, 0}));
    // This variant returns Unit and not the object, so it cannot be chained further. A null parent
    // detaches the boat.
    EXPECT_EQ(TransformExt::WithParent(boat, nullptr), Unit{});
    EXPECT_EQ(boat.Parent(), nullptr);
}

TEST_F(SceneObjects, WithLayerTakesTheMasksNumberAndRefusesWhatIsNoLayer) {
    SceneObject& boat = SceneObject::Create("Boat");
    SceneObjectExt::WithLayer(boat, 8);
    EXPECT_EQ(boat.Layer(), 8);
    // WithLayer wants a layer number, and the mask of layer 8 is 1 << 8 = 256. The call logs,
    // leaves layer 8 in place and still returns the object, so a chain goes on.
    EXPECT_EQ(&SceneObjectExt::WithLayer(boat, MaskOf(8)), &boat);
    EXPECT_TRUE(Logged("Boat cannot go to layer 256, which is no layer"));
    EXPECT_EQ(boat.Layer(), 8);
}

TEST_F(SceneObjects, LookupsAnswerWithOptionsAndGetComponentsIsLazy) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    SceneObject& c = SceneObject::Create("C");
    Sail& sailA = a.Add<Sail>();
    Sail& sailC = c.Add<Sail>();
    std::vector<SceneObject*> objects{&a, &b};
    // The sequence has to refer to the vector itself: the push_back below may move the elements,
    // which would leave stored iterators dangling.
    auto sails = SceneObjectExt::GetComponents<Sail>(objects);
    objects.push_back(&c); // Seen, since nothing was enumerated yet.
    // B has no Sail and yields a null pointer, so results keep the positions of their objects.
    EXPECT_THAT(std::vector<Sail*>(sails.begin(), sails.end()), ElementsAre(&sailA, nullptr, &sailC));

    EXPECT_EQ(SceneObjectExt::GetComponentSafe<Sail>(a), Option<Sail*>(&sailA));
    // The lookup on a single object turns a missing component into None, where the sequence above
    // gives null.
    EXPECT_TRUE(SceneObjectExt::GetComponentSafe<Sail>(b) == None);
    EXPECT_TRUE(SceneObjectExt::GetInterface<Component>(a) != None);
    EXPECT_EQ(&SceneObjectExt::GetOrAddComponent<Sail>(a), &sailA);
    // The count shows that GetOrAddComponent returned the Sail already there and did not add a
    // second one.
    EXPECT_EQ(a.FindAll<Sail>().size(), 1);
    EXPECT_NE(&SceneObjectExt::GetOrAddComponent<Rudder>(a), nullptr);

    Sail& inner = a.AddChild("mast").Add<Sail>();
    a.AddChild("furled").SetActive(false);
    a.FindChild("furled")->Add<Sail>();
    // The flag decides whether the object's own component is included. The Sail on the inactive
    // child is left out either way.
    EXPECT_THAT(SceneObjectExt::GetInterfacesInChildrenUnsafe<Sail>(a, true), ElementsAre(&sailA, &inner));
    EXPECT_THAT(SceneObjectExt::GetInterfacesInChildrenUnsafe<Sail>(a, false), ElementsAre(&inner));
}

TEST_F(SceneObjects, ChildrenGoAtTheEndOfTheStepOrAtOnce) {
    SceneObject& raft = SceneObject::Create("Raft");
    for (int i = 0; i < 5; ++i)
        raft.AddChild(fmt::format("plank{}", i));
    TransformExt::DestroyAllChildren(&raft);
    TransformExt::DestroyAllChildren(nullptr);
    // Destruction is only requested so far, so the five children still count until the step ends.
    // The null parent above is accepted and does nothing.
    EXPECT_EQ(raft.ChildCount(), 5);
    Step();
    EXPECT_EQ(raft.ChildCount(), 0);

    for (int i = 0; i < 5; ++i)
        raft.AddChild(fmt::format("plank{}", i));
    // Children vanish during this call, so the child list shrinks while it is being worked
    // through; with five of them a loop that skips some would leave a remainder.
    TransformExt::DestroyImmediateAllChildren(&raft);
    EXPECT_EQ(raft.ChildCount(), 0);
}

TEST_F(SceneObjects, CopyComponentTakesThePublicFieldsBeforeTheCopyWakes) {
    SceneObject& from = SceneObject::Create("From");
    Sail& original = from.Add<Sail>();
    original.area = 12.5f;
    original.patches = 3;
    Sail& copy = ComponentExt::CopyComponent(original, SceneObject::Create("To"), original);
    // No step runs after the copy, so the values must be in place when CopyComponent returns.
    EXPECT_EQ(copy.area, 12.5f);
    EXPECT_EQ(copy.patches, 3);
    EXPECT_EQ(copy.Object().name, "To");
}

TEST(BoundsExt, WithGivesChangedCopies) {
    const Bounds box{{1, 1, 1}, {5, 5, 5}};
    // Bounds hold a centre and extents, which are half the size: a size of (2, 4, 6) gives extents
    // (1, 2, 3).
    EXPECT_EQ(BoundsExt::WithSize(box, {2, 4, 6}), (Bounds{{1, 1, 1}, {1, 2, 3}}));
    EXPECT_EQ(box.extents, (Vec3{5, 5, 5}));
    // The box runs from -4 to 6 on each axis. WithMax and WithMin move one corner and keep the
    // other, so the centre shifts too.
    EXPECT_EQ(BoundsExt::WithMax(box, {10, 10, 10}), Bounds::FromCorners({-4, -4, -4}, {10, 10, 10}));
    EXPECT_EQ(BoundsExt::WithMin(box, {0, 0, 0}), Bounds::FromCorners({0, 0, 0}, {6, 6, 6}));
    EXPECT_EQ(BoundsExt::WithCenter(box, {0, 0, 0}), (Bounds{{}, {5, 5, 5}}));
    EXPECT_EQ(BoundsExt::WithExtents(box, {1, 1, 1}), (Bounds{{1, 1, 1}, {1, 1, 1}}));

    // The radius is half the length of all the extents, so a flat box is left along its thin axis.
    RandomSource random(3);
    const Bounds flat{{}, {4, 0, 4}};
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec3 point = BoundsExt::GetRandomPointInside(flat, random);
        // The extents (4, 0, 4) have a length of about 5.66, so points lie within about 2.83 of
        // the centre. The small addition allows for rounding.
        EXPECT_LE(point.Length(), flat.extents.Length() * 0.5f + 1e-4f);
        highest = std::max(highest, point.y);
    }
    EXPECT_GT(highest, 0.5f);
}

TEST(SpriteExt, OnlyANegativeDirectionFlips) {
    // Zero has no direction of its own and counts as normal.
    EXPECT_EQ(SpriteExt::GetOrientation(0), SpriteExt::Orientation::Normal);
    EXPECT_EQ(SpriteExt::GetOrientation(-0.01f), SpriteExt::Orientation::Flipped);
}

TEST(DebugDraw, TheBackCornersMirrorTheFrontOnesAndTurningKeepsTheOrigin) {
    const DebugDraw::Box box({10, 0, 0}, {1, 2, 3});
    // Front is the side of lower z. The corner is the origin plus (-1, 2, -3), which gives (9, 2,
    // -3).
    EXPECT_EQ(box.FrontTopLeft(), (Vec3{9, 2, -3}));
    EXPECT_EQ(box.BackTopLeft(), (Vec3{9, 2, 3}));
    EXPECT_EQ(box.BackBottomRight(), (Vec3{11, -2, 3}));

    const DebugDraw::Box turned({10, 0, 0}, {1, 2, 3}, Quat::AngleAxis(180, Vec3::up));
    // Half a turn about up makes the offset (-1, 2, -3) into (1, 2, 3). It is added to an unturned
    // origin, so x is 11.
    EXPECT_NEAR(turned.FrontTopLeft().x, 11, 1e-5f);
    EXPECT_NEAR(turned.FrontTopLeft().z, 3, 1e-5f);
    EXPECT_EQ(turned.Origin(), (Vec3{10, 0, 0}));
}

} // namespace
