#pragma once

#include "core/pools/Pool.h"

#include <deque>
#include <string>

namespace Qeld::Pooling {

// One pool for each template, with a holder object for the pools that name no parent of their own.
template <std::derived_from<Component> T>
class MasterPool {
public:
    explicit MasterPool(std::string name) : holder(SceneObject::Create(std::move(name))) {}

    SceneObject* MasterPoolHolder() const { return holder.Get(); }
    // In the order they were made. A pool stays where it is as others are added.
    const std::deque<Pool<T>>& Pools() const { return pools; }

    // The pool of the config's template, built when there is none yet; an existing pool ignores the rest of the
    // config.
    Pool<T>& CreatePool(const Pooling::Config& config) {
        for (Pool<T>& pool : pools)
            if (pool.Template() == config.templateObject)
                return pool;
        return pools.emplace_back(
            config, config.ParentObject().Match([this] { return holder; },
                                                [](const Handle<SceneObject>& parent) { return parent; }));
    }

private:
    Handle<SceneObject> holder;
    std::deque<Pool<T>> pools;
};

} // namespace Qeld::Pooling

namespace Pooling = Qeld::Pooling;
