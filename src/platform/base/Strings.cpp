/*
 * Handles text as bytes, with parsing and letter case that ignore the locale. The public number
 * parsers share ParseNumber. TakeCharacter holds the rules of UTF-8 for reading: DecodeUtf8 and
 * TruncateUtf8 step through a text with it, and IsValidUtf8 asks whether truncating at full length
 * loses anything.
 */
#include "platform/base/Strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so one is dropped. "+-5" keeps its plus and is refused, where
    // dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early refuses "12a", and an empty text or a number too large for the type sets the
    // error. from_chars reads "inf" and "nan" as floats, hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

// 'c' - 'a' + 'A' gives 'C'. The bytes of longer UTF-8 characters lie outside both letter ranges
// and stay as they are.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted)
        if (letter >= from && letter < from + 26)
            letter = static_cast<char>(letter - from + to);
    return shifted;
}

// Takes one character off the front of a text that is not empty. Takes nothing if the bytes there are not UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading one bits of the first byte give the length: 0xC3 is 11000011, so two bytes. A
    // continuation byte such as 0x82 has a single one and is refused below.
    const size_t length = lead < 0x80 ? 1 : std::countl_one(lead);
    if ((lead >= 0x80 && length < 2) || length > 4 || length > text.size())
        return std::nullopt;

    // Keeps the payload bits of the first byte; each later byte adds six. 0xC3 0xA9 gives 3, then
    // 3 << 6 | 0x29, which is U+00E9.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (text[i] & 0x3F);
    }

    // Refuses characters written in more bytes than they need, such as 0xC0 0x80 for U+0000.
    constexpr char32_t smallestByLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallestByLength[length] || character > 0x10FFFF || isSurrogate)
        return std::nullopt;
    // The view moves only after every check, so a failure leaves the caller's text untouched.
    text.remove_prefix(length);
    return character;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it replaces nothing. Replaced text is not
    // searched again: "aaa" with "aa" to "a" gives "aa".
    for (size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string GroupThousands(int64_t number) {
    std::string text = std::to_string(number);
    const size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an inserted comma does not shift the places still to come. The sign
    // is not counted as a digit: -123 stays whole and -1234 gives "-1,234".
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

bool IsValidUtf8(std::string_view text) {
    return TruncateUtf8(text, text.size()).size() == text.size();
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = TakeCharacter(text);
        characters += character.value_or(U'\uFFFD');
        // Skips a single byte, so the loop moves on and can pick up at the next good character. A
        // lone 0xE2 0x82 gives two U+FFFD.
        if (!character)
            text.remove_prefix(1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr uint8_t leadByTrailing[] = {0x00, 0xC0, 0xE0, 0xF0};
        // U+20AC has two trailing bytes: 0xE0 | 2 gives 0xE2, then six bits at a time give 0x82
        // and 0xAC.
        text += static_cast<char>(leadByTrailing[trailing] | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

std::string TruncateUtf8(std::string_view text, size_t maxBytes) {
    text = text.substr(0, maxBytes);
    std::string_view rest = text;
    // Stops at the first character that is broken or cut by the limit; `rest` then begins there
    // and is left out.
    while (!rest.empty() && TakeCharacter(rest)) {
    }
    return std::string(text.substr(0, text.size() - rest.size()));
}
