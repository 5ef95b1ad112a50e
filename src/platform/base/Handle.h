#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Names one life of one tracked thing. Serials are never reused, so an id stays dead when its slot is taken again.
struct LifeId {
    uint64_t serial = 0; // Rises with each creation; 0 names nothing.
    uint32_t slot = 0;

    bool IsAlive() const { return serial != 0 && serialsBySlot[slot] == serial; }
    auto operator<=>(const LifeId&) const = default;

private:
    friend class Tracked;
    static inline std::vector<uint64_t>& serialsBySlot = *new std::vector<uint64_t>; // Outlives every static.
};

// Base of whatever a Handle can point at, or a Handler can belong to. Handles live on the main thread. Plain data
// that is made on another thread (the meshes of a land, say) may be made, filled and ended there: it takes its id,
// which handles name it by, only when the main thread first asks for it.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeId Id() const {
        if (id.serial == 0) [[unlikely]]
            TakeId();
        return id;
    }

    // How the log names this thing when its code throws.
    virtual std::string Path() const;

protected:
    // Makes every handle read as missing, ahead of the destructor.
    void Expire();

private:
    void TakeId() const; // Throws off the main thread.

    mutable LifeId id;
};

struct MissingObject : std::logic_error {
    MissingObject() : std::logic_error("used a handle whose object is missing or destroyed") {}
};

// A weak reference. It tests false once its object is gone, and using it then throws MissingObject.
// Handles compare and hash by identity even after that, in order of creation, so they make safe map keys.
// T may be a type that is only declared, except where a handle is made from the object itself.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Qualified, so that a component may have an Id of its own, as pickups do.
    Handle(T& target) : target(&target), id(target.Tracked::Id()) {}
    Handle(T* target) : target(target), id(target ? target->Tracked::Id() : LifeId{}) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : target(other.Get()), id(other.Id()) {}

    explicit operator bool() const { return id.IsAlive(); }
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id.IsAlive())
            throw MissingObject();
        return *target;
    }

    LifeId Id() const { return id; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.id == b.id; }
    friend auto operator<=>(const Handle& a, const Handle& b) { return a.id <=> b.id; }
    bool operator==(std::nullptr_t) const { return !id.IsAlive(); }

private:
    T* target = nullptr;
    LifeId id;
};

template <class T>
struct std::hash<Handle<T>> {
    size_t operator()(const Handle<T>& handle) const noexcept { return handle.Id().serial; }
};
