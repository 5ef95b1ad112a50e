/*
 * Breaks text into lines and finds a size at which they fit the room. Make cleans the characters
 * and measures them at the wanted size, then tries smaller sizes if that is too large. Each size
 * needs its own line breaks, because the room holds more letters as they shrink. Widths stay in
 * shares of the size until measure multiplies them.
 */
#include "platform/widgets/TextBlock.h"

#include "platform/base/Strings.h"
#include "platform/widgets/Fonts.h"

namespace {

using Lines = std::vector<TextBlock::Line>;

void Append(Fonts& fonts, TextBlock::Line& line, char32_t character) {
    if (!line.glyphs.empty())
        line.width += fonts.Kerning(line.glyphs.back().character, character);
    line.glyphs.push_back({character, line.width});
    line.width += fonts.Advance(character);
}

// Blanks at the end of a line take no room.
void TrimEnd(Fonts& fonts, TextBlock::Line& line) {
    while (!line.glyphs.empty() && line.glyphs.back().character == ' ') {
        line.width = line.glyphs.back().x;
        line.glyphs.pop_back();
    }
}

// Greedy breaking at blanks, in shares of the size; a word longer than a line is broken where it must be.
Lines Break(Fonts& fonts, const std::u32string& characters, float maxWidth) {
    // Starts with one line, so empty text still has the height of a line.
    Lines lines(1);
    std::u32string word;
    const auto flushWord = [&] {
        float wordWidth = 0;
        for (size_t i = 0; i < word.size(); ++i)
            wordWidth += fonts.Advance(word[i]) + (i > 0 ? fonts.Kerning(word[i - 1], word[i]) : 0);
        TextBlock::Line* line = &lines.back();
        // With a limit of 5 and letters and blanks 1 wide, "ab cdefghi" gives "ab", "cdefg" and
        // "hi": the long word first moves to a new line, then breaks there. A line takes at least
        // one letter, even at a limit of 0.
        if (!line->glyphs.empty() && line->width + wordWidth > maxWidth) {
            TrimEnd(fonts, *line);
            line = &lines.emplace_back();
        }
        for (const char32_t c : word) {
            if (!line->glyphs.empty() && line->width + fonts.Advance(c) > maxWidth)
                line = &lines.emplace_back();
            Append(fonts, *line, c);
        }
        word.clear();
    };
    for (const char32_t c : characters) {
        if (c == '\n') {
            flushWord();
            TrimEnd(fonts, lines.back());
            lines.emplace_back();
        } else if (c == ' ' && maxWidth < 1e8f) {
            // Under a width limit, blanks at the start of a line are dropped. Without one they
            // join the word below and keep their place.
            flushWord();
            if (!lines.back().glyphs.empty())
                Append(fonts, lines.back(), c);
        } else {
            word += c;
        }
    }
    flushWord();
    TrimEnd(fonts, lines.back());
    return lines;
}

} // namespace

std::shared_ptr<TextBlock> TextBlock::Make(Fonts& fonts, const Request& request) {
    auto block = std::make_shared<TextBlock>();
    block->request = request;
    block->ascent = fonts.Ascent();
    block->descent = fonts.Descent();
    block->lineStep = fonts.LineHeight() * request.lineSpacing;

    std::u32string characters = DecodeUtf8(request.text);
    std::ranges::replace(characters, U'\t', U' ');
    // Tabs are already blanks by now, or they would be lost here. A carriage return goes, so a
    // pair with a line feed makes one break.
    std::erase_if(characters, [](char32_t c) { return c < 0x20 && c != '\n'; });

    // What the outline and the drop add around the letters, in shares of the size.
    const Vec2 margin{2 * request.outline, 2 * request.outline + request.drop};
    const auto measure = [&](float size) {
        // The 1e9 means no limit and lies above the bound that Break tests for. Otherwise a room
        // of 200 at size 20 with an outline of 0.1 leaves 10 - 0.2 = 9.8.
        const float width = request.room.x < 0 || !request.wraps ? 1e9f : request.room.x / size - margin.x;
        Lines lines = Break(fonts, characters, std::max(width, 0.0f));
        float widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, line.width);
        const float height = block->ascent + block->descent + block->lineStep * static_cast<float>(lines.size() - 1);
        return std::pair{std::move(lines), (Vec2{widest, height} + margin) * size};
    };
    const auto fits = [&](Vec2 extent) {
        // Dividing by the size and multiplying back can round a full line slightly past the room,
        // which would shrink it for nothing.
        constexpr float slack = 1e-3f;
        return (request.room.x < 0 || extent.x <= request.room.x + slack) &&
               (request.room.y < 0 || extent.y <= request.room.y + slack);
    };

    float size = std::max(request.size, 0.0f);
    auto [lines, extent] = measure(size);
    if (!fits(extent) && request.minShrink < 1) {
        // The largest size that fits, found by halving the range; sizes below the least are not tried.
        float low = size * Clamp01(request.minShrink), high = size;
        // The least size is the result even if it overflows too.
        auto [lowLines, lowExtent] = measure(low);
        lines = std::move(lowLines);
        extent = lowExtent;
        size = low;
        if (fits(lowExtent))
            for (int i = 0; i < 14 && high - low > 0.05f; ++i) {
                // The low end is a size known to fit. From 20 to 40, nine halvings bring the range
                // below 0.05.
                const float middle = (low + high) / 2;
                auto [middleLines, middleExtent] = measure(middle);
                if (fits(middleExtent)) {
                    low = size = middle;
                    lines = std::move(middleLines);
                    extent = middleExtent;
                } else {
                    high = middle;
                }
            }
    }
    block->lines = std::move(lines);
    block->size = size;
    block->extent = extent;
    return block;
}
