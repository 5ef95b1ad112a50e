/*
 * Cuts a script into numbered lines, and each line into words in one pass over its characters,
 * with two flags and the word being built as the state.
 */
#include "apps/playtest/ScriptLine.h"

#include <stdexcept>

ScriptLine ScriptLine::Parse(int number, std::string_view text) {
    ScriptLine line{.number = number, .text = std::string(text)};
    std::string word;
    bool isInWord = false, isQuoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isQuoted) {
            if (c == '\\' && i + 1 < text.size() && text[i + 1] == '"')
                word += text[++i];
            else if (c == '"')
                isQuoted = false;
            else
                word += c;
        } else if (c == '"') {
            // Setting isInWord here makes "" an empty word. A quote in mid-word joins on, so a"b
            // c"d is the single word ab cd.
            isQuoted = isInWord = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (isInWord)
                line.words.push_back(std::exchange(word, {}));
            isInWord = false;
        } else {
            word += c;
            isInWord = true;
        }
    }
    if (isQuoted)
        throw std::invalid_argument("a quote is not closed");
    if (isInWord)
        line.words.push_back(std::move(word));
    return line;
}

std::vector<ScriptLine> ScriptLine::ParseScript(std::string_view script) {
    std::vector<ScriptLine> lines;
    int number = 0;
    while (!script.empty()) {
        const size_t end = std::min(script.find('\n'), script.size());
        ScriptLine line;
        try {
            // The number goes up before Parse can throw, so the message below names the right
            // line. Blank and comment lines count too, though they yield no entry.
            line = Parse(++number, script.substr(0, end));
        } catch (const std::invalid_argument& failure) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + failure.what());
        }
        if (!line.words.empty())
            lines.push_back(std::move(line));
        script.remove_prefix(std::min(end + 1, script.size()));
    }
    return lines;
}
