#include "platform/replication/Wire.h"

#include <cmath>
#include <stdexcept>

bool IsUnreliable(Item item) {
    return item == Item::Snapshot || item == Item::Commands || item == Item::Result || item == Item::Ping;
}

namespace {

void WriteAxes(BitWriter& packet, uint8_t axes, Vec3 v) {
    if (axes & Axes::x)
        packet.Float(v.x);
    if (axes & Axes::y)
        packet.Float(v.y);
    if (axes & Axes::z)
        packet.Float(v.z);
}

void WriteRotation(BitWriter& packet, const PropertySettings& settings, Quat q) {
    if (settings.rotationForm == RotationForm::Whole) {
        packet.Float(q.x), packet.Float(q.y), packet.Float(q.z), packet.Float(q.w);
    } else {
        WriteAxes(packet, settings.eulerAxes, q.EulerAngles());
    }
}

struct Checked {
    BitReader& packet;
    bool zeroNonFinite;
    bool isBad = false;

    float Float() {
        const float value = packet.Float();
        if (std::isfinite(value))
            return value;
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
            if constexpr (std::same_as<T, float>)
                packet.Float(held);
            else if constexpr (std::same_as<T, int32_t>)
                packet.Int32(held);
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
                WriteAxes(packet, settings.positionAxes, held.position), WriteRotation(packet, settings, held.rotation);
            else if constexpr (std::same_as<T, TriggerCount>)
                packet.UInt32(held.raises);
            else
                packet.UInt32(held.id);
        },
        value);
}

bool ReadValue(BitReader& packet, const PropertySettings& settings, PropertyValue& value, bool zeroNonFinite) {
    Checked read{packet, zeroNonFinite};
    switch (settings.kind) {
    case PropertyKind::Float:
        value = read.Float();
        break;
    case PropertyKind::Integer:
        value = packet.Int32();
        break;
    case PropertyKind::Bool:
        value = packet.Bool();
        break;
    case PropertyKind::String:
        value = packet.String();
        break;
    case PropertyKind::Color:
        value = Color{read.Float(), read.Float(), read.Float(), read.Float()};
        break;
    case PropertyKind::Vector:
        value = read.Axes(settings.positionAxes);
        break;
    case PropertyKind::Quaternion:
        value = read.Rotation(settings);
        break;
    case PropertyKind::Transform: {
        const Vec3 position = read.Axes(settings.positionAxes);
        value = TransformValue{position, read.Rotation(settings)};
        break;
    }
    case PropertyKind::Trigger:
        value = TriggerCount{packet.UInt32()};
        break;
    case PropertyKind::Entity:
        value = EntityRef{packet.UInt32()};
        break;
    }
    return !packet.Failed() && !read.isBad;
}

int ValueBits(const PropertySettings& settings, const PropertyValue& value) {
    BitWriter measure;
    WriteValue(measure, settings, value);
    return measure.BitCount();
}

void AppendItem(std::vector<uint8_t>& message, Item item, std::span<const uint8_t> payload) {
    if (payload.size() > 0xFFFF)
        throw std::length_error("an item of more than 65,535 bytes cannot be sent");
    message.push_back(static_cast<uint8_t>(item));
    message.push_back(static_cast<uint8_t>(payload.size() & 0xFF));
    message.push_back(static_cast<uint8_t>(payload.size() >> 8));
    message.insert(message.end(), payload.begin(), payload.end());
}

bool ReadItems(std::span<const uint8_t> message, const std::function<bool(Item, BitReader&)>& read) {
    for (size_t at = 0; at < message.size();) {
        if (message.size() - at < 3)
            return false;
        const auto item = static_cast<Item>(message[at]);
        const size_t length = message[at + 1] | static_cast<size_t>(message[at + 2]) << 8;
        at += 3;
        if (length > message.size() - at)
            return false;
        BitReader payload(message.subspan(at, length));
        if (!read(item, payload) || payload.Failed() || payload.BitsLeft() >= 8)
            return false;
        at += length;
    }
    return true;
}
