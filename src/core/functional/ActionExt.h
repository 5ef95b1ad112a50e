#pragma once

#include "core/functional/Unit.h"

#include <utility>

namespace Qeld::ActionExt {

// A function that runs the action with whatever it is given, each time it is called, and returns unit.
template <class Act>
auto ToFunc(Act action) {
    return [action = std::move(action)](auto&&... args) {
        action(std::forward<decltype(args)>(args)...);
        return Unit{};
    };
}

} // namespace Qeld::ActionExt

namespace ActionExt = Qeld::ActionExt;
