#pragma once

#include "platform/widgets/WidgetRect.h"

// Places the active child rectangles of its object, in the order of the siblings.
class LayoutGroup : public Widget, public LayoutRule {
public:
    Insets padding;
    // Where the children gather when there is room to spare.
    Vec2 alignment = Anchor::center;
    // Makes its own rectangle just long enough for them: the height, or the width of a row.
    bool fitsContent = false;

protected:
    std::vector<WidgetRect*> Items() const;
    static void PlaceItem(WidgetRect& item, Vec2 topLeft, Vec2 size);
    // For NoteInputs: the shared fields, and which items stand in which order.
    bool NoteGroupInputs();

private:
    LayoutInputs<bool, Insets, Vec2, bool, std::vector<WidgetRect*>> groupInputs;
};

// A column from the top down, or a row from left to right.
class StackLayout final : public LayoutGroup {
public:
    bool isRow = false;
    float spacing = 0;
    // Gives every child the whole width of a column, or the whole height of a row.
    bool stretchesAcross = false;

    void Arrange() override;
    bool NoteInputs() override;

private:
    LayoutInputs<bool, float, bool> inputs;
};

// Equal cells, row by row. Each row is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    // With 0, as many as fit.
    int columns = 0;

    void Arrange() override;
    bool NoteInputs() override;

private:
    LayoutInputs<Vec2, Vec2, int> inputs;
};
