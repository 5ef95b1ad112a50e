/*
 * Turns property values into bits and back, and packs payloads into items that share a message.
 * WriteValue picks the form by the type held, ReadValue by the kind in the settings, and the
 * value's bits name neither, so both ends need equal settings and a change to a writer needs the
 * same change in its reader. AppendItem puts a header before each payload. NextItem takes it off
 * again for ReadItems, which hands payloads to a callback, and for Traffic::Count, which adds up
 * sizes.
 */
#include "platform/replication/Wire.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

// A kind added to Item counts as reliable until it is named here.
bool IsUnreliable(Item item) {
    return item == Item::Snapshot || item == Item::Commands || item == Item::Result || item == Item::Ping;
}

std::string_view ItemName(Item item) {
    // Indexed by the value of Item, so the order must follow the enum. A kind added there without
    // a name here still compiles and gets an empty name.
    static constexpr std::array<std::string_view, itemKinds> names{
        "unreadable", "hello", "welcome", "refuse",   "create",   "state",  "attach", "destroy",
        "control",    "event", "scene",   "snapshot", "commands", "result", "ping"};
    const auto index = static_cast<size_t>(item);
    return index < names.size() ? names[index] : names[0];
}

namespace {

// Folds the sign into the lowest bit, so that small numbers of either sign get small codes: 0, -1,
// 1, -2 become 0, 1, 2, 3. Without it, -1 would have all 32 bits set.
uint32_t ZigZag(int32_t value) {
    return static_cast<uint32_t>(value) << 1 ^ static_cast<uint32_t>(value >> 31);
}

int32_t UnZigZag(uint32_t value) {
    return static_cast<int32_t>(value >> 1) ^ -static_cast<int32_t>(value & 1);
}

// A transform's axis: the count of steps, in a 5-bit width and that many bits of its zig-zagged value.
void WriteStepped(BitWriter& packet, float value) {
    constexpr float furthest = 1 << 30; // Well inside 32 bits, as a float holds it exactly.
    // NaN and infinity go as 0, since converting them to an integer is undefined.
    const float steps = std::isfinite(value) ? std::round(value / transformStep) : 0;
    const uint32_t coded = ZigZag(static_cast<int32_t>(std::clamp(steps, -furthest, furthest)));
    // 1.5 is 96 steps, coded as 192, which needs 8 bits: 13 with the width field. A zero has width
    // 0 and costs the 5 bits alone.
    const int width = std::bit_width(coded);
    packet.Bits(static_cast<uint32_t>(width), 5);
    packet.Bits(coded, width);
}

float ReadStepped(BitReader& packet) {
    const auto width = static_cast<int>(packet.Bits(5));
    return static_cast<float>(UnZigZag(packet.Bits(width))) * transformStep;
}

constexpr float angleSteps = 65536;

void WriteAngle(BitWriter& packet, float degrees) {
    // Brings the angle into one positive turn: -90 / 360 has the floor -1, which gives 270, sent
    // as 49,152. The reader gets 270 back, not -90.
    const float turn = std::isfinite(degrees) ? degrees - 360 * std::floor(degrees / 360) : 0;
    // Rounding can reach a full 65,536 steps, as 359.999 degrees does. The mask turns that into 0,
    // the same direction.
    packet.UInt16(static_cast<uint16_t>(static_cast<uint32_t>(std::lround(turn / 360 * angleSteps)) & 0xFFFF));
}

float ReadAngle(BitReader& packet) {
    return static_cast<float>(packet.UInt16()) * 360 / angleSteps;
}

// The three parts other than the largest lie within ±1/√2; the largest follows from them, and a rotation and its
// negative are the same turn, so it is made positive.
constexpr float smallestPart = std::numbers::sqrt2_v<float> / 2;
constexpr uint32_t partSteps = (1 << 15) - 1;

void WriteWholeRotation(BitWriter& packet, Quat q) {
    std::array<float, 4> parts{q.x, q.y, q.z, q.w};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Written as a negation so that a NaN length also lands here. A rotation without a usable
    // length goes as the identity, which also avoids dividing by zero.
    if (!(std::isfinite(length) && length > 1e-6f))
        parts = {0, 0, 0, 1};
    else
        for (float& part : parts)
            part /= length;
    const auto largest = static_cast<size_t>(
        std::ranges::max_element(parts, {}, [](float part) { return std::abs(part); }) - parts.begin());
    const float sign = parts[largest] < 0 ? -1.0f : 1.0f;
    // The index tells the reader which part to work out. With three parts of 15 bits, a whole
    // rotation takes 47 bits.
    packet.Bits(static_cast<uint32_t>(largest), 2);
    for (size_t at = 0; at < parts.size(); ++at)
        if (at != largest) {
            // Maps -1/√2..1/√2 onto 0..1; the clamp catches rounding just past the ends. A part of
            // 0 becomes 0.5 and goes as 16,384, which reads back as about 0.00002 rather than
            // exactly 0.
            const float unit = std::clamp((parts[at] * sign / smallestPart + 1) / 2, 0.0f, 1.0f);
            packet.Bits(static_cast<uint32_t>(std::lround(unit * partSteps)), 15);
        }
}

Quat ReadWholeRotation(BitReader& packet) {
    const auto largest = static_cast<size_t>(packet.Bits(2));
    std::array<float, 4> parts{};
    float sum = 0;
    for (size_t at = 0; at < parts.size(); ++at)
        if (at != largest) {
            parts[at] = (static_cast<float>(packet.Bits(15)) / partSteps * 2 - 1) * smallestPart;
            sum += parts[at] * parts[at];
        }
    // Made-up parts can add to more than a whole rotation; whatever arrives is made one.
    parts[largest] = std::sqrt(std::max(0.0f, 1 - sum));
    // The length is 1 unless the sum passes 1. Three parts at their maximum sum to 1.5: the
    // largest is then 0 and the others are divided by about 1.22.
    const float length = std::sqrt(std::max(sum, 1.0f));
    return Quat{parts[0] / length, parts[1] / length, parts[2] / length, parts[3] / length};
}

// Axes outside the mask are not sent, and nothing marks the gap: the reader must apply the same
// mask.
void WriteAxes(BitWriter& packet, uint8_t axes, Vec3 v) {
    if (axes & Axes::x)
        packet.Float(v.x);
    if (axes & Axes::y)
        packet.Float(v.y);
    if (axes & Axes::z)
        packet.Float(v.z);
}

// The form for plain rotation properties, in full floats. Rotations inside a transform take the
// compact form of WriteTransform instead.
void WriteRotation(BitWriter& packet, const PropertySettings& settings, Quat q) {
    if (settings.rotationForm == RotationForm::Whole) {
        packet.Float(q.x), packet.Float(q.y), packet.Float(q.z), packet.Float(q.w);
    } else {
        WriteAxes(packet, settings.eulerAxes, q.EulerAngles());
    }
}

void WriteTransform(BitWriter& packet, const PropertySettings& settings, const TransformValue& transform) {
    const uint8_t axes = settings.positionAxes;
    const Vec3 position = transform.position;
    if (axes & Axes::x)
        WriteStepped(packet, position.x);
    if (axes & Axes::y)
        WriteStepped(packet, position.y);
    if (axes & Axes::z)
        WriteStepped(packet, position.z);
    if (settings.rotationForm == RotationForm::Whole) {
        WriteWholeRotation(packet, transform.rotation);
        return;
    }
    const Vec3 angles = transform.rotation.EulerAngles();
    if (settings.eulerAxes & Axes::x)
        WriteAngle(packet, angles.x);
    if (settings.eulerAxes & Axes::y)
        WriteAngle(packet, angles.y);
    if (settings.eulerAxes & Axes::z)
        WriteAngle(packet, angles.z);
}

// Mirrors WriteTransform field by field. Position axes that were not sent keep the default of
// TransformValue, and missing angles that of Vec3.
TransformValue ReadTransform(BitReader& packet, const PropertySettings& settings) {
    TransformValue transform;
    const uint8_t axes = settings.positionAxes;
    if (axes & Axes::x)
        transform.position.x = ReadStepped(packet);
    if (axes & Axes::y)
        transform.position.y = ReadStepped(packet);
    if (axes & Axes::z)
        transform.position.z = ReadStepped(packet);
    if (settings.rotationForm == RotationForm::Whole) {
        transform.rotation = ReadWholeRotation(packet);
        return transform;
    }
    Vec3 angles;
    if (settings.eulerAxes & Axes::x)
        angles.x = ReadAngle(packet);
    if (settings.eulerAxes & Axes::y)
        angles.y = ReadAngle(packet);
    if (settings.eulerAxes & Axes::z)
        angles.z = ReadAngle(packet);
    transform.rotation = Quat::Euler(angles);
    return transform;
}

// Reads floats for one value and remembers in isBad whether a non-finite one must reject it. The
// flag is never cleared, so a Checked serves a single value.
struct Checked {
    BitReader& packet;
    bool zeroNonFinite;
    bool isBad = false;

    float Float() {
        const float value = packet.Float();
        if (std::isfinite(value))
            return value;
        // The caller gets 0 either way; zeroNonFinite only decides whether the value as a whole
        // still counts as good.
        isBad = isBad || !zeroNonFinite;
        return 0;
    }
    Vec3 Axes(uint8_t axes) {
        Vec3 v;
        if (axes & Axes::x)
            v.x = Float();
        if (axes & Axes::y)
            v.y = Float();
        if (axes & Axes::z)
            v.z = Float();
        return v;
    }
    Quat Rotation(const PropertySettings& settings) {
        if (settings.rotationForm == RotationForm::Euler)
            return Quat::Euler(Axes(settings.eulerAxes));
        // Braces make the four reads run from left to right, in the order of the writer. Function
        // arguments in parentheses would have no such guarantee.
        Quat q{Float(), Float(), Float(), Float()};
        const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        // Whatever arrives is made a rotation: a zero or absurd one turns nothing.
        if (!(length > 1e-3f && length < 1e3f))
            return Quat{};
        return Quat{q.x / length, q.y / length, q.z / length, q.w / length};
    }
};

} // namespace

void WriteValue(BitWriter& packet, const PropertySettings& settings, const PropertyValue& value) {
    std::visit(
        [&]<class T>(const T& held) {
            // Integers are zig-zagged first, so -3 goes as 5 and stays short. A type added to
            // PropertyValue without a branch of its own falls to the last one, which expects an
            // id.
            if constexpr (std::same_as<T, float>)
                packet.Float(held);
            else if constexpr (std::same_as<T, int32_t>)
                packet.VarUInt(ZigZag(held));
            else if constexpr (std::same_as<T, bool>)
                packet.Bool(held);
            else if constexpr (std::same_as<T, std::string>)
                (void)packet.String(held); // Writes refuse texts that are too long, so this holds.
            else if constexpr (std::same_as<T, Color>)
                packet.Float(held.r), packet.Float(held.g), packet.Float(held.b), packet.Float(held.a);
            else if constexpr (std::same_as<T, Vec3>)
                WriteAxes(packet, settings.positionAxes, held);
            else if constexpr (std::same_as<T, Quat>)
                WriteRotation(packet, settings, held);
            else if constexpr (std::same_as<T, TransformValue>)
                WriteTransform(packet, settings, held);
            else if constexpr (std::same_as<T, TriggerCount>)
                packet.VarUInt(held.raises);
            else
                packet.VarUInt(held.id);
        },
        value);
}

bool ReadValue(BitReader& packet, const PropertySettings& settings, PropertyValue& value, bool zeroNonFinite) {
    // Just the float-based kinds go through this reader; the others take their bits from the
    // packet directly.
    Checked read{packet, zeroNonFinite};
    switch (settings.kind) {
    case PropertyKind::Float:
        value = read.Float();
        break;
    case PropertyKind::Integer:
        value = UnZigZag(packet.VarUInt());
        break;
    case PropertyKind::Bool:
        value = packet.Bool();
        break;
    case PropertyKind::String:
        value = packet.String();
        break;
    case PropertyKind::Color:
        // The braces fix the order of the reads here too: r, g, b, a.
        value = Color{read.Float(), read.Float(), read.Float(), read.Float()};
        break;
    case PropertyKind::Vector:
        value = read.Axes(settings.positionAxes);
        break;
    case PropertyKind::Quaternion:
        value = read.Rotation(settings);
        break;
    case PropertyKind::Transform:
        // Its numbers are built from integers, so there is no non-finite float to check for.
        value = ReadTransform(packet, settings);
        break;
    case PropertyKind::Trigger:
        value = TriggerCount{packet.VarUInt()};
        break;
    case PropertyKind::Entity:
        value = EntityRef{packet.VarUInt()};
        break;
    }
    // The value has been assigned by now even when this is false, so callers must look at the
    // result before using it.
    return !packet.Failed() && !read.isBad;
}

// Measures by writing into a scratch packet, so the answer follows any change to WriteValue, at
// the cost of a full write.
int ValueBits(const PropertySettings& settings, const PropertyValue& value) {
    BitWriter measure;
    WriteValue(measure, settings, value);
    return measure.BitCount();
}

void AppendItem(std::vector<uint8_t>& message, Item item, std::span<const uint8_t> payload) {
    // Checked before the first byte is added, so a throw leaves the message as it was.
    if (payload.size() > maxItemPayload)
        throw std::length_error("an item of more than 65,535 bytes cannot be sent");
    message.push_back(static_cast<uint8_t>(item));
    // A separate writer keeps the length in whole bytes. A payload of 200 bytes gets a 3-byte
    // header: the kind and two bytes of length.
    BitWriter length;
    length.VarUInt(static_cast<uint32_t>(payload.size()));
    message.insert(message.end(), length.Data().begin(), length.Data().end());
    message.insert(message.end(), payload.begin(), payload.end());
}

namespace {

// The kind and payload of the item at `at`, which moves past it; nothing where the item is cut or too long.
std::optional<std::pair<Item, std::span<const uint8_t>>> NextItem(std::span<const uint8_t> message, size_t& at) {
    if (at >= message.size())
        return std::nullopt;
    // Any byte converts, so a kind that Item does not name comes through as it is, and callers
    // must cope with it.
    const auto item = static_cast<Item>(message[at]);
    // Three bytes are enough for the largest length allowed. Near the end of the message there may
    // be fewer, or none.
    const std::span<const uint8_t> lengthBytes = message.subspan(at + 1, std::min<size_t>(3, message.size() - at - 1));
    BitReader header(lengthBytes);
    const size_t length = header.VarUInt();
    // A length of three groups can say more than an item may hold.
    if (header.Failed() || length > maxItemPayload)
        return std::nullopt;
    // Steps over the kind and the length bytes that were used. For a length of 200 with three
    // bytes at hand, 8 bits are left, so this adds 1 + 3 - 1 = 3.
    at += 1 + lengthBytes.size() - header.BitsLeft() / 8;
    // Compared with what remains, so no sum can overflow. On this failure `at` already stands past
    // the header, so a caller cannot simply try again from there.
    if (length > message.size() - at)
        return std::nullopt;
    const std::span<const uint8_t> payload = message.subspan(at, length);
    at += length;
    return std::pair{item, payload};
}

} // namespace

// Items are handed over as they are met: when a later one fails, the earlier ones have already
// been acted on. An empty message is fine and reads as true.
bool ReadItems(std::span<const uint8_t> message, const std::function<bool(Item, BitReader&)>& read) {
    for (size_t at = 0; at < message.size();) {
        const auto next = NextItem(message, at);
        if (!next)
            return false;
        BitReader payload(next->second);
        // Up to 7 bits may be left as padding of the last byte. A whole byte left over means that
        // the callback read less than was sent.
        if (!read(next->first, payload) || payload.Failed() || payload.BitsLeft() >= 8)
            return false;
    }
    return true;
}

void Traffic::Count(std::span<const uint8_t> message) {
    for (size_t at = 0; at < message.size();) {
        // Kept because NextItem moves `at`; the difference is the item's size with its header.
        const size_t from = at;
        const auto next = NextItem(message, at);
        const auto kind = static_cast<size_t>(next ? next->first : Item::None);
        const size_t index = kind < itemKinds ? kind : 0;
        // The rest of a cut message counts as one None item, which also ends the loop. A whole
        // 10-byte item followed by a 4-byte stub adds 10 to its own kind and 4 to None, so the
        // counts add up to the message's size.
        if (!next)
            at = message.size();
        bytes[index] += at - from;
        ++items[index];
    }
}

uint64_t Traffic::TotalBytes() const {
    uint64_t total = 0;
    for (const uint64_t count : bytes)
        total += count;
    return total;
}

std::string Traffic::Describe() const {
    std::vector<size_t> kinds;
    for (size_t kind = 0; kind < bytes.size(); ++kind)
        if (bytes[kind] > 0)
            kinds.push_back(kind);
    // Equal sizes fall back to the order of the kinds, as the sort alone would not keep ties in a
    // fixed order.
    std::ranges::sort(kinds, [&](size_t a, size_t b) { return bytes[a] != bytes[b] ? bytes[a] > bytes[b] : a < b; });
    const double total = static_cast<double>(std::max<uint64_t>(TotalBytes(), 1));
    std::string text;
    for (const size_t kind : kinds)
        text += fmt::format("{}{} {} B in {} ({:.0f}%)", text.empty() ? "" : ", ", ItemName(static_cast<Item>(kind)),
                            bytes[kind], items[kind], 100 * static_cast<double>(bytes[kind]) / total);
    return text.empty() ? "nothing" : text;
}
