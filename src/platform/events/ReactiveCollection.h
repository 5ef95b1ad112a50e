#pragma once

#include "platform/events/Event.h"

// A list that announces what joins and leaves it, after the change.
template <class T>
class ReactiveCollection {
public:
    Event<const T&> added;
    Event<const T&> removed;

    void Add(T item) {
        items.push_back(item);
        added.Invoke(item);
    }

    // Removes the first item that is equal, and says whether there was one.
    bool Remove(T item) {
        const auto found = std::ranges::find(items, item);
        if (found == items.end())
            return false;
        items.erase(found);
        removed.Invoke(item);
        return true;
    }

    void Clear() {
        for (const T& item : std::exchange(items, {}))
            removed.Invoke(item);
    }

    bool Contains(const T& item) const { return std::ranges::find(items, item) != items.end(); }
    const std::vector<T>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<T> items;
};
