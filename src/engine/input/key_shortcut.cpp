/*
 * Checks a key name for an exact match in a shortcut's list.
 */
#include "engine/input/key_shortcut.hpp"

#include <algorithm>

namespace tilltime {

bool KeyShortcut::answers(std::string_view key) const {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace tilltime
