#pragma once

#include "platform/scene/Engine.h"

#include <set>

// A system that calls `Advance` on the running components of one type, once a step and in order of creation.
// A component joins when it is enabled, and drops out by itself.
template <class T, Phase phase>
class Roster {
public:
    Roster() {
        Engine::On(phase).Add([this] { AdvanceAll(); });
    }

    static void Join(T& member) { Engine::Get<Roster>().members.emplace(member); }

    // May still hold some that have stopped running, or ended, during this step.
    static const std::set<Handle<T>>& Members() { return Engine::Get<Roster>().members; }

private:
    void AdvanceAll() {
        for (auto next = members.begin(); next != members.end();) {
            T* member = next->Get();
            if (member && member->IsRunning()) {
                Guarded(member, [member] { member->Advance(); });
                ++next;
            } else {
                next = members.erase(next);
            }
        }
    }

    std::set<Handle<T>> members;
};
