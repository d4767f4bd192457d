#pragma once

#include <string>
#include <vector>

#include "engine/handle.hpp"
#include "engine/world.hpp"

namespace tilltime {

// Lets keys press something tappable as a finger would: the key going down presses at the
// centre of the target's hit area and its release there makes the click, through the pointer
// routing (see Input). A target that is covered, off the screen or not tappable (a button that
// is not interactable) is not pressed. When several shortcuts answer a key, the first one in
// scene order that can be pressed takes it, and the key is then no longer seen as pressed by
// the components that read the keyboard.
class KeyShortcut : public Behaviour<KeyShortcut> {
  public:
    static constexpr std::string_view kType = "KeyShortcut";

    std::vector<std::string> keys;  // names as Input has them
    Ref<Object> target;             // what the keys press: this object when empty

    bool answers(std::string_view key) const;
    Object& pressed() const { return target ? *target : object(); }
};

}  // namespace tilltime
