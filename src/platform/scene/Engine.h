#pragma once

#include "platform/events/Event.h"

#include <array>
#include <memory>
#include <typeindex>
#include <vector>

// What one step does, in order.
enum class Phase {
    Input,
    Answers,
    NetworkReceive,
    Starts,
    NetworkTick,
    Physics,
    Frame,
    Routines,
    Animation,
    LateFrame,
    Presentation, // What only follows the game: constraints, layout, trails, particles and sound.
    NetworkShutdown,
    Destruction,
    SceneLoads,
    NetworkSend,
    Flush,
};

// One running game. There is one at a time; when it ends it takes its objects, its systems and every Resettable with
// it, so that the next starts fresh. It needs no window and no speaker.
//
// A system is any class of which a game has one: the physics world, the mixer, the stored settings. It joins the
// phases that it needs in its constructor, and is made the first time it is asked for unless it was installed before.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Step();

    static bool Exists();
    static Event<>& On(Phase phase);

    template <class System>
    static System& Get() {
        if (!instance<System>) {
            if constexpr (std::default_initializable<System>)
                Install<System>();
            else
                FailMissing(typeid(System));
        }
        return *instance<System>;
    }

    template <class System>
    static System* Find() {
        return instance<System>;
    }

    // `Made` may be a subclass that stands in for `System`. Systems end in the reverse order of their making, after
    // all scene objects.
    template <class System, class Made = System, class... Args>
    static Made& Install(Args&&... args) {
        RequireInstallable(typeid(System), instance<System> != nullptr);
        auto* made = new Made(std::forward<Args>(args)...);
        instance<System> = made;
        AtEnd([made] {
            delete made;
            instance<System> = nullptr;
        });
        return *made;
    }

    // These reach every component of every active object.
    static void NotifyPause(bool isPaused);
    static void NotifyFocus(bool hasFocus);

    // Asks the program's loop to stop after this step. Components hear of it when the engine ends.
    static void Quit();
    static bool IsQuitting();

private:
    template <class System>
    static inline System* instance = nullptr;

    static Engine& Current();
    static void AtEnd(std::function<void()> ending);
    static void RequireInstallable(const std::type_info& system, bool exists);
    [[noreturn]] static void FailMissing(const std::type_info& system);

    std::array<Event<>, static_cast<size_t>(Phase::Flush) + 1> phases;
    std::vector<std::function<void()>> endings;
    bool isQuitting = false;
};
