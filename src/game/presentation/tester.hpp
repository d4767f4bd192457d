#pragma once

#include "engine/component.hpp"

namespace tilltime {

// Restarts the scale tween of an object from its start value, whatever state it was in: a pop
// that must replay each time its cue comes.
class Tester : public Behaviour<Tester> {
  public:
    static constexpr std::string_view kType = "Tester";
    // "ResetScale" (an object).
    static void describe(OpTable& t);

    void ResetScale(Object* obj);
};

}  // namespace tilltime
