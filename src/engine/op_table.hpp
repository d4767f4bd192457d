/*
 * Turns member functions into operations that can be found by name and called without knowing
 * their class. `add` deduces a method's class and argument kind through MethodTraits and stores a
 * small wrapper as a plain function pointer. A caller gets an index from indexOf, reads the Op
 * with `at`, then calls `invoke` with a component and an Arg. The Op does not record the class, so
 * a table may only be used with components of the class whose methods fill it.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/arg.hpp"

namespace tilltime {

class Component;

// The public operations of one component class, callable by name from scene events,
// delayed calls and scripts. Each class fills its table once, in a static `describe`.
class OpTable {
  public:
    struct Op {
        std::string name;
        ArgKind kind = ArgKind::None;
        void (*invoke)(Component&, const Arg&) = nullptr;
    };

    template <auto Method>
    void add(std::string name);

    // Index of the operation, or -1.
    int indexOf(std::string_view name) const;
    // The index must be a valid one: the -1 of indexOf becomes a huge unsigned value here, so test
    // for it first.
    const Op& at(int index) const { return ops_[static_cast<std::size_t>(index)]; }
    const std::vector<Op>& all() const { return ops_; }

  private:
    std::vector<Op> ops_;
};

namespace detail {
// Left undefined, so adding a method of another shape (const, returning a value, two parameters)
// fails to compile.
template <class M>
struct MethodTraits;
template <class C>
struct MethodTraits<void (C::*)()> {
    using Class = C;
    static constexpr ArgKind kind = ArgKind::None;
};
template <class C>
struct MethodTraits<void (C::*)(int)> {
    using Class = C;
    static constexpr ArgKind kind = ArgKind::Int;
};
template <class C>
struct MethodTraits<void (C::*)(float)> {
    using Class = C;
    static constexpr ArgKind kind = ArgKind::Float;
};
template <class C>
struct MethodTraits<void (C::*)(const std::string&)> {
    using Class = C;
    static constexpr ArgKind kind = ArgKind::String;
};
template <class C>
struct MethodTraits<void (C::*)(Object*)> {
    using Class = C;
    static constexpr ArgKind kind = ArgKind::Object;
};
}  // namespace detail

template <auto Method>
void OpTable::add(std::string name) {
    using Traits = detail::MethodTraits<decltype(Method)>;
    using Class = typename Traits::Class;
    Op op;
    op.name = std::move(name);
    op.kind = Traits::kind;
    // Method is a template argument, so the lambda captures nothing and converts to a function
    // pointer. The cast below is unchecked.
    op.invoke = [](Component& target, const Arg& arg) {
        Class& self = static_cast<Class&>(target);
        if constexpr (Traits::kind == ArgKind::None) {
            (void)arg;
            (self.*Method)();
        } else if constexpr (Traits::kind == ArgKind::Int) {
            (self.*Method)(argInt(arg));
        } else if constexpr (Traits::kind == ArgKind::Float) {
            (self.*Method)(argFloat(arg));
        } else if constexpr (Traits::kind == ArgKind::String) {
            (self.*Method)(argString(arg));
        } else {
            (self.*Method)(argObject(arg));
        }
    };
    ops_.push_back(std::move(op));
}

inline int OpTable::indexOf(std::string_view name) const {
    // Names are not checked for duplicates in `add`; the one added first wins.
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (ops_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace tilltime
