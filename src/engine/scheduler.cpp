#include "engine/scheduler.hpp"

#include <algorithm>

#include "engine/component.hpp"

namespace tilltime {

void Scheduler::schedule(Component& target, int op, double due, double period, Arg arg) {
    Entry e{due, nextSeq_++, period, Ref<Component>(target), op, std::move(arg)};
    if (running_) {
        incoming_.push_back(std::move(e));
        return;
    }
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void Scheduler::cancel(const Component& target, int op) {
    const auto matches = [&](const Entry& e) {
        return e.target.raw() == &target && (op < 0 || e.op == op);
    };
    std::erase_if(incoming_, matches);
    if (std::erase_if(heap_, matches) > 0) std::make_heap(heap_.begin(), heap_.end(), later);
}

bool Scheduler::pending(const Component& target, int op) const {
    const auto matches = [&](const Entry& e) {
        return e.target.get() == &target && (op < 0 || e.op == op);
    };
    return std::any_of(heap_.begin(), heap_.end(), matches) ||
           std::any_of(incoming_.begin(), incoming_.end(), matches);
}

void Scheduler::run(double now) {
    // Calls scheduled while the pass runs (a repeat's next turn too) wait in incoming_ for the
    // next pass, even when already due, without holding back the calls due behind them.
    running_ = true;
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        Entry e = std::move(heap_.back());
        heap_.pop_back();
        Component* target = e.target.get();
        if (!target) continue;
        if (e.period > 0) schedule(*target, e.op, e.due + e.period, e.period, e.arg);
        const OpTable::Op& op = target->ops().at(e.op);
        op.invoke(*target, e.arg);
    }
    running_ = false;
    for (Entry& e : incoming_) {
        heap_.push_back(std::move(e));
        std::push_heap(heap_.begin(), heap_.end(), later);
    }
    incoming_.clear();
}

}  // namespace tilltime
