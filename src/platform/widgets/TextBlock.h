#pragma once

#include "platform/render/DrawList.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Fonts;

// Text broken into lines and shrunk to fit a rectangle. Offsets are shares of the size until multiplied by it.
struct TextBlock {
    struct Glyph {
        char32_t character = 0;
        float x = 0; // From the start of the line.
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    // What the block was made from; a change to any of it makes it anew.
    struct Request {
        std::string text;
        float size = 0, minShrink = 1, lineSpacing = 1, outline = 0, drop = 0;
        bool wraps = false;
        Vec2 room; // Negative where that side takes the size of the text.
        bool operator==(const Request&) const = default;
    };

    Request request;
    std::vector<Line> lines;
    float size = 0;                              // After shrinking.
    Vec2 extent;                                 // Of the letters, outline and drop included, in layout units.
    float ascent = 0, lineStep = 0, descent = 0; // Shares of the size.

    // The triangles of the letters in the widget's own space, kept while nothing that shapes them changes.
    struct Looks {
        int pixelSize = 0;
        Rect area;
        Vec2 alignment;
        Color color, lowerTint, outlineColor;
        float arcRadius = 0;
        bool operator==(const Looks&) const = default;
    };
    struct Mesh {
        const Texture* page = nullptr;
        std::vector<DrawVertex> vertices;
        std::vector<uint32_t> corners;
    };
    std::optional<Looks> paintedLooks;
    std::vector<Mesh> meshes; // In drawing order: drop, outline, letters.

    static std::shared_ptr<TextBlock> Make(Fonts& fonts, const Request& request);
};
