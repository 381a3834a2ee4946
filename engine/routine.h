#pragma once
// Resumable routines as C++20 coroutines. A routine body returns Routine and
// suspends with co_await on Wait, WaitRealtime, NextFrame, WaitUntil or
// another Routine (which then runs as part of this one). A wait shorter than a
// frame still takes a frame. Routines are driven by the engine after the
// delayed calls of each frame.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineHandle {
    std::uint32_t id = 0; // 0: none
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct WakeCondition {
    enum class Kind { NextFrame, ScaledTime, RealTime, Predicate, Child };
    Kind kind = Kind::NextFrame;
    double until = 0;                 // ScaledTime / RealTime
    std::function<bool()> predicate;  // Predicate
    std::uint64_t suspendedFrame = 0; // frames begun when it suspended; never resumes within that frame
};

class Routine {
public:
    struct promise_type {
        WakeCondition wake;
        std::coroutine_handle<promise_type> child;  // running nested routine, owned by the awaiting frame
        std::coroutine_handle<promise_type> parent; // the routine awaiting this one, if nested
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames are kept for reuse once done, by size (main thread only), so
        // that routines started again and again (a civilian's walk after each
        // arrival) take nothing from the heap once the first have finished.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it in place until it finishes.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() & { return {handle_}; }
    ChildAwaiter operator co_await() && { return {handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables.
struct Wait { // scaled time
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Capture `this` or references in a predicate written inside the co_await:
// GCC 12 may destroy such a lambda temporary when the routine suspends, so an
// owning by-copy capture (a shared_ptr) ends up released twice.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

} // namespace engine
