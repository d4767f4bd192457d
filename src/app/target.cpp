/*
 * Splits a script's target at the first slash: the head picks a starting object by name or
 * component type, and the rest is looked up below it.
 */
#include "app/target.hpp"

#include "engine/world.hpp"

namespace tilltime {

Object* resolveTarget(World& world, std::string_view target) {
    if (target.empty()) return nullptr;
    if (target.front() == '/') return world.findByPath(target);
    const std::size_t slash = target.find('/');
    std::string_view head = target.substr(0, slash);
    const std::string_view below =
        slash == std::string_view::npos ? std::string_view() : target.substr(slash + 1);
    Object* start = nullptr;
    // The head has at least one character, as an empty target and a leading slash have returned.
    if (head.front() == ':') {
        head.remove_prefix(1);
        if (Component* c = world.findComponentOfType(head)) start = &c->object();
    } else {
        start = world.find(head);
    }
    if (!start) return nullptr;
    return below.empty() ? start : start->find(below);
}

}  // namespace tilltime
