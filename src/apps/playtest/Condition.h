#pragma once

#include <span>
#include <string>

class PlaytestLog;

// What `expect` and `until` ask of the game:
//   scene NAME | visible NAME | hidden NAME | enabled NAME | disabled NAME | usable NAME | logged TEXT | exists NAME
//   stored KEY present|absent | stored KEY OP VALUE | text NAME OP VALUE     with OP one of == != >= <= contains
struct Condition {
    enum class Kind {
        Scene,
        Visible,
        Hidden,
        Enabled,
        Disabled,
        Usable, // Where a tap would reach it and it would answer.
        Logged,
        Exists,
        StoredPresent,
        StoredAbsent,
        Stored,
        Text
    };
    enum class Compare { Equal, NotEqual, AtLeast, AtMost, Contains };

    Kind kind = Kind::Scene;
    std::string subject; // The scene, widget, key or text.
    Compare compare = Compare::Equal;
    std::string value;

    // Throws std::invalid_argument, saying what was expected.
    static Condition Parse(std::span<const std::string> words);

    // Whether it holds now; `found` tells what there was instead.
    bool Holds(PlaytestLog& log, std::string& found) const;
};

// Numbers compare as numbers, anything else as text.
bool CompareValues(const std::string& actual, Condition::Compare compare, const std::string& expected);

// The stored value as `print stored` shows it, or nothing.
std::optional<std::string> StoredText(const std::string& key);
