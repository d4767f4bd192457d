/*
 * Drives coroutines by polling: begin runs one to its first suspension, and step resumes it once
 * the wait kept in its promise is over. The awaiters write that wait as they suspend.
 */
#include "engine/routine.hpp"

#include "engine/time.hpp"

namespace tilltime {

void Routine::begin(const Time& clock) {
    if (!handle_) return;
    handle_.promise().clock = &clock;
    handle_.resume();
}

bool Routine::step(const Time& clock) {
    if (done()) return true;
    promise_type& p = handle_.promise();
    p.clock = &clock;
    if (p.framesLeft > 0) {
        // With framesLeft at 2, the first step leaves 1 and returns; the second reaches 0 and
        // resumes.
        if (--p.framesLeft > 0) return false;
    } else {
        const double now = p.realtime ? clock.unscaledTime : clock.time;
        if (now < p.resumeAt) return false;
    }
    handle_.resume();
    return done();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.realtime = false;
    p.framesLeft = 0;
    p.resumeAt = (p.clock ? p.clock->time : 0) + seconds;
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.realtime = true;
    p.framesLeft = 0;
    p.resumeAt = (p.clock ? p.clock->unscaledTime : 0) + seconds;
}

}  // namespace tilltime
