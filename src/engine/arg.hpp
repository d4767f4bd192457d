#pragma once

#include <string>
#include <variant>

#include "engine/handle.hpp"

namespace tilltime {

class Object;

enum class ArgKind { None, Int, Float, String, Object };

// The argument of an operation called by name: nothing, an int, a float, a text or an object.
using Arg = std::variant<std::monostate, int, float, std::string, Ref<Object>>;

const char* argKindName(ArgKind kind);

// Converts an argument for an operation taking `kind`; false when it does not fit
// (an int goes where a float is expected, a whole float within int range where an int is).
bool argFits(const Arg& arg, ArgKind kind);
int argInt(const Arg& arg);  // a float past int range saturates
float argFloat(const Arg& arg);
std::string argString(const Arg& arg);
Object* argObject(const Arg& arg);

}  // namespace tilltime
