#pragma once

#include <cstdint>
#include <type_traits>

// The three numbers an entity is known by. They have no named values: scenes and tables give them.
namespace Qeld::ECS {

// The kind of an entity, which keys the per-kind tables.
enum class EntityId : int32_t {};

// Bits: each component carries one value, and an entity the union of its components' values.
enum class ComponentId : int32_t {};

// Bits that mark an entity.
enum class Tag : int32_t {};

// The number behind one of these, or behind any other enumeration.
template <class E>
    requires std::is_enum_v<E>
constexpr auto Underlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <class T>
concept EntityBits = std::same_as<T, ComponentId> || std::same_as<T, Tag>;

template <EntityBits T>
constexpr T operator|(T a, T b) {
    return T(Underlying(a) | Underlying(b));
}

template <EntityBits T>
constexpr T operator&(T a, T b) {
    return T(Underlying(a) & Underlying(b));
}

template <EntityBits T>
constexpr T operator~(T a) {
    return T(~Underlying(a));
}

// True when the two share at least one bit.
template <EntityBits T>
constexpr bool Overlaps(T a, T b) {
    return Underlying(a & b) != 0;
}

} // namespace Qeld::ECS
