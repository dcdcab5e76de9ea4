#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/detail/block_pool.h"

namespace volley::platform {

// What a suspended routine waits for.
struct WaitSpec {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, Routine };
    Kind kind = Kind::NextFrame;
    double seconds = 0;               // GameSeconds, RealSeconds: length of the wait
    std::function<bool()> condition;  // Until
    uint64_t routine = 0;             // Routine: the routine waited for
};

// A timed behaviour written as a coroutine: `Routine Fade() { ... co_await NextFrame{}; }`.
// It does nothing until handed to Component::StartRoutine.
class Routine {
public:
    struct promise_type {
        WaitSpec wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from the engine's block pool, so starting a routine in
        // a steady frame (a block's hit pulse) allocates nothing.
        static void* operator new(std::size_t size) { return AllocatePooled(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { FreePooled(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

// A started routine; awaiting it waits until it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    bool Running() const;

    bool await_ready() const { return !Running(); }
    void await_suspend(Routine::Handle waiting) const {
        waiting.promise().wait = {WaitSpec::Kind::Routine, 0, {}, id_};
    }
    void await_resume() const {}

private:
    uint64_t id_ = 0;
};

template <WaitSpec::Kind kind>
struct SimpleWait {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const { waiting.promise().wait = {kind, 0, {}, 0}; }
    void await_resume() const {}
};

// Resume in the next frame.
using NextFrame = SimpleWait<WaitSpec::Kind::NextFrame>;
// Resume at the end of this frame, after rendering.
using EndOfFrame = SimpleWait<WaitSpec::Kind::EndOfFrame>;

// Resume after this much game time (scaled; stands still at time scale 0).
struct WaitSeconds {
    double seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const {
        waiting.promise().wait = {WaitSpec::Kind::GameSeconds, seconds, {}, 0};
    }
    void await_resume() const {}
};

// Resume after this much real time, whatever the time scale.
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const {
        waiting.promise().wait = {WaitSpec::Kind::RealSeconds, seconds, {}, 0};
    }
    void await_resume() const {}
};

// Resume in the first frame in which the condition holds, checked once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const {
        waiting.promise().wait = {WaitSpec::Kind::Until, 0, condition, 0};
    }
    void await_resume() const {}
};

}  // namespace volley::platform
