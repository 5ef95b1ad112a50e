/*
 * Arranges the child rectangles of a group in a stack or a grid. An arrangement gathers the items,
 * measures them, may resize its own rectangle to fit, and then places each item from the top left
 * inside the padding. The inputs of an arrangement are noted separately, so that a change in them
 * can be detected.
 */
#include "platform/widgets/LayoutGroups.h"

std::vector<WidgetRect*> LayoutGroup::Items() const {
    std::vector<WidgetRect*> items;
    // Only direct children count, in sibling order; inactive ones and those that ignore layout
    // take no room.
    for (SceneObject* child : Object().Children())
        if (auto* rect = child->Find<WidgetRect>(); rect && child->IsActive() && !rect->ignoresLayout)
            items.push_back(rect);
    return items;
}

void LayoutGroup::PlaceItem(WidgetRect& item, Vec2 topLeft, Vec2 size) {
    // Anchored at the parent's top left corner, where the pivot's offset follows from the size.
    const Rect parent = item.Object().Parent()->Get<WidgetRect>().Area();
    const Vec2 corner{parent.min.x, parent.max.y};
    const Vec2 pivot = item.Pivot();
    // Y grows upward, so the pivot lies below the top edge: an item of 40 by 20 with a central
    // pivot is moved by 20 and -10.
    const Vec2 position = topLeft - corner + Vec2{size.x * pivot.x, -size.y * (1 - pivot.y)};
    if (item.AnchorMin() != Anchor::topLeft || item.AnchorMax() != Anchor::topLeft)
        item.SetAnchors(Anchor::topLeft, Anchor::topLeft);
    // With both anchors on one point the size delta is the size itself, which is why the anchors
    // are set first.
    item.SetSizeDelta(size).SetAnchoredPosition(position);
}

bool LayoutGroup::NoteGroupInputs() {
    return groupInputs.Note(IsRunning(), padding, alignment, fitsContent, Items());
}

bool StackLayout::NoteInputs() {
    // Called on its own line so that both notes are brought up to date; inside the condition below
    // it could be skipped.
    const bool hasNewShared = NoteGroupInputs();
    return inputs.Note(isRow, spacing, stretchesAcross) || hasNewShared;
}

bool GridLayout::NoteInputs() {
    const bool hasNewShared = NoteGroupInputs();
    return inputs.Note(cellSize, spacing, columns) || hasNewShared;
}

void StackLayout::Arrange() {
    const std::vector<WidgetRect*> items = Items();
    // Along is the direction of the stack, across the other one.
    const auto along = [this](Vec2 v) { return isRow ? v.x : v.y; };
    const auto across = [this](Vec2 v) { return isRow ? v.y : v.x; };
    const auto make = [this](float alongValue, float acrossValue) {
        return isRow ? Vec2{alongValue, acrossValue} : Vec2{acrossValue, alongValue};
    };

    float fixed = 0, shares = 0;
    for (const WidgetRect* item : items) {
        shares += item->grow;
        fixed += item->grow > 0 ? 0 : along(item->Size());
    }
    // There is one gap fewer than items. The count is raised to at least 1 because it is unsigned
    // and would wrap below zero for an empty group.
    fixed += spacing * static_cast<float>(std::max<size_t>(items.size(), 1) - 1);

    WidgetRect& own = Rectangle();
    // Growing items live off spare room, so a stack that has them keeps its length.
    if (fitsContent && shares == 0) {
        const Vec2 size = own.Size();
        own.SetSize(make(fixed + along(padding.Total()), across(size)));
    }
    // Read after the resize above, so that the items are placed in the new area.
    const Rect inner = padding.Inside(own.Area());
    const float room = along(inner.Size());
    const float spare = std::max(0.0f, room - fixed);
    // Columns run down from the top, rows right from the left.
    const float gather = isRow ? alignment.x : 1 - alignment.y;
    // Growing items use up the spare room, which leaves nothing to align.
    float cursor = shares > 0 ? 0 : spare * gather;

    for (WidgetRect* item : items) {
        // With a room of 330, fixed lengths and gaps of 130 leave 200, which items growing by 1
        // and 3 split into 50 and 150.
        const float length = item->grow > 0 ? spare * item->grow / shares : along(item->Size());
        const float width = stretchesAcross ? across(inner.Size()) : across(item->Size());
        const float acrossShare = isRow ? alignment.y : alignment.x;
        const float acrossStart = (across(inner.Size()) - width) * acrossShare;
        const Vec2 topLeft = isRow ? Vec2{inner.min.x + cursor, inner.min.y + acrossStart + width}
                                   : Vec2{inner.min.x + acrossStart, inner.max.y - cursor};
        PlaceItem(*item, topLeft, make(length, width));
        cursor += length + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<WidgetRect*> items = Items();
    WidgetRect& own = Rectangle();
    const float innerWidth = own.Size().x - padding.Total().x;
    // One spacing is added because the last cell has no gap after it: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110, or 3. A narrow group still gets one column.
    const int perRow =
        columns > 0 ? columns : std::max(1, FloorToInt((innerWidth + spacing.x) / (cellSize.x + spacing.x)));
    const int count = static_cast<int>(items.size());
    // Rounds up: 7 items at 3 to a row need 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const float height = rows > 0 ? static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y : 0;
    if (fitsContent)
        own.SetSize({own.Size().x, height + padding.Total().y});

    const Rect inner = padding.Inside(own.Area());
    const float top = inner.max.y - std::max(0.0f, inner.Height() - height) * (1 - alignment.y);
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow, column = index % perRow;
        // The last row may be short, and is aligned by its own width: of those 7 items it holds 1,
        // which is centred if the alignment is.
        const int inRow = std::min(perRow, count - row * perRow);
        const float rowWidth = static_cast<float>(inRow) * (cellSize.x + spacing.x) - spacing.x;
        const float left = inner.min.x + std::max(0.0f, inner.Width() - rowWidth) * alignment.x;
        PlaceItem(*items[static_cast<size_t>(index)],
                  {left + static_cast<float>(column) * (cellSize.x + spacing.x),
                   top - static_cast<float>(row) * (cellSize.y + spacing.y)},
                  cellSize);
    }
}
