#pragma once

#include "platform/events/Event.h"

#include <map>
#include <stdexcept>

// A map that announces each value set in it, after the change.
template <class Key, class Value>
class ReactiveMap {
public:
    // With the key and its new value, whether it was added or replaced.
    Event<const Key&, const Value&> set;

    void Set(const Key& key, Value value) {
        const Value& stored = values.insert_or_assign(key, std::move(value)).first->second;
        set.Invoke(key, Value(stored)); // A copy, since a subscriber may set the key again.
    }

    // Throws std::out_of_range for a key that it lacks.
    const Value& At(const Key& key) const { return values.at(key); }
    const Value* Find(const Key& key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
    bool Contains(const Key& key) const { return values.contains(key); }
    size_t Size() const { return values.size(); }

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

private:
    std::map<Key, Value> values;
};
