#pragma once

#include "platform/base/Describe.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <map>
#include <utility>

// Between JSON and described records, enumerations, numbers, texts, optionals, vectors and maps of those.
// Fields are written in order and enumerations as their numbers; both numbers and names are read. Vectors may be
// written [x, y, z] and colours "#RRGGBB".

// One place in a document that is being read. A record with `void Check(const JsonPlace&) const` has it called once
// its fields are read, to refuse values that the rules cannot work with.
class JsonPlace {
public:
    // A strict reading refuses unknown keys and enumeration numbers without a name.
    JsonPlace(const Json& value, bool isStrict, std::string path = {})
        : value(value), isStrict(isStrict), path(std::move(path)) {}

    const Json& value;
    const bool isStrict;

    JsonPlace At(std::string_view key) const;
    JsonPlace At(size_t index) const;
    // The place under `key`, holding a value that the caller has at hand.
    JsonPlace For(std::string_view key, const Json& held) const;

    // Both throw a JsonError that reads "path: expected <expectation>".
    [[noreturn]] void Fail(std::string_view expectation) const;
    void Require(bool holds, std::string_view key, std::string_view expectation) const;

    bool Bool() const;
    int64_t Integer(int64_t min, int64_t max) const;
    double Number(double limit) const;
    const std::string& String() const;
    const Json::Array& Array() const;
    const Json::Object& Object() const;
    void RefuseKeysOtherThan(const std::vector<std::string_view>& known) const;

private:
    std::string path;
};

namespace JsonMapping {

template <class T, template <class...> class Family>
inline constexpr bool isA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool isA<Family<Args...>, Family> = true;

bool ReadShortForm(const JsonPlace& place, Vec2& vector);
bool ReadShortForm(const JsonPlace& place, Vec3& vector);
bool ReadShortForm(const JsonPlace& place, Color& color);

template <DescribedEnum E>
E ReadEnum(const JsonPlace& place) {
    const std::string* name = place.value.AsString();
    const std::optional<int64_t> number = place.value.AsInteger();
    if (const auto value = name ? ParseEnum<E>(*name) : number ? EnumFromNumber<E>(*number) : std::nullopt)
        return *value;
    if (number && !place.isStrict && std::in_range<std::underlying_type_t<E>>(*number))
        return static_cast<E>(*number);

    std::vector<std::string> names;
    for (const auto& enumerator : enumerators<E>)
        names.emplace_back(enumerator.name);
    place.Fail("one of " + Join(names, ", "));
}

} // namespace JsonMapping

// A key that is absent leaves its field as it was.
template <class T>
void ReadJson(const JsonPlace& place, T& target) {
    using namespace JsonMapping;
    if constexpr (std::same_as<T, Json>) {
        target = place.value;
    } else if constexpr (std::same_as<T, bool>) {
        target = place.Bool();
    } else if constexpr (std::integral<T>) {
        constexpr auto max = std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
        target = static_cast<T>(place.Integer(std::numeric_limits<T>::min(), static_cast<int64_t>(max)));
    } else if constexpr (std::floating_point<T>) {
        target = static_cast<T>(place.Number(std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, std::string>) {
        target = place.String();
    } else if constexpr (DescribedEnum<T>) {
        target = ReadEnum<T>(place);
    } else if constexpr (isA<T, std::optional>) {
        target.reset();
        if (!place.value.IsNull())
            ReadJson(place, target.emplace());
    } else if constexpr (isA<T, std::vector>) {
        target.assign(place.Array().size(), {});
        for (size_t i = 0; i < target.size(); ++i)
            ReadJson(place.At(i), target[i]);
    } else if constexpr (isA<T, std::map>) {
        target.clear();
        for (const Json::Member& member : place.Object()) {
            typename T::key_type key{};
            // Keys are always texts in JSON, so a number is read from its text.
            const std::optional<int64_t> number =
                std::integral<typename T::key_type> ? ParseInt64(member.key) : std::nullopt;
            const Json keyText = number ? Json(*number) : Json(member.key);
            ReadJson(place.For(member.key, keyText), key);
            ReadJson(place.For(member.key, member.value), target[key]);
        }
    } else {
        if constexpr (requires { ReadShortForm(place, target); })
            if (ReadShortForm(place, target))
                return;
        std::vector<std::string_view> known;
        ForEachField(target, [&](std::string_view name, auto& field) {
            known.push_back(name);
            if (place.value.Find(name))
                ReadJson(place.At(name), field);
        });
        place.RefuseKeysOtherThan(known);
        if constexpr (requires { target.Check(place); })
            target.Check(place);
    }
}

template <class T>
Json ToJson(const T& source) {
    using namespace JsonMapping;
    if constexpr (DescribedEnum<T>) {
        return static_cast<int64_t>(source);
    } else if constexpr (isA<T, std::optional>) {
        return source ? ToJson(*source) : Json();
    } else if constexpr (isA<T, std::vector>) {
        Json::Array items;
        for (const auto& item : source)
            items.push_back(ToJson(item));
        return items;
    } else if constexpr (isA<T, std::map>) {
        Json::Object members;
        for (const auto& [key, item] : source)
            members.push_back({fmt::to_string(key), ToJson(item)});
        return members;
    } else if constexpr (DescribedRecord<T>) {
        Json::Object members;
        ForEachField(source, [&](std::string_view name, const auto& field) {
            members.push_back({std::string(name), ToJson(field)});
        });
        return members;
    } else {
        return Json(source);
    }
}

// For requests and stored values: unknown keys are passed over, a value of the wrong kind throws JsonError.
template <class T>
T FromJson(const Json& json) {
    T target{};
    ReadJson(JsonPlace(json, false), target);
    return target;
}

// A text that cannot be read counts as absent.
template <class T>
std::optional<T> TryFromJsonText(std::string_view text) {
    try {
        return FromJson<T>(Json::Parse(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}
