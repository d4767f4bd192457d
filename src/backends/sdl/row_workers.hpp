#pragma once

// Helper threads that share the rows of a big drawing with the thread drawing it, so that a
// picture turning over much of the view is drawn in a fraction of the time one thread takes.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tilltime::sdl {

class RowWorkers {
  public:
    // Helpers worth starting on this machine: one fewer than its cores, at most `most`.
    static int helpersHere(int most);

    // `helpers` threads besides the caller's; none, and the caller draws every row. And
    // `extra` more that join only the drawings shared widely: a frame that turns a big picture
    // over much of the view is drawn by more threads than one that changes a little, whose
    // drawing would gain less from them than waking them costs.
    explicit RowWorkers(int helpers, int extra = 0);
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    int helpers() const { return helpers_; }  // without the extra ones
    int extra() const { return static_cast<int>(threads_.size()) - helpers_; }
    // Calls `band(from, to)` on bands of rows that cover [top, bottom) once each, on the
    // helpers (the extra ones too if `widely`) and on the calling thread, and returns once
    // every band is drawn. Bands never share a row, so each may write its own rows of the
    // target freely.
    void forEachBand(int top, int bottom, const std::function<void(int, int)>& band,
                     bool widely = false);
    // A drawing to share (`widely`) is coming soon: helpers asleep wake now and wait for it
    // awake a little while, so that it does not wait for them to wake.
    void rouse(bool widely = false);

  private:
    // The helpers that share every drawing, and the extra ones.
    enum Group { kEvery = 0, kWide = 1 };
    void help(Group group);
    // Of each group, whether any helper is asleep that a drawing (shared `widely` or not)
    // wakes; and who wakes the extra ones. Called locked.
    using Asleep = std::array<bool, 2>;
    Asleep asleepToWake(bool widely);
    // Wakes one helper asleep, of the first group if any: it wakes the rest.
    void wakeOne(const Asleep& asleep);
    // Draws bands of the current drawing until none are left.
    void drawBands(const std::function<void(int, int)>& band);

    std::mutex mutex_;
    std::condition_variable wake_[2], finished_;
    const std::function<void(int, int)>* job_ = nullptr;  // the drawing being shared
    bool wide_ = false;                                   // and whether widely
    std::atomic<std::uint64_t> round_{0};                 // drawings shared so far
    int nextRow_ = 0, bottom_ = 0, bandRows_ = 1;
    std::atomic<int> active_{0};  // helpers drawing bands of the current drawing (changed locked)
    int sleeping_[2] = {0, 0};    // helpers of each group waiting to be woken
    bool wakeExtraToo_ = false;   // by the helper of the first group woken next
    std::uint64_t rousings_[2] = {0, 0};
    bool stopping_ = false;
    int helpers_ = 0;
    std::vector<std::thread> threads_;
};

}  // namespace tilltime::sdl
