#include "backends/sdl/row_workers.hpp"

#include <algorithm>
#include <chrono>

#if defined(__linux__)
#include <sched.h>
#endif

namespace tilltime::sdl {

namespace {

// After a drawing: a frame draws most of what it queued at once, so another drawing soon after
// is rare, and waiting long for one would cost a share of a core on every frame.
constexpr auto kStayAwake = std::chrono::microseconds(20);
// Roused, for as long as a frame takes to work out what it draws, at the most.
constexpr auto kStayAwakeRoused = std::chrono::microseconds(500);

}  // namespace

int RowWorkers::helpersHere(int most) {
    // The cores this process may run on (fewer than the machine's when it is held to some),
    // else the machine's.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
    return std::clamp(cores - 1, 0, most);
}

RowWorkers::RowWorkers(int helpers, int extra) : helpers_(std::max(0, helpers)) {
    for (int i = 0; i < helpers_; ++i) threads_.emplace_back([this] { help(kEvery); });
    for (int i = 0; i < extra; ++i) threads_.emplace_back([this] { help(kWide); });
}

RowWorkers::~RowWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    for (auto& wake : wake_) wake.notify_all();
    for (std::thread& t : threads_) t.join();
}

void RowWorkers::forEachBand(int top, int bottom, const std::function<void(int, int)>& band,
                             bool widely) {
    if (bottom <= top) return;
    widely = widely && extra() > 0;
    const int threads = (widely ? static_cast<int>(threads_.size()) : helpers()) + 1;
    // A few bands a thread, so that one slow to start or stopped by the machine holds up
    // little of the drawing.
    const int rows = std::max(1, (bottom - top + 4 * threads - 1) / (4 * threads));
    if (threads == 1 || bottom - top <= rows) {
        band(top, bottom);
        return;
    }
    Asleep asleep;
    {
        const std::lock_guard lock(mutex_);
        job_ = &band;
        wide_ = widely;
        nextRow_ = top;
        bottom_ = bottom;
        bandRows_ = rows;
        ++round_;
        // One not asleep yet sees the drawing before it waits.
        asleep = asleepToWake(widely);
    }
    wakeOne(asleep);
    drawBands(band);
    // Every band is taken: wait for the helpers still drawing theirs, awake at first, for
    // their last bands are short and waking this thread would cost more. A helper that had not
    // woken yet finds nothing left to draw.
    const auto until = std::chrono::steady_clock::now() + kStayAwakeRoused;
    while (active_.load() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return active_ == 0; });
    job_ = nullptr;
}

void RowWorkers::drawBands(const std::function<void(int, int)>& band) {
    for (;;) {
        int from = 0, to = 0;
        {
            const std::lock_guard lock(mutex_);
            if (nextRow_ >= bottom_) return;
            from = nextRow_;
            to = std::min(bottom_, from + bandRows_);
            nextRow_ = to;
        }
        band(from, to);
    }
}

void RowWorkers::rouse(bool widely) {
    Asleep asleep;
    {
        const std::lock_guard lock(mutex_);
        asleep = asleepToWake(widely);
        for (const Group g : {kEvery, kWide})
            if (asleep[g]) ++rousings_[g];
    }
    wakeOne(asleep);
}

RowWorkers::Asleep RowWorkers::asleepToWake(bool widely) {
    const Asleep asleep = {sleeping_[kEvery] > 0, widely && sleeping_[kWide] > 0};
    wakeExtraToo_ = asleep[kEvery] && asleep[kWide];
    return asleep;
}

void RowWorkers::wakeOne(const Asleep& asleep) {
    // One helper woken here wakes the others of its group, and one of the first group the
    // extra ones: each waking costs the waker a while (much of it on a virtual machine),
    // better spent by a helper than by the thread working out a frame.
    if (asleep[kEvery])
        wake_[kEvery].notify_one();
    else if (asleep[kWide])
        wake_[kWide].notify_one();
}

void RowWorkers::help(Group group) {
    std::uint64_t seen = 0, roused = 0;
    bool wokenByRousing = false, othersAsleep = false, wakeExtra = false;
    std::condition_variable& wake = wake_[group];
    const auto wakeOthers = [&] {
        if (wakeExtra) wake_[kWide].notify_one();
        if (othersAsleep) wake.notify_all();
        wakeExtra = othersAsleep = false;
    };
    // A drawing this helper shares, not yet shared: every drawing, or only those shared widely.
    const auto toShare = [&] { return job_ && round_ != seen && (group == kEvery || wide_); };
    for (;;) {
        const std::function<void(int, int)>* job = nullptr;
        {
            std::unique_lock lock(mutex_);
            // The next drawing is waited for awake a little while, since waking a sleeping
            // thread costs more than the wait. It ends at the next drawing; an extra helper
            // sleeps if that is not one it shares.
            if (!toShare()) {
                const std::uint64_t waitingFrom = round_;
                lock.unlock();
                const auto until = std::chrono::steady_clock::now() +
                                   (wokenByRousing ? kStayAwakeRoused : kStayAwake);
                while (round_.load() == waitingFrom && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                lock.lock();
            }
            ++sleeping_[group];
            wake.wait(lock, [&] { return stopping_ || toShare() || rousings_[group] != roused; });
            --sleeping_[group];
            if (stopping_) return;
            // Woken, maybe alone: the others are woken for the same drawing or rousing, and
            // the extra helpers if this one was woken for them too.
            othersAsleep = sleeping_[group] > 0;
            if (wakeExtraToo_ && group == kEvery) {
                wakeExtraToo_ = false;
                wakeExtra = true;
            }
            wokenByRousing = rousings_[group] != roused && !toShare();
            roused = rousings_[group];
            if (wokenByRousing) {
                lock.unlock();
                wakeOthers();
                continue;  // the drawing is waited for awake
            }
            seen = round_;
            job = job_;
            ++active_;
        }
        wakeOthers();
        drawBands(*job);
        {
            const std::lock_guard lock(mutex_);
            --active_;
        }
        finished_.notify_all();
    }
}

}  // namespace tilltime::sdl
