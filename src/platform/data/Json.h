#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Says where a document is wrong and what was expected there.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value whose objects keep their order. The parser is slow to compile, so it stays behind this small type.
class Json {
public:
    // A template only so that it may hold a Json before this class is complete.
    template <class Value>
    struct Keyed {
        std::string key;
        Value value;

        bool operator==(const Keyed&) const = default;
    };
    using Member = Keyed<Json>;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json() = default; // null
    Json(std::same_as<bool> auto flag) : value(flag) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer number) : value(static_cast<int64_t>(number)) {}
    Json(double number) : value(number) {}
    Json(float number); // Written in the float's own shortest form.
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items);
    Json(Object members);

    // Throws JsonError, with the line and column, for anything but one valid document of a sane depth.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // On one line, or laid out for people when `indent` is above 0.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return value.index() == 0; }
    // Each gives nothing for a value of another kind. An integer is also a number.
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const { return std::get_if<std::string>(&value); }
    const Array* AsArray() const { return std::get_if<Array>(&value); }
    const Object* AsObject() const { return std::get_if<Object>(&value); }

    // Null for a key that is absent, and for anything but an object.
    const Json* Find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    // Replaces or appends a member. Anything else becomes an empty object first.
    Json& Set(std::string_view key, Json member);

    bool operator==(const Json&) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};
