/*
 * Checks JSON values while they are read into C++ types, and names the spot when one does not fit.
 * Each JsonPlace pairs a reference to a value with its path; At and For step inwards and extend
 * the path, and the typed getters return the content or throw through Fail. The short forms let
 * vectors and colours be read from a list or a text, returning false when the value is of another
 * kind so that ReadJson goes on to read it field by field.
 */
#include "platform/data/JsonMapping.h"

#include <charconv>

// An absent key leads to the shared null, so the place is still usable and its errors name the
// full path.
JsonPlace JsonPlace::At(std::string_view key) const {
    return For(key, value[key]);
}

// The index must be in range: at throws std::out_of_range, which is not a JsonError.
JsonPlace JsonPlace::At(size_t index) const {
    return {Array().at(index), isStrict, fmt::format("{}[{}]", path, index)};
}

// Only a reference to `held` is kept, so it must outlive the place. Key "b" under path "a" gives
// "a.b".
JsonPlace JsonPlace::For(std::string_view key, const Json& held) const {
    return {held, isStrict, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key)};
}

void JsonPlace::Fail(std::string_view expectation) const {
    throw JsonError(fmt::format("{}: expected {}", path.empty() ? "top level" : path, expectation));
}

void JsonPlace::Require(bool holds, std::string_view key, std::string_view expectation) const {
    if (!holds)
        At(key).Fail(expectation);
}

bool JsonPlace::Bool() const {
    // This tests whether a flag is present, not its value, so false passes.
    if (!value.AsBool())
        Fail("true or false");
    return *value.AsBool();
}

int64_t JsonPlace::Integer(int64_t min, int64_t max) const {
    const std::optional<int64_t> number = value.AsInteger();
    if (!number)
        Fail("a whole number");
    if (*number < min || *number > max)
        Fail(fmt::format("a whole number from {} to {}", min, max));
    return *number;
}

double JsonPlace::Number(double limit) const {
    const std::optional<double> number = value.AsNumber();
    // Put as a negated comparison so that NaN is refused as well. With a float's maximum as limit,
    // 1e39 fails here before it is narrowed.
    if (!number || !(std::abs(*number) <= limit))
        Fail("a number");
    return *number;
}

const std::string& JsonPlace::String() const {
    if (!value.AsString())
        Fail("a text");
    return *value.AsString();
}

const Json::Array& JsonPlace::Array() const {
    if (!value.AsArray())
        Fail("a list");
    return *value.AsArray();
}

const Json::Object& JsonPlace::Object() const {
    if (!value.AsObject())
        Fail("an object");
    return *value.AsObject();
}

void JsonPlace::RefuseKeysOtherThan(const std::vector<std::string_view>& known) const {
    // Object() refuses a value of another kind even when the reading is not strict. ReadJson
    // relies on that, as its field lookups merely find nothing in a non-object.
    for (const Json::Member& member : Object())
        if (isStrict && std::ranges::find(known, member.key) == known.end())
            At(member.key).Fail(fmt::format("one of the keys {}", fmt::join(known, ", ")));
}

namespace JsonMapping {

namespace {

bool ReadNumbers(const JsonPlace& place, std::initializer_list<float*> targets) {
    if (!place.value.AsArray())
        return false;
    // The count is checked before the first target is written.
    if (place.Array().size() != targets.size())
        place.Fail(fmt::format("{} numbers", targets.size()));
    size_t index = 0;
    for (float* target : targets)
        ReadJson(place.At(index++), *target);
    return true;
}

} // namespace

bool ReadShortForm(const JsonPlace& place, Vec2& vector) {
    return ReadNumbers(place, {&vector.x, &vector.y});
}

bool ReadShortForm(const JsonPlace& place, Vec3& vector) {
    return ReadNumbers(place, {&vector.x, &vector.y, &vector.z});
}

bool ReadShortForm(const JsonPlace& place, Color& color) {
    const std::string* text = place.value.AsString();
    if (!text)
        return false;
    uint32_t rgb = 0;
    const char* end = text->data() + text->size();
    // The length test comes first, as front() needs a text that is not empty. Parsing must reach
    // the end: "#FF8800" gives 0xFF8800, while "#FF88G0" stops at the G and fails.
    if (text->size() != 7 || text->front() != '#' || std::from_chars(text->data() + 1, end, rgb, 16).ptr != end)
        place.Fail("a colour such as \"#FF8800\"");
    color = Color::Hex(rgb);
    return true;
}

} // namespace JsonMapping
