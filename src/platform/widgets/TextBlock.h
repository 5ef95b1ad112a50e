#pragma once

#include "platform/widgets/TextWidget.h"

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

    static std::shared_ptr<TextBlock> Make(Fonts& fonts, const Request& request);
};
