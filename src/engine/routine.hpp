#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tilltime {

struct Time;

// A waiting routine: a coroutine that a component starts and the engine resumes when what it
// waits for has come. It stops, never to resume, when its object is deactivated or destroyed.
//
//   Routine Blink() { co_await WaitSeconds{0.5}; light->setActive(false); }
class Routine {
  public:
    struct promise_type {
        const Time* clock = nullptr;
        double resumeAt = 0;    // on the clock below
        bool realtime = false;  // wait on unscaled time
        int framesLeft = 0;     // wait for frames instead of time

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Resumes when due; returns true when the routine has finished.
    bool step(const Time& clock);
    void begin(const Time& clock);

  private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits this many seconds of scaled game time.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of real frame time, whatever the time scale.
struct WaitRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame (or n frames).
struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().framesLeft = frames; }
    void await_resume() const noexcept {}
};

}  // namespace tilltime
