/*
 * Queues component calls by due time and runs them in passes. Near calls sit in a heap, later ones
 * in an unsorted list that refill draws from, and those made during a pass are held back until it
 * ends. Each target counts its queued calls, so cancel and pending return at once when it has
 * none.
 */
#include "engine/scheduler.hpp"

#include <algorithm>

#include "engine/component.hpp"

namespace tilltime {

std::uint32_t Scheduler::storeArg(Arg arg) {
    if (std::holds_alternative<std::monostate>(arg)) return 0;
    if (!freeArgs_.empty()) {
        const std::uint32_t slot = freeArgs_.back();
        freeArgs_.pop_back();
        args_[slot - 1] = std::move(arg);
        return slot;
    }
    args_.push_back(std::move(arg));
    // The size after the push is the index plus one, so the first argument gets slot 1 and 0 stays
    // free for none.
    return static_cast<std::uint32_t>(args_.size());
}

void Scheduler::releaseArg(std::uint32_t slot) {
    if (slot == 0) return;
    args_[slot - 1] = {};
    freeArgs_.push_back(slot);
}

void Scheduler::release(const Entry& e) {
    releaseArg(e.arg);
    --e.target->pendingCalls_;
}

void Scheduler::push(Entry e) {
    if (running_) {
        incoming_.push_back(e);
        return;
    }
    if (e.due >= horizon_) {
        far_.push_back(e);
        return;
    }
    heap_.push_back(e);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void Scheduler::refill(double now) {
    // At now 2.0 the horizon becomes 2.5: a call due at 2.3 moves to the heap, one due at 2.5
    // stays.
    horizon_ = now + kWindow;
    const auto soon =
        std::partition(far_.begin(), far_.end(), [&](const Entry& e) { return e.due >= horizon_; });
    if (soon == far_.end()) return;
    for (auto it = soon; it != far_.end(); ++it) {
        heap_.push_back(*it);
        std::push_heap(heap_.begin(), heap_.end(), Later{});
    }
    far_.erase(soon, far_.end());
}

void Scheduler::schedule(Component& target, int op, double due, double period, Arg arg) {
    ++target.pendingCalls_;
    push(Entry{due, nextSeq_++, period, &target, op, storeArg(std::move(arg))});
}

void Scheduler::cancel(const Component& target, int op) {
    if (target.pendingCalls_ == 0) return;
    const auto matches = [&](const Entry& e) {
        if (e.target != &target || (op >= 0 && e.op != op)) return false;
        // Releasing inside the predicate works because erase_if applies it exactly once to each
        // entry.
        release(e);
        return true;
    };
    std::erase_if(incoming_, matches);
    std::erase_if(far_, matches);
    // Erasing from the middle breaks the heap order, so it is rebuilt.
    if (std::erase_if(heap_, matches) > 0) std::make_heap(heap_.begin(), heap_.end(), Later{});
}

bool Scheduler::pending(const Component& target, int op) const {
    if (target.pendingCalls_ == 0) return false;
    const auto matches = [&](const Entry& e) {
        return e.target == &target && (op < 0 || e.op == op);
    };
    return std::any_of(heap_.begin(), heap_.end(), matches) ||
           std::any_of(far_.begin(), far_.end(), matches) ||
           std::any_of(incoming_.begin(), incoming_.end(), matches);
}

void Scheduler::run(double now) {
    // Calls scheduled while the pass runs (a repeat's next turn too) wait in incoming_ for the
    // next pass, even when already due, without holding back the calls due behind them.
    if (now >= horizon_) refill(now);
    running_ = true;
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        const Entry e = heap_.back();
        heap_.pop_back();
        Component& target = *e.target;
        // The next turn counts from the due time, not from now: a period of 1 due at 2.0 but run
        // at 2.1 is due again at 3.0. It is queued before the call, so the operation can cancel
        // its own repeat.
        if (e.period > 0) {
            // The repeat keeps its argument slot and its place in the target's count.
            incoming_.push_back(
                Entry{e.due + e.period, nextSeq_++, e.period, e.target, e.op, e.arg});
            const OpTable::Op& op = target.ops().at(e.op);
            op.invoke(target, e.arg ? args_[e.arg - 1] : Arg{});
            continue;
        }
        // The count and slot are given back first, so pending, asked from inside the operation, no
        // longer sees this call.
        --target.pendingCalls_;
        const Arg arg = e.arg ? std::move(args_[e.arg - 1]) : Arg{};
        releaseArg(e.arg);
        target.ops().at(e.op).invoke(target, arg);
    }
    // Must be cleared before the loop, or push would append to the very list being walked.
    running_ = false;
    for (const Entry& e : incoming_) push(e);
    incoming_.clear();
}

}  // namespace tilltime
