#pragma once

#include "platform/render/DrawList.h"
#include "platform/widgets/WidgetRect.h"

class Canvas;

// Turns the widgets of a canvas into triangles, parents first and siblings in order. Each painted widget draws in its
// own space, in layout units; the painter carries that to the canvas's output and applies fading, greying and masks.
class WidgetPainter {
public:
    static void PaintCanvas(Canvas& canvas, DrawList& list);

    const WidgetRect& Rectangle() const { return *rect; }
    // Fading and greying applied.
    Color Tinted(Color color) const;
    float Alpha() const { return alpha; }
    // How many pixels of the screen a layout unit of the widget covers, about.
    float PixelsPerUnit() const;
    // False only when no part of the area, in the widget's space, can be in sight of the canvas's camera.
    bool MaySee(Rect area) const;

    // A rectangle of the widget's space, coloured from the top edge to the bottom.
    void Quad(const Texture* texture, Rect area, Rect uv, Color top, Color bottom);
    // Each vertex's position is in the widget's space; its colour is tinted here.
    void Triangles(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> corners);
    // The meshes below the widget's object, seen straight on.
    void Model();

private:
    struct Layer {
        float alpha = 1;
        bool greyed = false;
        std::optional<Rect> clip;
    };

    WidgetPainter(Canvas& canvas, DrawList& list) : canvas(canvas), list(list) {}
    void Paint(SceneObject& object, Layer layer);
    Vec3 ToOutput(Vec3 local) const;
    DrawList::Style Style(const Texture* texture) const;

    Canvas& canvas;
    DrawList& list;
    const WidgetRect* rect = nullptr;
    Placement placement; // Of the widget being painted.
    float alpha = 1;
    bool greyed = false;
    std::optional<Rect> clip;
};
