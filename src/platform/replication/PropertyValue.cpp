/*
 * Gives each kind of property its starting value, its change test and its log text. PropertyStore
 * fills itself from DefaultValue and asks CountsAsChange before it replaces anything, so the
 * tolerances here decide which small movements are marked as changes at all.
 */
#include "platform/replication/PropertyValue.h"

#include <fmt/format.h>

PropertyValue DefaultValue(PropertyKind kind) {
    switch (kind) {
    case PropertyKind::Float:
        return 0.0f;
    case PropertyKind::Integer:
        return int32_t{0};
    case PropertyKind::Bool:
        return false;
    case PropertyKind::String:
        return std::string();
    case PropertyKind::Color:
        return Color{0, 0, 0, 0};
    case PropertyKind::Vector:
        return Vec3{};
    case PropertyKind::Quaternion:
        return Quat{};
    case PropertyKind::Transform:
        return TransformValue{};
    case PropertyKind::Trigger:
        return TriggerCount{};
    case PropertyKind::Entity:
        return EntityRef{};
    }
    // Reached only by a number outside the enumeration, since each named kind returns above.
    return 0.0f;
}

namespace {

float SqrDistance(const Color& a, const Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

// For unit quaternions this is the cosine of half the angle between them, 1 for equal ones. The
// limit of 0.999999 used below is therefore a turn of about 0.16 degrees. A quaternion and its
// negation give -1 and count as a change, though they describe the same rotation.
float QuatDot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

} // namespace

bool CountsAsChange(const PropertyValue& before, const PropertyValue& after) {
    // Besides counting a change of type, this keeps the std::get below from throwing, as both
    // sides then hold the same alternative.
    if (before.index() != after.index())
        return true;
    return std::visit(
        [&]<class T>(const T& old) -> bool {
            const T& next = std::get<T>(after);
            // Distances are compared squared, so 1e-10 stands for a length of 0.00001. A move of
            // 0.001 gives 1e-6 and counts; one of 0.000001 gives 1e-12 and does not. A transform
            // changes when either its position or its rotation passes its limit.
            if constexpr (std::same_as<T, Color>)
                return SqrDistance(old, next) >= 1e-10f;
            else if constexpr (std::same_as<T, Vec3>)
                return (old - next).SqrLength() >= 1e-10f;
            else if constexpr (std::same_as<T, Quat>)
                return QuatDot(old, next) <= 0.999999f;
            else if constexpr (std::same_as<T, TransformValue>)
                return (old.position - next.position).SqrLength() >= 1e-10f ||
                       QuatDot(old.rotation, next.rotation) <= 0.999999f;
            else if constexpr (std::same_as<T, float>)
                return !(old == next);
            else
                return !(old == next);
        },
        before);
}

std::string ValueText(const PropertyValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            // Some texts are partial: a transform shows its position without its rotation, and an
            // entity reference with id 0 gives an empty text.
            if constexpr (std::same_as<T, std::string>)
                return held;
            else if constexpr (std::same_as<T, bool>)
                return held ? "True" : "False";
            else if constexpr (std::same_as<T, float> || std::same_as<T, int32_t>)
                return fmt::format("{}", held);
            else if constexpr (std::same_as<T, Color>)
                return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", held.r, held.g, held.b, held.a);
            else if constexpr (std::same_as<T, Vec3>)
                return fmt::format("{}", held);
            else if constexpr (std::same_as<T, Quat>)
                return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", held.x, held.y, held.z, held.w);
            else if constexpr (std::same_as<T, TransformValue>)
                return fmt::format("{}", held.position);
            else if constexpr (std::same_as<T, TriggerCount>)
                return fmt::format("{}", held.raises);
            else
                return held.id == 0 ? std::string() : fmt::format("[Entity {}]", held.id);
        },
        value);
}
