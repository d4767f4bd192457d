#pragma once

#include <cstdint>
#include <vector>

#include "engine/arg.hpp"

namespace tilltime {

class Component;

// Delayed and repeating calls of components' operations, on the scaled clock. Due calls run
// in due order, then in scheduling order; a call scheduled while the due calls run waits for
// the next pass. A component that goes takes its pending calls with it (Component's
// destructor calls forget), so entries hold plain pointers and stay small.
class Scheduler {
  public:
    void schedule(Component& target, int op, double due, double period, Arg arg = {});
    void cancel(const Component& target, int op);  // op -1: every call of the target
    bool pending(const Component& target, int op) const;
    // Drops every call of a component that is going away.
    void forget(const Component& target) { cancel(target, -1); }
    // Runs every call due at `now`.
    void run(double now);
    std::size_t size() const { return heap_.size() + far_.size() + incoming_.size(); }

  private:
    struct Entry {
        double due;
        std::uint64_t seq;
        double period;  // 0: once
        Component* target;
        int op;
        std::uint32_t arg;  // index into args_ + 1; 0: no argument
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    std::uint32_t storeArg(Arg arg);
    void releaseArg(std::uint32_t slot);
    void push(Entry e);
    void release(const Entry& e);

    // Calls due before horizon_ wait in a heap; later ones in a plain list that is sifted into
    // the heap as the clock nears them. The heap stays small (fast, cache-friendly) however
    // many calls wait seconds ahead.
    static constexpr double kWindow = 0.5;
    void refill(double now);

    std::vector<Entry> heap_;
    std::vector<Entry> far_;
    double horizon_ = 0;
    std::vector<Entry> incoming_;  // scheduled during run(), for the next pass
    std::vector<Arg> args_;        // arguments of the few calls that have one
    std::vector<std::uint32_t> freeArgs_;
    std::uint64_t nextSeq_ = 0;
    bool running_ = false;
};

}  // namespace tilltime
