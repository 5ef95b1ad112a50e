/*
 * Turns characters into metrics and atlas pictures through FreeType, caching both. Advances and
 * kernings are read independently of the drawn size and kept as shares of it; a picture is
 * rendered for its character, pixel size and outline, then packed into the newest page. The two
 * faces are shared by measuring and drawing, so Advance and Draw set the pixel size before they
 * load a glyph.
 */
#include "platform/widgets/Fonts.h"

#include "platform/widgets/Icons.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

namespace {

constexpr int pageSize = 1024;
constexpr int measureSize = 64; // Pixels of the size at which advances are read; unhinted, so they scale.
constexpr int padding = 1;      // Clear pixels between pictures, so that filtering takes nothing from a neighbour.

// Where the font packages put them.
std::filesystem::path FindTypeface(std::string_view file, std::string_view package) {
    const std::vector<std::filesystem::path> folders = {
        "/usr/share/fonts/opentype/dosis", "/usr/share/fonts/opentype/font-awesome",
        "/usr/share/fonts/truetype/font-awesome", "/usr/local/share/fonts"};
    // The folders are tried in order and the first hit wins. With the error code, a folder that
    // cannot be examined counts as a miss instead of throwing.
    for (const auto& folder : folders)
        if (std::error_code error; std::filesystem::exists(folder / file, error))
            return folder / file;
    throw std::runtime_error(fmt::format("the typeface {} is missing: install the package {}", file, package));
}

} // namespace

struct Fonts::Library {
    FT_Library freeType = nullptr;
    FT_Face letters = nullptr, icons = nullptr;
    FT_Stroker stroker = nullptr;

    // The stroker and the faces belong to the FreeType library, so they go before it. The null
    // checks matter when the constructor of Fonts throws halfway: this object already exists then
    // and is destroyed with only some handles filled.
    ~Library() {
        if (stroker)
            FT_Stroker_Done(stroker);
        for (FT_Face face : {letters, icons})
            if (face)
                FT_Done_Face(face);
        if (freeType)
            FT_Done_FreeType(freeType);
    }

    FT_Face Open(const std::filesystem::path& file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(freeType, file.c_str(), 0, &face) != 0)
            throw std::runtime_error(fmt::format("the typeface {} cannot be read", file.string()));
        return face;
    }

    // The face that has the character, and its glyph there; a missing letter shows as a question mark.
    std::pair<FT_Face, FT_UInt> GlyphOf(char32_t character) const {
        FT_Face face = Icons::IsIcon(character) ? icons : letters;
        // Index 0 is FreeType's answer for a character that the face lacks. An icon that is
        // missing also falls back to the question mark of the letters.
        if (const FT_UInt index = FT_Get_Char_Index(face, character))
            return {face, index};
        return {letters, FT_Get_Char_Index(letters, '?')};
    }
};

Fonts::Fonts() : library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library->freeType) != 0)
        throw std::runtime_error("FreeType cannot start");
    library->letters = library->Open(FindTypeface("Dosis-ExtraBold.otf", "fonts-dosis"));
    library->icons = library->Open(FindTypeface("FontAwesome.otf", "fonts-font-awesome"));
    if (FT_Stroker_New(library->freeType, &library->stroker) != 0)
        throw std::runtime_error("FreeType cannot make a stroker");

    const FT_Face face = library->letters;
    // The face's metrics are in font units, and dividing by the units of an em makes them shares
    // of the size. FreeType gives the descender as negative below the baseline, hence the minus:
    // -200 of 1000 units becomes 0.2.
    const float units = static_cast<float>(face->units_per_EM);
    ascent = static_cast<float>(face->ascender) / units;
    descent = static_cast<float>(-face->descender) / units;
    lineHeight = static_cast<float>(face->height) / units;
}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character) {
    if (const auto found = advances.find(character); found != advances.end())
        return found->second;
    const auto [face, index] = library->GlyphOf(character);
    float advance = 0;
    FT_Set_Pixel_Sizes(face, 0, measureSize);
    // Advances come in 64ths of a pixel: 2048 is 32 pixels, which at the measuring size of 64 is a
    // share of 0.5. A glyph that fails to load is remembered with an advance of 0.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
        advance = static_cast<float>(face->glyph->advance.x) / 64 / measureSize;
    return advances[character] = advance;
}

float Fonts::Kerning(char32_t left, char32_t right) {
    FT_Face face = library->letters;
    if (!FT_HAS_KERNING(face) || Icons::IsIcon(left) || Icons::IsIcon(right))
        return 0;
    // The left character fills the upper 32 bits, so AV and VA are different pairs. The cast comes
    // before the shift because a 32-bit value cannot be shifted by 32.
    const uint64_t pair = static_cast<uint64_t>(left) << 32 | right;
    if (const auto found = kernings.find(pair); found != kernings.end())
        return found->second;
    FT_Vector kerning{};
    const FT_UInt leftIndex = FT_Get_Char_Index(face, left), rightIndex = FT_Get_Char_Index(face, right);
    // A pair with a missing character is cached as 0 too. Unscaled kerning is in font units, so
    // -50 of 1000 gives -0.05.
    if (leftIndex == 0 || rightIndex == 0 ||
        FT_Get_Kerning(face, leftIndex, rightIndex, FT_KERNING_UNSCALED, &kerning) != 0)
        kerning = {};
    return kernings[pair] = static_cast<float>(kerning.x) / static_cast<float>(face->units_per_EM);
}

const GlyphImage& Fonts::Image(char32_t character, int pixelSize, float outline) {
    // Outlines are rounded to quarter pixels so that near widths share a picture: 1.6 becomes 6
    // quarters, drawn as 1.5. A negative outline counts as none.
    const Key key{character, std::clamp(pixelSize, 1, 512), std::max(0, RoundToInt(outline * 4))};
    if (const auto found = images.find(key); found != images.end())
        return found->second;
    // Blank results are cached as well. Map entries stay in place as others are added, so the
    // returned reference survives later calls.
    return images[key] = Draw(key);
}

GlyphImage Fonts::Draw(const Key& key) {
    const auto [face, index] = library->GlyphOf(key.character);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(key.pixelSize));
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (key.outlineQuarters > 0) {
        // The stroker's radius is in 64ths of a pixel, so a quarter is 16: 6 quarters give 96, or
        // 1.5 pixels.
        FT_Stroker_Set(library->stroker, key.outlineQuarters * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border, which gives the letter's shape grown outward, and frees the
        // glyph it replaces.
        FT_Glyph_StrokeBorder(&glyph, library->stroker, false, true);
    }
    GlyphImage image;
    // On success the bitmap replaces the glyph in the same variable; on failure the old glyph
    // stays there. Either way one release below is enough.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* picture = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = picture->bitmap;
        image = Store(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch, bitmap.buffer);
        // FreeType gives the height of the top row above the baseline, while the offset wants the
        // bottom: a top of 20 with 26 rows gives -6.
        image.offset = {static_cast<float>(picture->left),
                        static_cast<float>(picture->top - static_cast<int>(bitmap.rows))};
    }
    FT_Done_Glyph(glyph);
    return image;
}

// Copies a coverage picture to the next free place of the atlas and returns where it went. Empty
// pictures, and those too large for a page with their padding, come back without a texture.
GlyphImage Fonts::Store(int width, int height, int pitch, const unsigned char* coverage) {
    if (width <= 0 || height <= 0)
        return {};
    if (width + 2 * padding > pageSize || height + 2 * padding > pageSize)
        return {};
    // A full shelf is closed first, and only then is the height checked, against the shelf that
    // will really be used. At column 950 a picture 100 wide needs 102, passes 1024 and starts a
    // new shelf.
    if (pages.empty() || cursorX + width + 2 * padding > pageSize) {
        shelfY += shelfHeight;
        shelfHeight = 0;
        cursorX = 0;
    }
    if (pages.empty() || shelfY + height + 2 * padding > pageSize) {
        pages.push_back(std::make_shared<Texture>(pageSize, pageSize));
        shelfY = shelfHeight = cursorX = 0;
    }
    Texture& page = *pages.back();
    const int x = cursorX + padding, y = shelfY + padding;
    // FreeType's rows run downward, the texture's upward.
    for (int row = 0; row < height; ++row) {
        const std::span<Pixel> pixels = page.EditRow(y + height - 1 - row);
        // Rows are stepped by the pitch, which may differ from the width.
        const unsigned char* source = coverage + static_cast<ptrdiff_t>(row) * pitch;
        // Coverage goes into alpha alone and the colour stays white.
        for (int column = 0; column < width; ++column)
            pixels[static_cast<size_t>(x) + static_cast<size_t>(column)] = {255, 255, 255, source[column]};
    }
    cursorX += width + 2 * padding;
    shelfHeight = std::max(shelfHeight, height + 2 * padding);
    const Vec2 texel{1.0f / pageSize, 1.0f / pageSize};
    const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // The coordinates leave out the padding. The plain pointer holds because the page itself does
    // not move when the list of pages grows.
    return {.texture = &page, .uv = {corner * texel, (corner + size) * texel}, .size = size};
}
