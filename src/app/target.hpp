#pragma once

#include <string_view>

namespace tilltime {

class World;
class Object;

// Finds the object a script names: "/Root/Child" (a path from a root), "Name" (first object of
// that name in scene order), or ":Type" (the object carrying the first component of that
// type); a name or type may be followed by a path below it (":Calculator/Total").
Object* resolveTarget(World& world, std::string_view target);

}  // namespace tilltime
