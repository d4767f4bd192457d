#pragma once

// Helper threads that share the rows of a big drawing with the thread drawing it, so that a
// picture turning over much of the view is drawn in a fraction of the time one thread takes.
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

    // `helpers` threads besides the caller's; none, and the caller draws every row.
    explicit RowWorkers(int helpers);
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    int helpers() const { return static_cast<int>(threads_.size()); }
    // Calls `band(from, to)` on bands of rows that cover [top, bottom) once each, on the
    // helpers and on the calling thread, and returns once every band is drawn. Bands never
    // share a row, so each may write its own rows of the target freely.
    void forEachBand(int top, int bottom, const std::function<void(int, int)>& band);
    // A drawing to share is coming soon: helpers asleep wake now and wait for it awake a
    // little while, so that it does not wait for them to wake.
    void rouse();

  private:
    void help();
    // Draws bands of the current drawing until none are left.
    void drawBands(const std::function<void(int, int)>& band);

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(int, int)>* job_ = nullptr;  // the drawing being shared
    std::atomic<std::uint64_t> round_{0};                 // drawings shared so far
    int nextRow_ = 0, bottom_ = 0, bandRows_ = 1;
    std::atomic<int> active_{0};  // helpers drawing bands of the current drawing (changed locked)
    int sleeping_ = 0;            // helpers waiting to be woken
    std::uint64_t rousings_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tilltime::sdl
