/*
 * Turns the words of a script's condition into a kind, a subject and perhaps a comparison, then
 * tests them against the running game. Parse checks the words and throws on bad ones, so Holds can
 * take the fields as they stand. Holds asks the scenes, the widgets, the log or the stored
 * settings for the present state, and leaves in `found` a phrase for the failure report. Stored
 * values and widget texts both end in CompareValues, which decides whether to treat them as
 * numbers or as text.
 */
#include "apps/playtest/Condition.h"

#include "apps/playtest/PlaytestLog.h"
#include "platform/base/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/WidgetQueries.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The kinds that take exactly one more word. `stored` and `text` are not among them because they
// take more, so Parse handles those after this lookup has failed.
const std::map<std::string, Condition::Kind, std::less<>> namedKinds{
    {"scene", Condition::Kind::Scene},     {"visible", Condition::Kind::Visible},   {"hidden", Condition::Kind::Hidden},
    {"enabled", Condition::Kind::Enabled}, {"disabled", Condition::Kind::Disabled}, {"logged", Condition::Kind::Logged},
    {"exists", Condition::Kind::Exists},   {"usable", Condition::Kind::Usable},
};

const std::map<std::string, Condition::Compare, std::less<>> namedComparisons{
    {"==", Condition::Compare::Equal},  {"!=", Condition::Compare::NotEqual},       {">=", Condition::Compare::AtLeast},
    {"<=", Condition::Compare::AtMost}, {"contains", Condition::Compare::Contains},
};

// Any active object, widget or not, whose path ends so: a model in the world, say.
bool ActiveObjectEndingIn(const SceneObject& object, std::string_view pathEnd) {
    // An inactive object rules out everything below it too: its children are not looked at.
    if (!object.IsActive())
        return false;
    const std::string path = object.Path();
    // A partial match must begin right after a slash: "boat" fits "World/boat" but not
    // "World/lifeboat". The size is compared first so that the index cannot wrap below zero.
    if (path == pathEnd ||
        (path.ends_with(pathEnd) && path.size() > pathEnd.size() && path[path.size() - pathEnd.size() - 1] == '/'))
        return true;
    for (const SceneObject* child : object.Children())
        if (ActiveObjectEndingIn(*child, pathEnd))
            return true;
    return false;
}

[[noreturn]] void Expected(const std::string& what) {
    throw std::invalid_argument("expected " + what);
}

} // namespace

Condition Condition::Parse(std::span<const std::string> words) {
    if (words.empty())
        Expected("a condition");
    Condition condition;
    if (const auto named = namedKinds.find(words[0]); named != namedKinds.end()) {
        if (words.size() != 2)
            Expected(words[0] + " and one name or text, in quotes if it has blanks");
        condition.kind = named->second;
        condition.subject = words[1];
        return condition;
    }

    // The first word is judged before the count, so a misspelt kind is answered with the list of
    // kinds rather than with the usage of one.
    if (words[0] != "stored" && words[0] != "text")
        Expected("scene, visible, hidden, enabled, disabled, usable, logged, exists, stored or text, not \"" +
                 words[0] + "\"");
    // With any other third word, three words fall through to the check below and get its message.
    if (words.size() == 3 && words[0] == "stored" && (words[2] == "present" || words[2] == "absent")) {
        condition.kind = words[2] == "present" ? Kind::StoredPresent : Kind::StoredAbsent;
        condition.subject = words[1];
        return condition;
    }
    if (words.size() != 4 || !namedComparisons.contains(words[2]))
        Expected(words[0] + " NAME followed by ==, !=, >=, <= or contains and a value" +
                 (words[0] == "stored" ? ", or by present or absent" : ""));
    condition.kind = words[0] == "stored" ? Kind::Stored : Kind::Text;
    condition.subject = words[1];
    condition.compare = namedComparisons.find(words[2])->second;
    condition.value = words[3];
    return condition;
}

bool Condition::Holds(PlaytestLog& log, std::string& found) const {
    SceneObject* widget = nullptr;
    // These kinds start from a visible widget. `found` is filled whether or not there is one;
    // Enabled, Disabled and Text replace it with something closer once they have the widget.
    if (kind == Kind::Visible || kind == Kind::Hidden || kind == Kind::Enabled || kind == Kind::Disabled ||
        kind == Kind::Text) {
        widget = WidgetQueries::FindVisible(subject);
        found = widget ? "\"" + subject + "\" is visible" : "nothing visible is called \"" + subject + "\"";
    }

    switch (kind) {
    case Kind::Scene:
        found = "the scene is \"" + Scenes::ActiveName() + "\"";
        return Scenes::IsLoaded(subject);
    case Kind::Visible:
        return widget != nullptr;
    case Kind::Hidden:
        return widget == nullptr;
    case Kind::Enabled:
    case Kind::Disabled: {
        // A missing widget fails both kinds, so `disabled` is not simply the opposite of
        // `enabled`.
        if (!widget)
            return false;
        const bool isUsable = WidgetQueries::IsUsable(*widget);
        found = "\"" + subject + "\" is " + (isUsable ? "enabled" : "disabled");
        return isUsable == (kind == Kind::Enabled);
    }
    case Kind::Usable:
        found = "nothing called \"" + subject + "\" can be pressed: it is hidden, covered or disabled";
        return WidgetQueries::PressablePoint(subject).has_value();
    case Kind::Logged:
        found = "no line of the log contains it";
        return log.Contains(subject);
    case Kind::Exists:
        found = "no active object is called \"" + subject + "\"";
        return std::ranges::any_of(Scenes::Roots(),
                                   [&](const SceneObject* root) { return ActiveObjectEndingIn(*root, subject); });
    case Kind::StoredPresent:
    case Kind::StoredAbsent:
    case Kind::Stored: {
        const std::optional<std::string> stored = StoredText(subject);
        found = stored ? subject + "=" + *stored : subject + " is absent";
        // With `absent`, a key that is stored compares true with false and fails; a key that is
        // not stored compares false with false and holds.
        if (kind != Kind::Stored)
            return stored.has_value() == (kind == Kind::StoredPresent);
        // A key that is not stored fails every comparison, != included; `stored KEY absent` is the
        // way to ask for that.
        return stored && CompareValues(*stored, compare, value);
    }
    case Kind::Text: {
        if (!widget)
            return false;
        const std::string text = WidgetQueries::TextOf(*widget);
        found = "its text is \"" + text + "\"";
        return CompareValues(text, compare, value);
    }
    }
    return false;
}

bool CompareValues(const std::string& actual, Condition::Compare compare, const std::string& expected) {
    const std::optional<float> actualNumber = ParseFloat(actual), expectedNumber = ParseFloat(expected);
    const bool areNumbers = actualNumber && expectedNumber;
    // "10" is at least "9" as numbers, though as text it would sort before it. If either side is
    // no number, both are compared as text.
    const std::partial_ordering order =
        areNumbers ? *actualNumber <=> *expectedNumber : std::partial_ordering(actual.compare(expected) <=> 0);
    switch (compare) {
    case Condition::Compare::Equal:
        return order == 0;
    case Condition::Compare::NotEqual:
        return order != 0;
    case Condition::Compare::AtLeast:
        return order >= 0;
    case Condition::Compare::AtMost:
        return order <= 0;
    case Condition::Compare::Contains:
        // Looks at the written text even when both sides are numbers: "120" contains "2".
        return actual.find(expected) != std::string::npos;
    }
    return false;
}

std::optional<std::string> StoredText(const std::string& key) {
    const StoredSettings::Value* stored = Engine::Get<StoredSettings>().Find(key);
    if (!stored)
        return std::nullopt;
    return std::visit(
        [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return value;
            else
                return fmt::format("{}", value);
        },
        *stored);
}
