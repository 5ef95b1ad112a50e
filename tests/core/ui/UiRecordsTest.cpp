/*
 * Checks two interface helpers: a snapshot of a widget's layout that can be written back, and a
 * sprite looked up by resource path. The layout test takes a snapshot, changes the widget, writes
 * the snapshot back and compares a fresh one with the first.
 */
#include "core/ui/RectTransformParameters.h"
#include "core/ui/SpriteUtilities.h"
#include "platform/render/Resources.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/WidgetRect.h"
#include "support/EngineTest.h"

namespace {

using UiRecords = EngineTest;

// Putting a world placement back goes through the parents' placements, which rounds in the last digits.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(UiRecords, ASnapshotPutsAllTenValuesBackAndAnEmptyOneTouchesNothing) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    WidgetRect& rect = canvas.AddChild("panel").Add<WidgetRect>();
    // The two coordinates differ in each pair, so a swapped or mixed-up value would show after
    // restoring.
    rect.SetAnchors({0.2f, 0.3f}, {0.6f, 0.9f}).SetPivot({0.25f, 0.75f}).SetSizeDelta({40, -20});
    rect.SetAnchoredPosition({12, 34});
    rect.Object().SetLocalScale(2);
    Step();

    // Holds its own values, so the changes that follow do not reach it.
    const RectTransformParameters portrait(rect);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({300, 100});
    rect.SetAnchoredPosition({-50, 7});
    rect.Object().SetLocalScale(1);
    const RectTransformParameters landscape(rect);

    // A snapshot taken from no widget writes nothing, so the size set just above stays.
    RectTransformParameters().CopyParametersInto(rect);
    EXPECT_EQ(rect.SizeDelta(), (Vec2{300, 100}));

    portrait.CopyParametersInto(rect);
    const RectTransformParameters restored(rect);
    ExpectNear(restored.anchoredPosition, portrait.anchoredPosition);
    ExpectNear(restored.anchorMin, portrait.anchorMin);
    ExpectNear(restored.anchorMax, portrait.anchorMax);
    ExpectNear(restored.offsetMin, portrait.offsetMin);
    ExpectNear(restored.offsetMax, portrait.offsetMax);
    ExpectNear(restored.pivot, portrait.pivot);
    ExpectNear(restored.sizeDelta, portrait.sizeDelta);
    EXPECT_EQ(restored.localScale, portrait.localScale);
    // Confirms that the two layouts really differed: 40 by -20 against 300 by 100. Otherwise the
    // comparisons above would pass without any restoring.
    EXPECT_NE(restored.sizeDelta, landscape.sizeDelta);
}

TEST_F(UiRecords, ASpriteFromResourcesIsTheWholeTexturePivotedAtItsCorner) {
    Resources::Register("backgrounds/dawn", [] { return Sprite::Whole(std::make_shared<Texture>(64, 32)); });
    const Sprite dawn = SpriteUtilities::CreateSpriteFromResources("backgrounds/dawn");
    ASSERT_TRUE(dawn);
    EXPECT_EQ(dawn.region.Size(), (Vec2{64, 32}));
    EXPECT_EQ(dawn.pivot, (Vec2{0, 0}));
    EXPECT_EQ(dawn.pixelsPerUnit, 100);

    // A path that was never registered gives an empty sprite and a log entry, not an exception.
    EXPECT_FALSE(SpriteUtilities::CreateSpriteFromResources("backgrounds/dusk"));
    EXPECT_TRUE(Logged("Could not find texture at path : backgrounds/dusk"));
}

} // namespace
