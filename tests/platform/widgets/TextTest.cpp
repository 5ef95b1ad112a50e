/*
 * Checks how text is measured, shrunk, wrapped and drawn. One group of tests runs a table of texts
 * through several screen sizes and holds both the measured size and the drawn vertices to the
 * widget's rectangle. The others set a few fields, call Step and read the fitted size, the
 * rectangle or the draw list. The last one also watches the glyph atlas, whose page count shows
 * whether glyphs were made at all.
 */
#include "WidgetTest.h"

#include "platform/render/Camera.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/TextWidget.h"

namespace {

struct FitCase {
    const char* name;
    std::string text;
    // In layout units, so it stays the same while the screen's scale changes.
    Vec2 room;
    bool wraps;
};

const FitCase fits[] = {
    {"ShortInRoom", "Play", {400, 120}, false},
    {"LongLine", "Accept and continue to the harbour", {420, 100}, false},
    {"WrappedParagraph",
     "We store your settings and progress on this device only, and send nothing anywhere until you agree.",
     {700, 300},
     true},
    {"OneLongWord", "Supercalifragilisticexpialidocious", {300, 200}, true},
    {"IconsAmongLetters", fmt::format("{} 1,250  {} 30", Icons::coins, Icons::star), {260, 80}, false},
    {"LineBreaks", "First\nSecond\nThird", {600, 260}, false},
};

class TextFit : public WidgetTest, public testing::WithParamInterface<FitCase> {};

TEST_P(TextFit, NeverReachesOutsideItsRectangle) {
    const FitCase& given = GetParam();
    // The same room covers a different number of pixels on each screen, so a fit that holds at one
    // scale may be upset by rounding at another.
    for (const auto [width, height] : {std::pair{405, 720}, std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        SetScreen(width, height);
        WidgetRect& rect = AddRect(Root(), given.name, given.room);
        TextWidget& shown = rect.Object().AddWith<TextWidget>([&](TextWidget& text) {
            text.text = given.text;
            text.size = 80;
            text.wraps = given.wraps;
            // Lets the size go down to a fifth, from 80 to 16, so that the long texts have a size
            // at which they fit.
            text.minShrink = 0.2f;
            text.outline = 0.1f;
            text.drop = 0.08f;
        });
        Step();
        EXPECT_LE(shown.TextSize().x, given.room.x + 0.01f) << width << "×" << height;
        EXPECT_LE(shown.TextSize().y, given.room.y + 0.01f) << width << "×" << height;

        // What is drawn, outline and drop included, lies inside the rectangle on the screen.
        DrawList list;
        canvas->Draw(list, {});
        ASSERT_FALSE(list.Vertices().empty());
        const Vec2 low = ScreenOf(rect, Anchor::bottomLeft), high = ScreenOf(rect, Anchor::topRight);
        for (const DrawVertex& vertex : list.Vertices()) {
            // The slack is in pixels and allows for glyph pictures that reach slightly past the
            // measured outline.
            EXPECT_GE(vertex.position.x, low.x - 1.5f);
            EXPECT_LE(vertex.position.x, high.x + 1.5f);
            EXPECT_GE(vertex.position.y, low.y - 1.5f);
            EXPECT_LE(vertex.position.y, high.y + 1.5f);
        }
        // The canvas draws everything on it. A text left over from one screen would be in the next
        // list and be measured against the wrong rectangle.
        DestroyNow(rect.Object());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextFit, testing::ValuesIn(fits), [](const auto& info) { return info.param.name; });

class Text : public WidgetTest {
protected:
    // The default room is wide enough for a short text at its size of 60; a test that wants
    // shrinking or wrapping passes a smaller one.
    TextWidget& Add(std::string text, Vec2 room = {1000, 400}) {
        return AddRect(Root(), "text", room).Object().AddWith<TextWidget>([&](TextWidget& shown) {
            shown.text = std::move(text);
            shown.size = 60;
        });
    }
};

TEST_F(Text, KeepsItsSizeWhenItFitsAndShrinksNoFurtherThanAllowed) {
    TextWidget& roomy = Add("Harbour");
    TextWidget& cramped = Add("A very long line of text indeed", {200, 100});
    cramped.minShrink = 0.5f;
    Step();
    EXPECT_EQ(roomy.FittedSize(), 60);
    // Half of 60 is the floor. Thirty-one characters still do not fit into 200 units at that size,
    // so the text stays at 30 and the log says so.
    EXPECT_EQ(cramped.FittedSize(), 30);
    EXPECT_TRUE(Logged("\"A very long line of text indeed\" needs")) << "content hears that it does not fit";
}

TEST_F(Text, WrapsAtBlanksAndAlignsEachLine) {
    TextWidget& shown = Add("one two three four five six", {420, 600});
    shown.wraps = true;
    shown.alignment = Anchor::right;
    Step();
    // Breaking the line is enough here, so the text must wrap and keep its full size instead of
    // shrinking.
    EXPECT_EQ(shown.FittedSize(), 60);
    EXPECT_GT(shown.TextSize().y, 2 * 60) << "several lines";
    // The room's height is ample, so the width is the limit that a missed break would overstep.
    EXPECT_LE(shown.TextSize().x, 420);
}

TEST_F(Text, FitsItsRectangleToItself) {
    TextWidget& shown = Add("Coins");
    shown.fit = TextWidget::Fit::Width;
    Step();
    // The width measured from the word, which replaces the room of 1000 that the text was given.
    // The text is then changed as a plain field, and the next Step has to notice it.
    const float oneWord = shown.Rectangle().Size().x;
    shown.text = "Coins and more coins";
    Step();
    EXPECT_GT(shown.Rectangle().Size().x, oneWord);
    EXPECT_NEAR(shown.Rectangle().Size().x, shown.TextSize().x, 0.01f);
}

TEST_F(Text, ShowsMarkupAndBadBytesAsTheyAre) {
    Add("<b>Ahab</b>\xff");
    Step();
    DrawList list;
    canvas->Draw(list, {});
    // Eleven characters and a stand-in for the bad byte, each one quad.
    EXPECT_EQ(list.Indices().size(), 12 * 6);
}

// A name tag that stands beside the eye, out of sight, measures hundreds of pixels a unit there: its glyphs at that
// size would fill the atlas with pictures that nobody sees.
TEST_F(Text, ANameTagOutOfSightDrawsNoGlyphs) {
    SceneObject& eye = SceneObject::Create("camera");
    eye.tag = Camera::mainTag;
    eye.Add<Camera>();
    Canvas& tag = SceneObject::Create("nameTag").AddWith<Canvas>([](Canvas& added) {
        added.space = CanvasSpace::World;
        added.worldStage = DrawStage::AboveWorld;
    });
    // Makes the tag 6 units wide, so at 12 units to the side it reaches from 9 to 15 while
    // standing half a unit ahead of the eye, well outside the view.
    tag.Object().SetLocalScale(0.02f);
    tag.Rectangle().SetSizeDelta({300, 80});
    AddRect(tag.Object(), "name", {300, 80}).Object().AddWith<TextWidget>([](TextWidget& shown) {
        shown.text = "Skipper";
        shown.size = 60;
        shown.outline = 0.1f;
    });
    // Moves the tag, lets a Step take the new place in and counts what is drawn. Drawing is what
    // may put glyphs into the atlas, so the order of the calls below matters.
    const auto DrawnAt = [&](Vec3 position) {
        tag.Object().SetPosition(position);
        Step();
        DrawList list;
        tag.Draw(list, {});
        return list.Indices().size();
    };
    EXPECT_EQ(DrawnAt({12, 0, 0.5f}), 0) << "beside the eye";
    // Has to be checked before the tag is drawn in view, since that drawing makes the first page.
    EXPECT_EQ(Engine::Get<Fonts>().PageCount(), 0);
    EXPECT_GT(DrawnAt({0, 0, 20}), 0) << "ahead of it";
    EXPECT_EQ(Engine::Get<Fonts>().PageCount(), 1);
}

} // namespace
