#pragma once

#include "core/functional/Unit.h"

#include <concepts>
#include <utility>

// Composition, negation and partial application. Each returns a function that runs nothing until it is called.
namespace Qeld::FuncExt {

// () ↦ f(unit)
template <class F>
auto ToNullary(F f) {
    return [f = std::move(f)] { return f(Unit{}); };
}

// x ↦ g(f(x)): the second argument runs first.
template <class G, class F>
auto Compose(G g, F f) {
    return [g = std::move(g), f = std::move(f)](auto&& x) { return g(f(std::forward<decltype(x)>(x))); };
}

template <class Predicate>
auto Negate(Predicate pred) {
    return [pred = std::move(pred)](auto&&... t) { return !pred(std::forward<decltype(t)>(t)...); };
}

// The function with its first argument fixed.
template <class F, class T1>
auto Apply(F func, T1 t1) {
    return [func = std::move(func), t1 = std::move(t1)](auto&&... rest) {
        return func(t1, std::forward<decltype(rest)>(rest)...);
    };
}

// (a, b) ↦ func(first(a, b))
template <class F, class Then>
auto Map(F first, Then func) {
    return [first = std::move(first), func = std::move(func)](auto&& a, auto&& b) {
        return func(first(std::forward<decltype(a)>(a), std::forward<decltype(b)>(b)));
    };
}

} // namespace Qeld::FuncExt

// Functions that all read one shared environment value.
namespace Qeld::FuncTRExt {

// x ↦ g(f(x)): the first argument runs first.
template <class F, class G>
auto Map(F f, G g) {
    return [f = std::move(f), g = std::move(g)](const auto& environment) { return g(f(environment)); };
}

template <class F, class G>
auto Select(F f, G g) {
    return Map(std::move(f), std::move(g));
}

// env ↦ g(f(env), env) when g takes both, else env ↦ g(f(env))(env).
template <class F, class G>
auto Bind(F f, G g) {
    return [f = std::move(f), g = std::move(g)]<class T>(const T& environment) {
        if constexpr (std::invocable<const G&, decltype(f(environment)), const T&>)
            return g(f(environment), environment);
        else
            return g(f(environment))(environment);
    };
}

// env ↦ project(a, bind(a)(env)) with a = f(env); f runs once a call.
template <class F, class B, class P>
auto SelectMany(F f, B bind, P project) {
    return [f = std::move(f), bind = std::move(bind), project = std::move(project)](const auto& environment) {
        const auto a = f(environment);
        return project(a, bind(a)(environment));
    };
}

} // namespace Qeld::FuncTRExt

namespace FuncExt = Qeld::FuncExt;
namespace FuncTRExt = Qeld::FuncTRExt;
