#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Qeld::Pooling {

// Copies of several templates in one list, handed out by T: SceneObject for a pool of bare objects, or a component on
// the copies' root. Unlike Pool, which keeps one template and reuses its latest free copy, a Pooler hands out the first
// free copy that the caller's condition accepts, and grows from whatever template the caller names. A copy is free
// while its own active flag is off; whoever uses it frees it by deactivating it. The scene owns the copies.
template <class T>
class Pooler {
public:
    // Runs on every new copy before it is handed out or put away, so that a condition can read it.
    using Prepare = std::function<void(SceneObject& copy)>;

    Pooler() = default;
    // `spawns` inactive copies of each template, grouped by template in list order, at the templates' placements.
    Pooler(const std::vector<Template>& list, int32_t spawns, Prepare prepare = {}) : prepare(std::move(prepare)) {
        for (const Template& source : list)
            for (int32_t i = 0; i < spawns; ++i)
                Make(source, false);
    }

    // The first free item that `condition` accepts, else a new copy of `source`. Either way it is active unless
    // `getInactive`. A reused item is otherwise as its last user left it. Copies destroyed elsewhere are passed over.
    template <std::predicate<T&> Condition>
    T& GetAvailable(Condition&& condition, const Template& source, bool getInactive = false) {
        for (const Handle<T>& item : objectPool) {
            T* free = item.Get();
            if (free && !ObjectOf(*free).IsActiveSelf() && condition(*free)) {
                ObjectOf(*free).SetActive(!getInactive);
                return *free;
            }
        }
        return Make(source, !getInactive);
    }

    void AddToPool(T& item) { objectPool.emplace_back(item); }
    // The first entry of the item, if there is one.
    void RemoveFromPool(const T& item) {
        const auto found =
            std::ranges::find_if(objectPool, [&](const Handle<T>& entry) { return entry.Get() == &item; });
        if (found != objectPool.end())
            objectPool.erase(found);
    }

    // The pool's own list: changing it changes the pool.
    std::vector<Handle<T>>& GetEntirePool() { return objectPool; }

    // "object = " and each item's path on a line of its own.
    std::string ToString() const {
        std::string text;
        for (const Handle<T>& item : objectPool)
            text += "object = " + (item ? ObjectOf(*item).Path() : std::string("missing")) + "\n";
        return text;
    }

    static SceneObject& ObjectOf(T& item) {
        if constexpr (std::same_as<T, SceneObject>)
            return item;
        else
            return item.Object();
    }

private:
    T& Make(const Template& source, bool active) {
        SceneObject& copy = source.Instantiate();
        T* item = nullptr;
        if constexpr (std::same_as<T, SceneObject>)
            item = &copy;
        else
            item = copy.Find<T>();
        if (!item) {
            DestroyNow(copy);
            throw std::logic_error("the pooled template " + source.Name() + " has no component of the pool's kind");
        }
        if (prepare)
            prepare(copy);
        copy.SetActive(active);
        objectPool.emplace_back(*item);
        return *item;
    }

    Prepare prepare;
    std::vector<Handle<T>> objectPool;
};

} // namespace Qeld::Pooling

namespace Pooling = Qeld::Pooling;
