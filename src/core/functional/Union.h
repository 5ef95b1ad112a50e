#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace Qeld {

// Exactly one value of one of two to five case types, read only by branching on it with Match. A default union holds
// the first case's default value.
template <class... Cases>
    requires(sizeof...(Cases) >= 2 && sizeof...(Cases) <= 5)
class Union {
public:
    Union() = default;

    // One constructor for each case, taking a value of that case's type.
    template <class Value>
        requires(!std::same_as<std::remove_cvref_t<Value>, Union> &&
                 std::constructible_from<std::variant<Cases...>, Value>)
    Union(Value&& value) : value(std::forward<Value>(value)) {}

    // One function for each case, in case order; exactly the one for the current case runs, with its value.
    template <class... Functions>
        requires(sizeof...(Functions) == sizeof...(Cases) && (std::invocable<Functions&, const Cases&> && ...))
    decltype(auto) Match(Functions&&... functions) const {
        using Result = std::common_type_t<std::invoke_result_t<Functions&, const Cases&>...>;
        // Only a case whose construction threw can leave the union with no case at all.
        if (value.valueless_by_exception())
            throw std::runtime_error(fmt::format("Unrecognized tag value: {}", -1));
        std::tuple<Functions&...> branches{functions...};
        return [&]<size_t... index>(std::index_sequence<index...>) -> Result {
            using Branch = Result (*)(const std::variant<Cases...>&, std::tuple<Functions&...>&);
            static constexpr Branch table[] = {[](const std::variant<Cases...>& held, auto& chosen) -> Result {
                return std::invoke(std::get<index>(chosen), std::get<index>(held));
            }...};
            return table[value.index()](value, branches);
        }(std::index_sequence_for<Cases...>{});
    }

private:
    std::variant<Cases...> value;
};

} // namespace Qeld
