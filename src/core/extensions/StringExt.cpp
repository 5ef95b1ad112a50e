/*
 * Cuts and searches UTF-8 text, counting length in UTF-16 units while cutting between whole
 * characters.
 */
#include "core/extensions/StringExt.h"

#include "platform/base/Strings.h"

#include <stdexcept>

namespace Qeld::StringExt {

std::string Truncate(const std::string& value, int maxLength) {
    if (value.empty())
        return value;
    if (maxLength < 0)
        throw std::out_of_range("maxLength must not be negative");
    const std::u32string characters = DecodeUtf8(value);
    size_t units = 0;
    size_t kept = 0;
    for (; kept < characters.size(); ++kept) {
        // Characters above 0xFFFF take a surrogate pair, so they count as two. With a limit of 2,
        // "a" followed by such a character keeps just the "a", as 1 + 2 exceeds 2.
        const size_t width = characters[kept] > 0xFFFF ? 2 : 1;
        if (units + width > static_cast<size_t>(maxLength))
            break;
        units += width;
    }
    // Text that fits is returned as it came, without being encoded again.
    if (kept == characters.size())
        return value;
    return EncodeUtf8(std::u32string_view(characters).substr(0, kept));
}

bool ContainsIgnoreCase(std::string_view source, std::string_view toCheck, StringComparison comp) {
    if (comp == StringComparison::OrdinalIgnoreCase)
        return Contains(ToLower(source), ToLower(toCheck));
    return Contains(source, toCheck);
}

} // namespace Qeld::StringExt
