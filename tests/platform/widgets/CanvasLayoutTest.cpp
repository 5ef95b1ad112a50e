#include "WidgetTest.h"

#include "platform/widgets/LayoutGroups.h"

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
};

// Tall phones, the layout's own shape, a tablet, and landscape.
const ScreenCase screens[] = {
    {"Tall", 720, 1560}, {"Layout", 1080, 1920}, {"Small", 405, 720}, {"Tablet", 1536, 2048}, {"Landscape", 1920, 1080},
};

class CanvasLayout : public WidgetTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasLayout, FitsTheLayoutWholeAndSpreadsAnchorsToTheEdges) {
    const ScreenCase& screen = GetParam();
    SetScreen(screen.width, screen.height);

    WidgetRect& corner = AddRect(Root(), "corner", {100, 60}).Pin(Anchor::topRight, {-60, -40});
    WidgetRect& bar =
        AddRect(Root(), "bar").Stretch({.left = 20, .right = 20}, Anchor::bottomLeft, Anchor::bottomRight);
    bar.SetPivot(Anchor::bottom).SetSizeDelta({bar.SizeDelta().x, 200});
    WidgetRect& middle = AddRect(Root(), "middle", {1080, 1920});
    Step();

    const float scale = Canvas::ScreenScale();
    // The whole 1080×1920 layout is on the screen, touching two of its edges.
    const Vec2 layout = Canvas::layoutSize * scale;
    EXPECT_LE(layout.x, static_cast<float>(screen.width) + 0.5f);
    EXPECT_LE(layout.y, static_cast<float>(screen.height) + 0.5f);
    EXPECT_TRUE(std::abs(layout.x - static_cast<float>(screen.width)) < 0.5f ||
                std::abs(layout.y - static_cast<float>(screen.height)) < 0.5f);
    EXPECT_NEAR(ScreenOf(middle).x, screen.width / 2.0f, 0.5f);
    EXPECT_NEAR(ScreenOf(middle).y, screen.height / 2.0f, 0.5f);

    // Pinned to the corner of the screen, whatever its shape.
    const Vec2 cornerTopRight = ScreenOf(corner, Anchor::topRight);
    EXPECT_NEAR(cornerTopRight.x, static_cast<float>(screen.width) - 60 * scale, 0.5f);
    EXPECT_NEAR(cornerTopRight.y, static_cast<float>(screen.height) - 40 * scale, 0.5f);

    // Stretched along the bottom edge, with its margins.
    EXPECT_NEAR(ScreenOf(bar, Anchor::bottomLeft).x, 20 * scale, 0.5f);
    EXPECT_NEAR(ScreenOf(bar, Anchor::bottomRight).x, static_cast<float>(screen.width) - 20 * scale, 0.5f);
    EXPECT_NEAR(ScreenOf(bar, Anchor::bottomLeft).y, 0, 0.5f);
    EXPECT_NEAR(bar.Size().y, 200, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasLayout, testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
