/*
 * Checks and reads the variant argument passed to operations called by name. argFits decides
 * whether a value suits the kind an operation declares, and the readers below it then do the
 * conversion. A reader given another type returns zero, an empty string or null, so a caller that
 * wants a mismatch reported has to ask argFits first.
 */
#include "engine/arg.hpp"

#include <climits>
#include <cmath>

#include "engine/object.hpp"

namespace tilltime {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "nothing";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "an object";
    }
    return "nothing";
}

bool argFits(const Arg& arg, ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return true;  // an extra argument is ignored, as in a scene event
        // 3.0f fits and 3.5f does not; NaN fails because it never equals itself, and infinity
        // fails the range test.
        case ArgKind::Int:
            if (std::holds_alternative<int>(arg)) return true;
            // A whole float within int range: -2^31 to just below 2^31, both exact in a float.
            if (const float* f = std::get_if<float>(&arg))
                return std::floor(*f) == *f && *f >= -2147483648.0f && *f < 2147483648.0f;
            return false;
        case ArgKind::Float:
            return std::holds_alternative<int>(arg) || std::holds_alternative<float>(arg);
        case ArgKind::String:
            return std::holds_alternative<std::string>(arg);
        case ArgKind::Object:
            return std::holds_alternative<Ref<Object>>(arg);
    }
    return false;
}

int argInt(const Arg& arg) {
    if (const int* i = std::get_if<int>(&arg)) return *i;
    // The negated comparison below is also true for NaN, which therefore never reaches the cast.
    if (const float* f = std::get_if<float>(&arg)) {
        // Saturates: a float beyond int range (or NaN) would be undefined to convert.
        if (!(*f >= -2147483648.0f)) return std::isnan(*f) ? 0 : INT_MIN;
        if (*f >= 2147483648.0f) return INT_MAX;
        // Truncates toward zero: -2.9f gives -2.
        return static_cast<int>(*f);
    }
    return 0;
}

float argFloat(const Arg& arg) {
    if (const float* f = std::get_if<float>(&arg)) return *f;
    // Large values may round: 16777217 becomes 16777216.
    if (const int* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    return 0;
}

std::string argString(const Arg& arg) {
    if (const std::string* s = std::get_if<std::string>(&arg)) return *s;
    return {};
}

Object* argObject(const Arg& arg) {
    // Null here can also mean that the object has been destroyed.
    if (const Ref<Object>* o = std::get_if<Ref<Object>>(&arg)) return o->get();
    return nullptr;
}

}  // namespace tilltime
