#pragma once

#include "core/extensions/SceneObjectExt.h"
#include "core/pools/PoolConfig.h"

#include <optional>
#include <ranges>
#include <vector>

namespace Qeld::Pooling {

// Copies of one template, handed out by their component T: an inactive copy when there is one, else a new one. It
// never shrinks; a copy goes back by being deactivated. The template must carry a T.
template <std::derived_from<Component> T>
class Pool {
public:
    // Without a template of its own, the pool uses the config's and deactivates it, so that its copies start
    // inactive. Copies are made at the holder's position, or at the origin when there is no holder.
    Pool(Pooling::Config config, Handle<SceneObject> holder, ::Template source = {})
        : config(std::move(config)), holder(holder) {
        if (source) {
            templateObject = std::move(source);
        } else {
            templateObject = this->config.templateObject;
            templateObject.Prototype().SetActive(false);
        }
        const Vec3 start = holder ? holder->Position() : Vec3();
        for (int32_t i = 0; i < this->config.startAmount; ++i)
            Make(Placed{start, Quat()});
    }

    const ::Template& Template() const { return templateObject; }
    SceneObject* Holder() const { return holder.Get(); }
    void SetHolder(Handle<SceneObject> newHolder) { holder = newHolder; }
    // One for each copy, in the order they were made. A copy that was destroyed reads as missing.
    const std::vector<Handle<T>>& Components() const { return components; }
    const Pooling::Config& Config() const { return config; }

    // A new copy at the template's own placement.
    T& Instantiate() { return Made(SceneObjectExt::Instantiate(templateObject)); }
    T& Instantiate(Motion::Point point, Quat rotation) {
        return Made(SceneObjectExt::Instantiate(templateObject, point, rotation));
    }

    // The last inactive copy, or a new one, activated.
    T& GetAvailable() {
        T* free = LastFree();
        T& component = free ? *free : Make(std::nullopt);
        component.Object().SetActive(true);
        return component;
    }

    // The same, moved to the placement before it is activated.
    T& GetAvailable(Motion::Point point, Quat rotation) {
        T* free = LastFree();
        T& component = free ? *free : Make(Placed{point, rotation});
        SceneObjectExt::WithRotation(SceneObjectExt::WithPosition(component.Object(), point), rotation);
        component.Object().SetActive(true);
        return component;
    }

    // A copy that is reused stays where it was, and inactive.
    T& GetAvailableNoActivate(Motion::Point point, Quat rotation) {
        T* free = LastFree();
        return free ? *free : Make(Placed{point, rotation});
    }

    void DisableAll() {
        for (const Handle<T>& component : components)
            if (component)
                component->Object().SetActive(false);
    }

    // Lazy, so they see the copies as they are when enumerated.
    auto FromActive() const { return WithActiveFlag(true); }
    auto FromInactive() const { return WithActiveFlag(false); }

private:
    struct Placed {
        Vec3 position;
        Quat rotation;
    };

    auto WithActiveFlag(bool active) const {
        return components | std::views::filter([active](const Handle<T>& component) {
                   return component && component->Object().IsActiveSelf() == active;
               }) |
               std::views::transform([](const Handle<T>& component) -> T& { return *component; });
    }

    // A later inactive copy wins over an earlier one.
    T* LastFree() const {
        T* free = nullptr;
        for (const Handle<T>& component : components)
            if (component && !component->Object().IsActiveSelf())
                free = component.Get();
        return free;
    }

    T& Make(std::optional<Placed> placement) {
        T& component = placement ? Instantiate(placement->position, placement->rotation) : Instantiate();
        if (holder)
            SceneObjectExt::WithParent(component.Object(), holder);
        return component;
    }

    T& Made(SceneObject& copy) {
        T& component = copy.Get<T>();
        components.emplace_back(component);
        return component;
    }

    ::Template templateObject;
    Pooling::Config config;
    Handle<SceneObject> holder;
    std::vector<Handle<T>> components; // The scene owns the copies.
};

} // namespace Qeld::Pooling
