#include "engine/scheduler.hpp"

#include <algorithm>

#include "engine/component.hpp"

namespace tilltime {

void Scheduler::schedule(Component& target, int op, double due, double period, Arg arg) {
    heap_.push_back(Entry{due, nextSeq_++, period, Ref<Component>(target), op, std::move(arg)});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void Scheduler::cancel(const Component& target, int op) {
    const auto matches = [&](const Entry& e) {
        return e.target.raw() == &target && (op < 0 || e.op == op);
    };
    if (std::erase_if(heap_, matches) > 0) std::make_heap(heap_.begin(), heap_.end(), later);
}

bool Scheduler::pending(const Component& target, int op) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Entry& e) {
        return e.target.get() == &target && (op < 0 || e.op == op);
    });
}

void Scheduler::run(double now) {
    const std::uint64_t passLimit = nextSeq_;
    while (!heap_.empty() && heap_.front().due <= now && heap_.front().seq < passLimit) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        Entry e = std::move(heap_.back());
        heap_.pop_back();
        Component* target = e.target.get();
        if (!target) continue;
        if (e.period > 0) schedule(*target, e.op, e.due + e.period, e.period, e.arg);
        const OpTable::Op& op = target->ops().at(e.op);
        op.invoke(*target, e.arg);
    }
}

}  // namespace tilltime
