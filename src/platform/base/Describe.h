#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// One description gives a type its names, its JSON form and its loading from data/. Both stand after the type, in
// its namespace. Inside a class, use BOOST_DESCRIBE_NESTED_ENUM and BOOST_DESCRIBE_CLASS.
#define DESCRIBE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
#define DESCRIBE_FIELDS(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <DescribedEnum E>
struct Enumerator {
    E value;
    std::string_view name;
};

// In declaration order.
template <DescribedEnum E>
inline constexpr auto enumerators = []<template <class...> class List, class... D>(List<D...>) {
    return std::array{Enumerator<E>{D::value, D::name}...};
}(boost::describe::describe_enumerators<E>());

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& enumerator : enumerators<E>)
        values.push_back(enumerator.value);
    return values;
}

// A value without a name is written as its number.
template <DescribedEnum E>
std::string EnumName(E value) {
    for (const auto& enumerator : enumerators<E>)
        if (enumerator.value == value)
            return std::string(enumerator.name);
    return std::to_string(static_cast<long long>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& enumerator : enumerators<E>)
        if (enumerator.name == name)
            return enumerator.value;
    return std::nullopt;
}

template <DescribedEnum E>
std::optional<E> EnumFromNumber(long long number) {
    for (const auto& enumerator : enumerators<E>)
        if (static_cast<long long>(enumerator.value) == number)
            return enumerator.value;
    return std::nullopt;
}

// Calls `visit(name, field)` for each described field, inherited and private ones too, in order.
template <class Record, class Visitor>
    requires DescribedRecord<std::remove_const_t<Record>>
void ForEachField(Record& record, Visitor&& visit) {
    using namespace boost::describe;
    using Fields = describe_members<std::remove_const_t<Record>, mod_any_access | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

std::string TypeName(const std::type_info& type);

template <DescribedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(EnumName(value), context);
    }
};
