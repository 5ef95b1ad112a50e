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

namespace {

class Layout : public WidgetTest {};

TEST_F(Layout, AColumnStacksFromTheTopAndSharesWhatIsLeft) {
    WidgetRect& column = AddRect(Root(), "column", {400, 1000});
    StackLayout& stack = column.Object().AddWith<StackLayout>([](StackLayout& added) {
        added.spacing = 20;
        added.padding = Insets::All(10);
        added.stretchesAcross = true;
    });
    WidgetRect& first = AddRect(column.Object(), "first", {100, 100});
    WidgetRect& growing = AddRect(column.Object(), "growing", {100, 100});
    growing.grow = 1;
    WidgetRect& last = AddRect(column.Object(), "last", {100, 200});
    Step();
    EXPECT_EQ(first.Area().Width(), 380) << "stretched across, inside the padding";
    EXPECT_NEAR(ScreenOf(first, Anchor::top).y, ScreenOf(column, Anchor::top).y - 10 * Canvas::ScreenScale(), 0.01f);
    EXPECT_NEAR(growing.Size().y, 1000 - 20 - 100 - 200 - 2 * 20, 0.01f);
    EXPECT_NEAR(ScreenOf(last, Anchor::bottom).y, ScreenOf(column, Anchor::bottom).y + 10 * Canvas::ScreenScale(),
                0.01f);

    // Without a growing item, a column that fits its content is just long enough.
    growing.Object().SetActive(false);
    stack.fitsContent = true;
    Step();
    EXPECT_NEAR(column.Size().y, 10 + 100 + 20 + 200 + 10, 0.01f);
}

TEST_F(Layout, AGridAlignsEachRowByItself) {
    WidgetRect& grid = AddRect(Root(), "grid", {500, 500});
    grid.Object().AddWith<GridLayout>([](GridLayout& added) { added.cellSize = {200, 100}; });
    std::vector<WidgetRect*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(&AddRect(grid.Object(), fmt::format("cell{}", i)));
    Step();
    // Two to a row; the lone third cell stands in the middle of its row.
    EXPECT_NEAR(ScreenOf(*cells[0]).y, ScreenOf(*cells[1]).y, 0.01f);
    EXPECT_NEAR(ScreenOf(*cells[2]).x, ScreenOf(grid).x, 0.01f);
    EXPECT_NEAR(ScreenOf(*cells[0], Anchor::right).x, ScreenOf(grid).x, 0.01f);
}

TEST_F(Layout, MovingOrReparentingAWidgetKeepsItWhereItWasPut) {
    WidgetRect& box = AddRect(Root(), "box", {100, 100}).Pin(Anchor::bottomLeft, {50, 50});
    Step();
    box.Object().SetLocalPosition(box.Object().LocalPosition() + Vec3{30, 0, 0});
    Step();
    EXPECT_EQ(box.AnchoredPosition(), (Vec2{80, 50}));

    WidgetRect& holder = AddRect(Root(), "holder", {400, 400}).SetAnchoredPosition({200, 0});
    Step();
    const Vec2 before = ScreenOf(box);
    box.Object().SetParent(holder.Object());
    Step();
    EXPECT_NEAR(ScreenOf(box).x, before.x, 0.01f);
    EXPECT_NEAR(ScreenOf(box).y, before.y, 0.01f);
}

} // namespace
