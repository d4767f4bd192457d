#pragma once

#include <cstdint>
#include <vector>

#include "engine/arg.hpp"
#include "engine/handle.hpp"

namespace tilltime {

class Component;

// Delayed and repeating calls of components' operations, on the scaled clock. Due calls run
// in due order, then in scheduling order; a call scheduled while the due calls run waits for
// the next pass. A call whose component is gone does nothing.
class Scheduler {
public:
    void schedule(Component& target, int op, double due, double period, Arg arg = {});
    void cancel(const Component& target, int op);  // op -1: every call of the target
    bool pending(const Component& target, int op) const;
    // Runs every call due at `now`.
    void run(double now);
    std::size_t size() const { return heap_.size() + incoming_.size(); }
    void clear() {
        heap_.clear();
        incoming_.clear();
    }

private:
    struct Entry {
        double due;
        std::uint64_t seq;
        double period;  // 0: once
        Ref<Component> target;
        int op;
        Arg arg;
    };
    static bool later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    std::vector<Entry> heap_;
    std::vector<Entry> incoming_;  // scheduled during run(), for the next pass
    std::uint64_t nextSeq_ = 0;
    bool running_ = false;
};

}  // namespace tilltime
