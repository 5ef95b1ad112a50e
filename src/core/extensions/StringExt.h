#pragma once

#include <string>
#include <string_view>

namespace Qeld {

enum class StringComparison {
    Ordinal,
    OrdinalIgnoreCase, // Folds ASCII letters only, as the rest of the game's text handling does.
};

namespace StringExt {

// At most `maxLength` UTF-16 code units of the UTF-8 text, the length that the game's text limits count in. A
// character that would be cut in half is left out. Throws for a negative length, unless the text is empty.
std::string Truncate(const std::string& value, int maxLength);

// Every text contains the empty one.
bool ContainsIgnoreCase(std::string_view source, std::string_view toCheck, StringComparison comp);

} // namespace StringExt

} // namespace Qeld

namespace StringExt = Qeld::StringExt;
