#pragma once

#include <functional>
#include <memory>

// Puts every Resettable back to its first value. The engine does this when it ends, so that the next game in the
// same process starts fresh.
void ResetStatics();

void RegisterStaticReset(std::function<void()> reset);

// A process-wide value. Only for variables with static storage: `static inline Resettable<bool> hasRun;`.
// A static Handle needs none, since it reads as missing once its game has ended.
template <class T>
class Resettable {
public:
    Resettable() {
        RegisterStaticReset([this] {
            std::destroy_at(&value);
            std::construct_at(&value);
        });
    }
    explicit Resettable(T first) : value(first) {
        RegisterStaticReset([this, first] { value = first; });
    }
    Resettable(const Resettable&) = delete;

    Resettable& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};
