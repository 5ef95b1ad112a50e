#pragma once

#include <string>
#include <string_view>
#include <vector>

// One command of a playtest script: words split at blanks, double quotes around a word with blanks in it (\" for a
// quote inside), and # to the end of the line a comment.
struct ScriptLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;

    // Throws std::invalid_argument for an unclosed quote.
    static ScriptLine Parse(int number, std::string_view text);
    static std::vector<ScriptLine> ParseScript(std::string_view script);
};
