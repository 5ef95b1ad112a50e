/*
 * Walks the visible objects, turns each running, non-empty text into screen rectangles and checks
 * them with expectations that do not stop the walk, so one call can report several faults. Each
 * text is held against those before it in the list, which tests a pair just once. The returned
 * count lets a caller notice that nothing was on show.
 */
#include "support/ReadableText.h"

#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetQueries.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

Rect OnScreen(const WidgetRect& rect) {
    const Rect area = rect.Area();
    return {*rect.LocalToScreen(area.min), *rect.LocalToScreen(area.max)};
}

} // namespace

int ExpectReadableText() {
    const Rect whole{{}, Engine::Get<Screen>().Size()};
    std::vector<std::pair<const TextWidget*, Rect>> texts;
    for (const SceneObject* object : WidgetQueries::Visible()) {
        const auto* text = object->Find<TextWidget>();
        if (!text || !text->IsRunning() || text->text.empty())
            continue;
        SCOPED_TRACE(object->Path());
        const Rect bounds = OnScreen(text->Rectangle());
        // Shrinking by half a unit on each side forgives rounding: an edge at -0.3 moves to 0.2
        // and still counts as inside.
        EXPECT_TRUE(whole.Intersection(bounds.Grown(-0.5f)) == bounds.Grown(-0.5f)) << "inside the screen";
        EXPECT_LE(text->TextSize().x, text->Rectangle().Size().x + 0.01f);
        EXPECT_LE(text->TextSize().y, text->Rectangle().Size().y + 0.01f);
        EXPECT_GE(text->FittedSize() * Canvas::ScreenScale(), 11) << "readable on a phone";
        // Where two texts share the screen, what they draw does not meet.
        const Rect area = text->Rectangle().Area();
        // The alignment shares out the spare room: a text 60 wide in an area 100 wide starts 20 in
        // when its alignment is 0.5.
        const Vec2 start = area.min + (area.Size() - text->TextSize()) * text->alignment;
        const Rect drawn{*text->Rectangle().LocalToScreen(start),
                         *text->Rectangle().LocalToScreen(start + text->TextSize())};
        // A text whose object lies within the other one's is let off.
        for (const auto& [other, otherDrawn] : texts)
            if (!other->Object().IsWithin(text->Object()) && !text->Object().IsWithin(other->Object()))
                EXPECT_TRUE(otherDrawn.Intersection(drawn).IsEmpty()) << "overlaps " << other->Object().Path();
        texts.emplace_back(text, drawn);
    }
    return static_cast<int>(texts.size());
}
