#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// A wait is asked at once, and then once in each later step, whether to keep waiting.
template <class T>
concept Wait = requires(T wait) {
    { wait.KeepWaiting() } -> std::convertible_to<bool>;
};

struct RoutineRun;

// A sequence that reads from top to bottom on the game's clock. Calling a function that returns one runs nothing yet:
// hand it to Component::Start, or await it from another routine to run it in place.
//
//     Routine Gull::Dive(Handle<Boat> prey) {
//         co_await Seconds(warningTime);
//         if (prey)
//             StealFrom(*prey);
//     }
//
// Take parameters by value, and never make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend struct RoutineRun;
    template <class W>
    struct WaitAwaiter;
    struct CallAwaiter;
    struct ReturnAwaiter;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}
    static void Park(Coroutine waiting, std::function<bool()> keepWaiting);

    Coroutine coroutine;
};

template <class W>
struct Routine::WaitAwaiter {
    W& wait; // Lives in the waiting routine, as a variable or as a temporary of the co_await.

    bool await_ready() { return !wait.KeepWaiting(); }
    void await_suspend(Coroutine waiting) {
        Park(waiting, [this] { return wait.KeepWaiting(); });
    }
    void await_resume() {}
};

struct Routine::CallAwaiter {
    Routine callee;

    bool await_ready() { return false; }
    Coroutine await_suspend(Coroutine caller);
    void await_resume();
};

struct Routine::ReturnAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
    void await_resume() noexcept {}
};

struct Routine::promise_type {
    RoutineRun* run = nullptr;
    Coroutine caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    CallAwaiter await_transform(Routine callee) { return {std::move(callee)}; }
    template <Wait W>
    WaitAwaiter<std::remove_reference_t<W>> await_transform(W&& wait) {
        return {wait};
    }
};

// Refers to a routine that was started. Awaiting it waits for that routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    bool KeepWaiting() const { return IsRunning(); }

    // Always safe. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

class NextFrame {
public:
    bool KeepWaiting() { return !std::exchange(wasAsked, true); }

private:
    bool wasAsked = false;
};

// Game time. Even 0 lasts until the next frame.
class Seconds {
public:
    explicit Seconds(double duration);
    bool KeepWaiting();

protected:
    using Clock = double (*)();
    Seconds(double duration, Clock clock) : clock(clock), end(clock() + duration) {}

private:
    NextFrame atLeast;
    Clock clock;
    double end;
};

// Ignores the time scale.
class RealSeconds : public Seconds {
public:
    explicit RealSeconds(double duration);
};

// Does not wait at all if the condition already holds.
template <std::predicate Condition>
struct Until {
    Condition holds;

    bool KeepWaiting() { return !holds(); }
};
