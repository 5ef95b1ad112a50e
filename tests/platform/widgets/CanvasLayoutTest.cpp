/*
 * Builds small widget trees and checks the sizes and places that layout gives them. As a rule a
 * test changes the tree, calls Step so that layout runs, and then reads sizes or screen points
 * back; screen heights run upward from the bottom edge. The parameterised tests repeat one check
 * over a table, first of screen shapes and then of changes made to a finished layout. That second
 * group builds the same form twice, changes one copy late, builds the other with the change
 * already in it, and compares the two trees widget by widget.
 */
#include "WidgetTest.h"

#include "platform/widgets/LayoutGroups.h"
#include "platform/widgets/TextWidget.h"

#include <functional>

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
    // Stretch leaves the margins in the width of the size delta, so that width is handed back
    // unchanged and just the height is set. With the pivot at the bottom, the 200 units rise from
    // the edge of the screen instead of spreading to both sides of it.
    bar.SetPivot(Anchor::bottom).SetSizeDelta({bar.SizeDelta().x, 200});
    WidgetRect& middle = AddRect(Root(), "middle", {1080, 1920});
    Step();

    // The scale has to be the smaller of the two ratios of screen to layout. Tall gives 720 / 1080
    // = 0.667 and 1560 / 1920 = 0.8125, so the layout covers 720 by 1280 pixels; Landscape gives
    // 1.778 and 0.5625, so it covers 607.5 by 1080. The larger ratio would push one side off the
    // screen.
    const float scale = Canvas::ScreenScale();
    // The whole 1080×1920 layout is on the screen, touching two of its edges.
    const Vec2 layout = Canvas::layoutSize * scale;
    EXPECT_LE(layout.x, static_cast<float>(screen.width) + 0.5f);
    EXPECT_LE(layout.y, static_cast<float>(screen.height) + 0.5f);
    // One side has to match the screen, or a scale that is simply too small would pass the two
    // checks above.
    EXPECT_TRUE(std::abs(layout.x - static_cast<float>(screen.width)) < 0.5f ||
                std::abs(layout.y - static_cast<float>(screen.height)) < 0.5f);
    EXPECT_NEAR(ScreenOf(middle).x, screen.width / 2.0f, 0.5f);
    EXPECT_NEAR(ScreenOf(middle).y, screen.height / 2.0f, 0.5f);

    // Pinned to the corner of the screen, whatever its shape.
    const Vec2 cornerTopRight = ScreenOf(corner, Anchor::topRight);
    // Offsets are in layout units and shrink with the scale: on Tall, 60 and 40 units come to 40
    // and 26.7 pixels, which puts this point at (680, 1533.3).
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
    // The item asked for a width of 100, but stretching replaces that with the column's 400 less
    // 10 of padding on either side.
    EXPECT_EQ(first.Area().Width(), 380) << "stretched across, inside the padding";
    EXPECT_NEAR(ScreenOf(first, Anchor::top).y, ScreenOf(column, Anchor::top).y - 10 * Canvas::ScreenScale(), 0.01f);
    // The one item with a share ends up with the length that the others leave: 1000 less 20 of
    // padding, 300 for the fixed items and 40 for two gaps is 640.
    EXPECT_NEAR(growing.Size().y, 1000 - 20 - 100 - 200 - 2 * 20, 0.01f);
    EXPECT_NEAR(ScreenOf(last, Anchor::bottom).y, ScreenOf(column, Anchor::bottom).y + 10 * Canvas::ScreenScale(),
                0.01f);

    // Without a growing item, a column that fits its content is just long enough.
    growing.Object().SetActive(false);
    // The inactive item drops out together with its gap. Two items have a single gap of 20 between
    // them, so the column goes from 1000 to 340.
    stack.fitsContent = true;
    Step();
    EXPECT_NEAR(column.Size().y, 10 + 100 + 20 + 200 + 10, 0.01f);
}

TEST_F(Layout, AGridAlignsEachRowByItself) {
    WidgetRect& grid = AddRect(Root(), "grid", {500, 500});
    // Two cells take 400 of the 500 units and a third would need 600, so the row breaks after the
    // second.
    grid.Object().AddWith<GridLayout>([](GridLayout& added) { added.cellSize = {200, 100}; });
    std::vector<WidgetRect*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(&AddRect(grid.Object(), fmt::format("cell{}", i)));
    Step();
    // Two to a row; the lone third cell stands in the middle of its row.
    EXPECT_NEAR(ScreenOf(*cells[0]).y, ScreenOf(*cells[1]).y, 0.01f);
    EXPECT_NEAR(ScreenOf(*cells[2]).x, ScreenOf(grid).x, 0.01f);
    // The full row has 50 units free at either end, so the seam between its cells lies at 250, the
    // middle of the grid.
    EXPECT_NEAR(ScreenOf(*cells[0], Anchor::right).x, ScreenOf(grid).x, 0.01f);
}

TEST_F(Layout, MovingOrReparentingAWidgetKeepsItWhereItWasPut) {
    WidgetRect& box = AddRect(Root(), "box", {100, 100}).Pin(Anchor::bottomLeft, {50, 50});
    Step();
    // The move goes through the scene object and not through the rectangle's setters, so layout
    // has to turn the new position into an anchored one: 50 + 30 = 80. The Step before it matters,
    // because the position read here must already be the laid-out one.
    box.Object().SetLocalPosition(box.Object().LocalPosition() + Vec3{30, 0, 0});
    Step();
    EXPECT_EQ(box.AnchoredPosition(), (Vec2{80, 50}));

    WidgetRect& holder = AddRect(Root(), "holder", {400, 400}).SetAnchoredPosition({200, 0});
    Step();
    // Read once the holder has its place and just before the change of parent. The holder's centre
    // is 200 units off the root's, so a box that merely kept its anchored numbers would jump.
    const Vec2 before = ScreenOf(box);
    box.Object().SetParent(holder.Object());
    Step();
    EXPECT_NEAR(ScreenOf(box).x, before.x, 0.01f);
    EXPECT_NEAR(ScreenOf(box).y, before.y, 0.01f);
}

} // namespace

namespace {

// A column that fits its content: a wrapped title, a row with a share and a measured number, and a grid.
struct Form {
    std::string title = "Harbour";
    float numberSize = 40;
    // The row starts with three items and so two gaps: they take 10 units at a spacing of 5 and 50
    // at 25, which leaves the growing items 40 less to share.
    float rowSpacing = 5;
    // A share that is taken away leaves the item at its last length, so both keep one.
    float firstGrow = 1, secondGrow = 1;
    // Moves the first item to index 2, which is the last place while the row also holds the
    // number. A form that sets this therefore needs hasNumber as well.
    bool isFirstLast = false;
    bool hasNumber = true;
    // With 2, the five cells fall into three rows, so the grid's height changes and the column
    // around it has to follow.
    int columns = 0;
};

// Handles to the parts that a late change may touch. The widgets belong to the scene; these
// pointers are good for as long as the objects stay in it.
struct Built {
    WidgetRect* column;
    TextWidget* title;
    StackLayout* row;
    WidgetRect *first, *second;
    TextWidget* number;
    GridLayout* grid;
};

Built Build(SceneObject& parent, const Form& form) {
    // Value-initialised, so that number stays null for a form without one.
    Built built{};
    built.column = &AddRect(parent, "column", {400, 100});
    built.column->Object().AddWith<StackLayout>([](StackLayout& stack) {
        stack.spacing = 10;
        stack.padding = Insets::All(10);
        stack.fitsContent = true;
        stack.stretchesAcross = true;
    });
    SceneObject& column = built.column->Object();
    // Width and height depend on each other in turn: the column stretches the title across, the
    // text wraps at that width, the title takes its height from the lines, and the column takes
    // its own from the title.
    built.title = &AddRect(column, "title", {400, 100}).Object().AddWith<TextWidget>([&](TextWidget& text) {
        text.text = form.title;
        text.size = 60;
        text.wraps = true;
        text.fit = TextWidget::Fit::Height;
    });
    WidgetRect& row = AddRect(column, "row", {400, 80});
    built.row = &row.Object().AddWith<StackLayout>([&](StackLayout& stack) {
        stack.isRow = true;
        stack.spacing = form.rowSpacing;
    });
    built.first = &AddRect(row.Object(), "first", {60, 60});
    built.first->grow = form.firstGrow;
    built.second = &AddRect(row.Object(), "second", {60, 60});
    built.second->grow = form.secondGrow;
    if (form.hasNumber)
        built.number = &AddRect(row.Object(), "number", {40, 60}).Object().AddWith<TextWidget>([&](TextWidget& text) {
            text.text = "12";
            text.size = form.numberSize;
            text.fit = TextWidget::Fit::Width;
        });
    if (form.isFirstLast)
        built.first->Object().SetSiblingIndex(2);
    WidgetRect& grid = AddRect(column, "grid", {400, 100});
    built.grid = &grid.Object().AddWith<GridLayout>([&](GridLayout& cells) {
        cells.cellSize = {80, 80};
        cells.fitsContent = true;
        cells.columns = form.columns;
    });
    for (int i = 0; i < 5; ++i)
        AddRect(grid.Object(), fmt::format("cell{}", i));
    return built;
}

// Walks both trees in step and compares sizes and anchored positions, which are relative to the
// parent, so the trees may stand on different canvases. The path grows with each level and names
// the widget that differs. Both trees need a WidgetRect on every object.
void ExpectSameLayout(const SceneObject& changed, const SceneObject& fresh, const std::string& path) {
    const WidgetRect &a = changed.Get<WidgetRect>(), &b = fresh.Get<WidgetRect>();
    EXPECT_NEAR(a.Size().x, b.Size().x, 1e-3f) << path;
    EXPECT_NEAR(a.Size().y, b.Size().y, 1e-3f) << path;
    EXPECT_NEAR(a.AnchoredPosition().x, b.AnchoredPosition().x, 1e-3f) << path;
    EXPECT_NEAR(a.AnchoredPosition().y, b.AnchoredPosition().y, 1e-3f) << path;
    // Stops this branch before a child is asked for that the other tree lacks. The assertion
    // returns from this call alone, so the caller still goes on to the remaining siblings.
    ASSERT_EQ(changed.ChildCount(), fresh.ChildCount()) << path;
    for (int i = 0; i < changed.ChildCount(); ++i)
        ExpectSameLayout(changed.Child(i), fresh.Child(i), path + "/" + changed.Child(i).name);
}

struct LateChange {
    const char* name;
    // Applied to a form that has already settled. The second argument is a parent outside the
    // column, for a change that takes a widget away.
    std::function<void(Built&, SceneObject& elsewhere)> change;
    // The form that would have given the same outcome from the start; the two must be kept in
    // agreement by hand.
    Form result;
};

// Fields that change without a word, and changes of place and order that no setter announces.
const LateChange lateChanges[] = {
    {"TitleWraps",
     [](Built& form, SceneObject&) { form.title->text = "A harbour with a long name that wraps"; },
     {.title = "A harbour with a long name that wraps"}},
    {"NumberGrows", [](Built& form, SceneObject&) { form.number->size = 70; }, {.numberSize = 70}},
    {"RowSpacing", [](Built& form, SceneObject&) { form.row->spacing = 25; }, {.rowSpacing = 25}},
    {"Shares",
     [](Built& form, SceneObject&) {
         form.first->grow = 3;
         form.second->grow = 0.5f;
     },
     {.firstGrow = 3, .secondGrow = 0.5f}},
    {"Order", [](Built& form, SceneObject&) { form.first->Object().SetSiblingIndex(2); }, {.isFirstLast = true}},
    {"Columns", [](Built& form, SceneObject&) { form.grid->columns = 2; }, {.columns = 2}},
    {"MovedOutOfItsPlace",
     [](Built& form, SceneObject&) {
         // The row decides where its items stand, so the nudge is undone and the expected form is
         // the plain one. A box without a layout around it keeps such a move, as the test of
         // moving and reparenting shows.
         form.first->Object().SetLocalPosition(form.first->Object().LocalPosition() + Vec3{30, 7, 0});
     },
     {}},
    {"TakenOutOfTheRow",
     [](Built& form, SceneObject& elsewhere) { form.number->Object().SetParent(elsewhere); },
     {.hasNumber = false}},
};

class LateLayout : public WidgetTest, public testing::WithParamInterface<LateChange> {};

TEST_P(LateLayout, ComesOutAsIfBuiltThatWay) {
    const LateChange& late = GetParam();
    SceneObject& elsewhere = AddRect(Root(), "elsewhere").Object();
    Built changed = Build(Root(), {});
    // Lets the first layout come to rest, so that the change meets a settled canvas. Otherwise a
    // layout still under way could pick the new value up and hide that the change went unnoticed.
    for (int i = 0; i < 3; ++i)
        Step();
    late.change(changed, elsewhere);
    // On a canvas of its own, whose new widgets announce nothing to the changed one.
    const Built fresh = Build(SceneObject::Create("fresh").Add<Canvas>().Object(), late.result);
    // A column that fits what it holds settles over a few steps, as its rows do.
    for (int i = 0; i < 3; ++i)
        Step();
    ExpectSameLayout(changed.column->Object(), fresh.column->Object(), "column");
}

INSTANTIATE_TEST_SUITE_P(Changes, LateLayout, testing::ValuesIn(lateChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts its runs; it reads one field of its own.
class CountingRule final : public Widget, public LayoutRule {
public:
    float width = 100;
    int runs = 0;

    void Arrange() override {
        ++runs;
        // The height is passed back as it was, so the rule governs the width alone.
        Rectangle().SetSize({width, Rectangle().Size().y});
    }
    bool NoteInputs() override { return inputs.Note(width); }

private:
    LayoutInputs<float> inputs;
};

TEST_F(Layout, ACanvasIsLaidOutAgainOnlyWhenSomethingThatItReadsChanged) {
    WidgetRect& rect = AddRect(Root(), "counted");
    CountingRule& rule = rect.Object().Add<CountingRule>();
    for (int i = 0; i < 3; ++i)
        Step();
    // A baseline and not a fixed number, since the first layout may take several runs. The checks
    // below ask for more runs than before for the same reason.
    const int settled = rule.runs;
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(rule.runs, settled) << "nothing changed";

    rule.width = 300;
    Step();
    EXPECT_GT(rule.runs, settled);
    EXPECT_EQ(rect.Size().x, 300);

    const int resized = rule.runs;
    // No Step follows, so the change of screen has to bring the new run about by itself, though
    // the rule's own input is the same as before.
    SetScreen(800, 600);
    EXPECT_GT(rule.runs, resized) << "a new screen lays out everything";
}

} // namespace
