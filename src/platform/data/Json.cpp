/*
 * Turns JSON text into Json values and back, and gives checked access to what they hold. Parse
 * feeds the library's parser events to a Builder, which assembles the value on a stack of open
 * containers. Dump goes the other way, copying the value into the library's ordered tree and
 * printing that. Members keep their order both ways, and a document that cannot be read surfaces
 * as a JsonError, which TryParse turns into nothing.
 */
#include "platform/data/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <unordered_set>

namespace {

constexpr size_t maxDepth = 64; // Copying and destroying a value recurse, and documents come from outside.

// Builds the value straight from the parser's events.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    // Integers without a minus sign arrive here. 9223372036854775807 still fits and stays an
    // integer; 9223372036854775808 becomes a double, so AsInteger gives nothing for it.
    bool number_unsigned(uint64_t number) override {
        return std::in_range<int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Open(); }
    // The items move into Close's own parameter before it pops the container that held them.
    bool end_array() override { return Close(std::move(open.back().items)); }
    bool start_object(size_t) override { return Open(); }
    bool end_object() override { return Close(std::move(open.back().members)); }

    bool key(std::string& name) override {
        // The name is copied into the set first, because the next step moves it away. The new
        // member holds null until Put fills it.
        if (!open.back().keys.insert(name).second)
            throw JsonError(fmt::format("the key \"{}\" appears twice", name));
        open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        // Without a space, find gives npos, and npos + 1 wraps to 0, which keeps the whole
        // message.
        throw JsonError(std::string(message.substr(message.find(' ') + 1))); // Without the library's error code.
    }

private:
    struct Container {
        Json::Array items;
        Json::Object members;
        std::unordered_set<std::string> keys;
    };

    bool Open() {
        // The outermost container counts too, so 64 may be open at once and the 65th throws.
        if (open.size() == maxDepth)
            throw JsonError("the document is nested too deeply");
        open.emplace_back();
        return true;
    }

    // The container must be popped first, so that Put hands the finished value to its parent.
    bool Close(Json finished) {
        open.pop_back();
        return Put(std::move(finished));
    }

    // A key event always adds a member before its value arrives, so an open container without
    // members must be an array. In {"a": [1]}, the 1 goes to the items of the inner container, and
    // the closed list then fills member "a".
    bool Put(Json value) {
        if (open.empty())
            result = std::move(value);
        else if (open.back().members.empty())
            open.back().items.push_back(std::move(value));
        else
            open.back().members.back().value = std::move(value);
        return true;
    }

    std::vector<Container> open;
};

nlohmann::ordered_json ToLibrary(const Json& json) {
    if (const auto* items = json.AsArray()) {
        auto array = nlohmann::ordered_json::array();
        for (const Json& item : *items)
            array.push_back(ToLibrary(item));
        return array;
    }
    if (const auto* members = json.AsObject()) {
        // Appending directly keeps the order and skips the search for an equal key.
        nlohmann::ordered_json::object_t object;
        for (const auto& [key, value] : *members)
            object.emplace_back(key, ToLibrary(value));
        return object;
    }
    if (const auto* text = json.AsString())
        return *text;
    if (const auto flag = json.AsBool())
        return *flag;
    // Must come before AsNumber, which also answers for integers and would have 3 written as 3.0.
    if (const auto integer = json.AsInteger())
        return *integer;
    if (const auto number = json.AsNumber())
        return *number;
    return nullptr;
}

template <class T>
std::optional<T> Copied(const T* value) {
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace

// Widening 0.1f directly would give 0.10000000149011612. Going through the text "0.1" gives the
// double 0.1 instead.
Json::Json(float number) {
    const std::string shortest = fmt::to_string(number);
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), value.emplace<double>());
}

Json::Json(Array items) : value(std::move(items)) {}

Json::Json(Object members) : value(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The returned flag is not needed, since parse_error throws instead of returning false.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // To the library 0 still means line breaks, and only a negative indent means one line. Invalid
    // UTF-8 is written as the replacement character instead of throwing.
    return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const {
    return Copied(std::get_if<bool>(&value));
}

std::optional<int64_t> Json::AsInteger() const {
    return Copied(std::get_if<int64_t>(&value));
}

// Integers beyond 2^53 may be rounded here: 9007199254740993 comes back as 9007199254740992.
std::optional<double> Json::AsNumber() const {
    if (const auto integer = AsInteger())
        return static_cast<double>(*integer);
    return Copied(std::get_if<double>(&value));
}

const Json* Json::Find(std::string_view key) const {
    if (const Object* members = AsObject())
        for (const Member& member : *members)
            if (member.key == key)
                return &member.value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null outlives the call, so lookups such as json["a"]["b"] can be chained through
    // absent keys.
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

// Appending may move the members, so pointers from an earlier Find must not be used afterwards.
Json& Json::Set(std::string_view key, Json member) {
    Object& members = AsObject() ? std::get<Object>(value) : value.emplace<Object>();
    if (const auto found = std::ranges::find(members, key, &Member::key); found != members.end())
        found->value = std::move(member);
    else
        members.push_back({std::string(key), std::move(member)});
    return *this;
}

// Compares kind as well as content: integer 1 differs from double 1.0, and objects with the same
// members in another order differ.
bool Json::operator==(const Json&) const = default;
