/*
 * Answers what can be seen, read and pressed on the screen canvases. Nothing is kept between
 * calls: SeenNow walks the canvases afresh through Collect, which lists objects with their part in
 * view, parents before children, and the queries filter that list by path, use or reach. Reach is
 * tested with Widgets::HitAt, so a widget may be visible and usable and still be covered. Pointers
 * and points describe the moment of the call; ask again after ScrollIntoView.
 */
#include "platform/widgets/WidgetQueries.h"

#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/PointerRouter.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/Widgets.h"

#include <fmt/format.h>

namespace {

struct Seen {
    SceneObject* object;
    Rect inView; // The part on the screen, in pixels; empty for what a scroll view holds out of view.
};

// `scrolled` gathers what a scroll view hides, which scrolling would bring into view.
void Collect(SceneObject& object, Rect clip, bool isInScroll, std::vector<Seen>& seen, std::vector<Seen>* scrolled) {
    const auto* rect = object.Find<WidgetRect>();
    // Ends the whole branch, as do the returns below.
    if (!rect || !rect->IsRunning())
        return;
    const Vec3 scale = object.WorldScale();
    if (scale.x == 0 || scale.y == 0)
        return;
    if (const auto* group = object.Find<CanvasGroup>(); group && group->IsRunning() && group->alpha <= 0)
        return;
    const auto bounds = rect->ScreenBounds();
    if (!bounds)
        return;
    const Rect inView = bounds->Intersection(clip);
    // Being out of view does not end the branch: without a mask, a child may lie outside its
    // parent's rectangle and still be seen.
    if (!inView.IsEmpty())
        seen.push_back({&object, inView});
    else if (isInScroll && scrolled)
        scrolled->push_back({&object, {}});
    if (const auto* mask = object.Find<ClipMask>(); mask && mask->IsRunning()) {
        // Under a mask that shows y from 0 to 300, a child from 320 to 380 has nothing in view. It
        // goes to `scrolled` if a scroll view stands on the mask's object or on a masked one
        // above.
        clip = inView;
        isInScroll = isInScroll || object.Find<ScrollView>();
    }
    for (SceneObject* child : object.Children())
        if (child->IsActive())
            Collect(*child, clip, isInScroll, seen, scrolled);
}

std::vector<Seen> SeenNow(std::vector<Seen>* scrolled = nullptr) {
    const Rect screen{{}, Engine::Get<Screen>().Size()};
    std::vector<Seen> seen;
    for (Canvas* canvas : Engine::Get<Widgets>().ScreenCanvases())
        Collect(canvas->Object(), screen, false, seen, scrolled);
    return seen;
}

// Matches whole names only: "OK" fits "Menu/OK", where a slash stands before it, but not
// "Menu/BOOK".
bool EndsWith(const std::string& path, std::string_view end) {
    return path == end ||
           (path.size() > end.size() && path.ends_with(end) && path[path.size() - end.size() - 1] == '/');
}

// Walks all the canvases for one widget, and Usable and Describe come here again for each widget
// whose reach they test.
std::optional<Rect> InView(const SceneObject& widget) {
    for (const Seen& seen : SeenNow())
        if (seen.object == &widget)
            return seen.inView;
    return std::nullopt;
}

} // namespace

namespace WidgetQueries {

std::vector<SceneObject*> Visible() {
    std::vector<SceneObject*> found;
    for (const Seen& seen : SeenNow())
        found.push_back(seen.object);
    return found;
}

SceneObject* FindVisible(std::string_view pathEnd) {
    SceneObject* found = nullptr;
    // Does not stop at the first match: the last one wins, so a child is preferred to its parent
    // and a later sibling to an earlier one.
    for (const Seen& seen : SeenNow())
        if (EndsWith(seen.object->Path(), pathEnd))
            found = seen.object;
    return found;
}

SceneObject* FindShown(std::string_view pathEnd) {
    std::vector<Seen> scrolled;
    // Called only to fill `scrolled`. A match in view is preferred, and among the hidden ones the
    // first is taken.
    SeenNow(&scrolled);
    if (SceneObject* found = FindVisible(pathEnd))
        return found;
    for (const Seen& seen : scrolled)
        if (EndsWith(seen.object->Path(), pathEnd))
            return seen.object;
    return nullptr;
}

std::vector<SceneObject*> Usable() {
    std::vector<SceneObject*> found;
    for (const Seen& seen : SeenNow()) {
        SceneObject& object = *seen.object;
        const bool isHandler = object.Find<Control>() || object.Find<DragHandler>() || object.Find<PressHandler>();
        // The reach is tested last because it costs another walk and up to 26 hit tests.
        if (isHandler && IsUsable(object) && ReachablePoint(object))
            found.push_back(&object);
    }
    return found;
}

// The middle of the visible part, not of the whole widget: if x from 0 to 100 is cut to 60 to 100,
// the point is at 80. Something else may cover it.
std::optional<Vec2> ScreenPoint(const SceneObject& widget) {
    const auto inView = InView(widget);
    return inView ? std::optional(inView->Center()) : std::nullopt;
}

std::optional<Vec2> ReachablePoint(const SceneObject& widget) {
    const auto inView = InView(widget);
    if (!inView)
        return std::nullopt;
    Widgets& widgets = Engine::Get<Widgets>();
    auto& target = const_cast<SceneObject&>(widget);
    const SceneObject* handler = NearestWith<PressHandler>(&target);
    if (!handler)
        handler = NearestWith<DragHandler>(&target);
    const auto reaches = [&](Vec2 point) {
        SceneObject* hit = widgets.HitAt(point);
        if (!hit)
            return false;
        if (hit == &widget || hit->IsWithin(widget))
            return true;
        // A hit outside the widget still counts if it leads to the same handler, as when a
        // button's icon lies over its label.
        return handler && (NearestWith<PressHandler>(hit) == handler || NearestWith<DragHandler>(hit) == handler);
    };
    // The middle first, then ever further out on a grid.
    constexpr int steps = 4;
    std::vector<Vec2> shares{{0.5f, 0.5f}};
    // Shares run 0.1, 0.3, 0.5, 0.7, 0.9 on each axis, so no point falls on the very edge.
    for (int y = 0; y <= steps; ++y)
        for (int x = 0; x <= steps; ++x)
            shares.push_back(
                {(static_cast<float>(x) + 0.5f) / (steps + 1), (static_cast<float>(y) + 0.5f) / (steps + 1)});
    // Points equally far from the middle are ordered by y, then x, so that the same layout gives
    // the same answer each time.
    std::ranges::sort(shares, [](Vec2 a, Vec2 b) {
        const float toA = (a - Vec2{0.5f, 0.5f}).SqrLength(), toB = (b - Vec2{0.5f, 0.5f}).SqrLength();
        return toA != toB ? toA < toB : std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });
    for (const Vec2 share : shares)
        if (const Vec2 point = inView->PointAt(share); reaches(point))
            return point;
    return std::nullopt;
}

bool IsUsable(const SceneObject& widget) {
    // A widget with no control counts as usable, which lets bare drag and press handlers through.
    const Control* control = widget.FindInParents<Control>();
    return !control || control->IsUsable();
}

std::string TextOf(SceneObject& widget) {
    // A field answers with what was typed alone, so an empty one gives no text even while its
    // placeholder shows.
    if (const auto* field = widget.Find<TextField>())
        return field->Text();
    std::vector<std::string> pieces;
    for (const TextWidget* shown : widget.FindAllInChildren<TextWidget>()) {
        if (!shown->IsRunning())
            continue;
        std::u32string characters = DecodeUtf8(shown->text);
        // A text made only of icons ends up empty and adds no piece, so no stray spaces are joined
        // in.
        std::erase_if(characters, [](char32_t c) { return Icons::IsIcon(c); });
        if (const std::string plain{Trim(EncodeUtf8(characters))}; !plain.empty())
            pieces.push_back(plain);
    }
    return Join(pieces, " ");
}

void ScrollIntoView(SceneObject& widget) {
    const auto* rect = widget.Find<WidgetRect>();
    if (!rect)
        return;
    // Starts at the parent, so a scroll view is not asked to reveal itself, and goes on outwards
    // through nested ones.
    for (SceneObject* at = widget.Parent(); at; at = at->Parent())
        if (auto* scroll = at->Find<ScrollView>(); scroll && scroll->IsRunning())
            scroll->Reveal(*rect);
}

std::vector<std::string> Describe() {
    std::vector<std::string> lines;
    for (const Seen& seen : SeenNow()) {
        SceneObject& object = *seen.object;
        const bool isControl = object.Find<Control>() != nullptr;
        const auto* shown = object.Find<TextWidget>();
        // A button and the label inside it each get a line, both with the label's text.
        if (!isControl && !(shown && shown->IsRunning() && !shown->text.empty()))
            continue;
        std::string line = object.Path();
        if (const std::string text = TextOf(object); !text.empty())
            line += fmt::format(" \"{}\"", text);
        // Disabled is decided first, so a control that is both disabled and covered is only called
        // disabled.
        if (isControl)
            line += IsUsable(object) ? (ReachablePoint(object) ? "" : " (covered)") : " (disabled)";
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace WidgetQueries

// Judges the one widget that FindVisible picks. If that is disabled or covered the answer is
// empty, even when another match could be pressed.
std::optional<Vec2> WidgetQueries::PressablePoint(std::string_view pathEnd) {
    const SceneObject* widget = FindVisible(pathEnd);
    return widget && IsUsable(*widget) ? ReachablePoint(*widget) : std::nullopt;
}
