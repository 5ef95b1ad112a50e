#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <unordered_map>

// A glyph as it is drawn: its picture in an atlas page, and where that stands from the pen on the baseline.
struct GlyphImage {
    const Texture* texture = nullptr; // None for a blank.
    Rect uv;
    Vec2 offset; // Pixels from the pen to the bottom left corner of the picture.
    Vec2 size;   // Pixels.
};

// The game's two typefaces, Dosis ExtraBold for letters and Font Awesome for icons, and the atlas that their glyphs
// are drawn into as they are first needed. A system of the engine. Metrics are shares of the size, so that text is
// measured alike whatever the pixels of the screen.
class Fonts {
public:
    // Throws when a typeface cannot be found or read.
    Fonts();
    ~Fonts();

    float Advance(char32_t character);
    // What to add to the advance of `left` when `right` follows it; letters only.
    float Kerning(char32_t left, char32_t right);
    // Above and below the baseline, and from one baseline to the next.
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float LineHeight() const { return lineHeight; }

    // `outline` is the width of the dark edge in pixels; with 0 this is the letter itself.
    const GlyphImage& Image(char32_t character, int pixelSize, float outline);
    // Of the atlas, each a 1024-pixel square texture, which is kept to the end of the game.
    size_t PageCount() const { return pages.size(); }

private:
    struct Library;
    struct Key {
        char32_t character;
        int pixelSize;
        int outlineQuarters;
        auto operator<=>(const Key&) const = default;
    };

    GlyphImage Draw(const Key& key);
    GlyphImage Store(int width, int height, int pitch, const unsigned char* coverage);

    std::unique_ptr<Library> library;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;
    std::map<Key, GlyphImage> images;
    std::vector<std::shared_ptr<Texture>> pages;
    // Shelf packing on the newest page: the shelf's bottom row and height, and the next free column.
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
    float ascent = 0.8f, descent = 0.2f, lineHeight = 1.2f;
};
