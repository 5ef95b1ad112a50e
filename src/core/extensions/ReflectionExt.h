#pragma once

#include "core/functional/Unit.h"
#include "platform/base/Describe.h"
#include "platform/base/Log.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Qeld::ReflectionExt {

namespace Detail {

template <class Field, class Value>
constexpr bool fits =
    std::same_as<std::decay_t<Value>, Field> || (std::is_class_v<Field> && std::is_convertible_v<Value, Field>);

} // namespace Detail

// Writes a private or protected field that the record's description lists: its own, or a protected one of a base.
// The name must match exactly. An unknown name logs "Field not found" and changes nothing; a value of another type
// throws std::invalid_argument.
template <DescribedRecord Record, class Value>
Unit SetPrivateField(Record& obj, Value&& fieldValue, std::string_view fieldName) {
    using namespace boost::describe;
    bool isFound = false;
    const auto tryField = [&](auto field) {
        if (isFound || fieldName != field.name)
            return;
        isFound = true;
        auto& target = obj.*field.pointer;
        using Field = std::remove_reference_t<decltype(target)>;
        if constexpr (!std::is_const_v<Field> && Detail::fits<Field, Value>)
            target = std::forward<Value>(fieldValue);
        else
            throw std::invalid_argument(fmt::format("the field '{}' of {} cannot hold a {}", fieldName,
                                                    TypeName(typeid(Record)), TypeName(typeid(Value))));
    };
    boost::mp11::mp_for_each<describe_members<Record, mod_private | mod_protected>>(tryField);
    boost::mp11::mp_for_each<describe_members<Record, mod_protected | mod_inherited>>(tryField);
    if (!isFound)
        LogError("Field not found");
    return {};
}

} // namespace Qeld::ReflectionExt

namespace ReflectionExt = Qeld::ReflectionExt;
