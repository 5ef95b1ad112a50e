#pragma once

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Qeld {

// A value may be null where its type can say "nothing": a null pointer, an empty smart pointer or function, or a
// handle whose object is missing. An Option never holds such a value as present.
template <class T>
concept Nullable = std::is_pointer_v<T> || (!std::is_array_v<T> && requires(const T& value) {
                       { value == nullptr } -> std::convertible_to<bool>;
                   });

template <class T>
constexpr bool IsNull(const T& value) {
    if constexpr (Nullable<std::remove_cvref_t<T>>)
        return value == nullptr;
    else
        return false;
}

// Thrown when a null would become a present value.
struct NullValue : std::invalid_argument {
    NullValue(std::string parameter, const std::string& message)
        : std::invalid_argument(message), parameter(std::move(parameter)) {}

    std::string parameter; // Empty when the check belongs to no argument.
};

inline constexpr const char* nullInSomeMessage = "Cannot wrap a null value in a 'Some'; use 'None' instead";

// The marker of absence. It converts to the absent Option of any type.
struct NoneType {
    bool operator==(const NoneType&) const = default;
};
inline constexpr NoneType None{};

template <class T>
class Option;

namespace Functional {
template <class T>
Option<std::decay_t<T>> Some(T&& value);
}

// A present value on its way into an Option. Only Functional::Some makes one.
template <class T>
class Some {
public:
    const T& Value() const { return value; }

private:
    template <class U>
    friend Option<std::decay_t<U>> Functional::Some(U&& value);

    explicit Some(T value) : value(std::move(value)) {
        if (IsNull(this->value))
            throw NullValue("value", nullInSomeMessage);
    }

    T value;
};

// A value that may be missing, read by branching on it with Match or through OptionExt. Copied by value, and it
// allocates nothing.
template <class T>
class Option {
public:
    using ValueType = T;

    // Absent.
    Option() = default;
    Option(NoneType) {}

    // Throws if the value has become null since the Some was made, as a handle does when its object dies.
    Option(Some<T> some) : value(some.Value()) {
        if (IsNull(*value))
            throw NullValue("", "a Some whose value has become null");
    }

    // A null gives the absent option.
    template <class U>
        requires(std::convertible_to<U, T> && !std::same_as<std::remove_cvref_t<U>, Option> &&
                 !std::same_as<std::remove_cvref_t<U>, NoneType>)
    Option(U&& plain) {
        if (IsNull(plain)) // Before converting: a null text pointer would make no string at all.
            return;
        T converted(std::forward<U>(plain));
        if (!IsNull(converted))
            value.emplace(std::move(converted));
    }

    // Calls exactly one of the two, once: `none` when absent, `some` with the value when present.
    template <std::invocable NoneBranch, std::invocable<const T&> SomeBranch>
    decltype(auto) Match(NoneBranch&& none, SomeBranch&& some) const {
        using Result = std::common_type_t<std::invoke_result_t<NoneBranch>, std::invoke_result_t<SomeBranch, const T&>>;
        if (value)
            return static_cast<Result>(std::forward<SomeBranch>(some)(*value));
        return static_cast<Result>(std::forward<NoneBranch>(none)());
    }

    // A sequence of one element when present, of none when absent. It holds a copy of the option.
    class Sequence {
    public:
        explicit Sequence(std::optional<T> value) : value(std::move(value)) {}
        const T* begin() const { return value ? &*value : nullptr; }
        const T* end() const { return value ? &*value + 1 : nullptr; }

    private:
        std::optional<T> value;
    };
    Sequence AsEnumerable() const { return Sequence(value); }

    // Floating-point values count NaN as equal to NaN, so that an option always equals itself.
    friend bool operator==(const Option& a, const Option& b) {
        if (a.value.has_value() != b.value.has_value())
            return false;
        if (!a.value)
            return true;
        if constexpr (std::floating_point<T>) {
            if (std::isnan(*a.value) && std::isnan(*b.value))
                return true;
        }
        return *a.value == *b.value;
    }
    friend bool operator==(const Option& option, NoneType) { return !option.value; }

    // "Some(abc)" or "None".
    std::string ToString() const
        requires fmt::is_formattable<T>::value
    {
        return value ? fmt::format("Some({})", *value) : std::string("None");
    }

private:
    std::optional<T> value;
};

namespace Functional {

// Throws NullValue for a null.
template <class T>
Option<std::decay_t<T>> Some(T&& value) {
    return Qeld::Some<std::decay_t<T>>(std::forward<T>(value));
}

using Qeld::None;

// A null gives the absent option.
template <class T>
Option<std::decay_t<T>> ToOption(T&& value) {
    return Option<std::decay_t<T>>(std::forward<T>(value));
}

} // namespace Functional

} // namespace Qeld

template <class T>
    requires fmt::is_formattable<T>::value
struct fmt::formatter<Qeld::Option<T>> : fmt::formatter<std::string_view> {
    auto format(const Qeld::Option<T>& option, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(option.ToString(), context);
    }
};

using Qeld::Option;
