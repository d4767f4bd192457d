#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// Shows another text on the Text of its own object, every frame: `prefix` + the source's text,
// or `whenEmpty` while the source is empty. The payment terminal's screen echoes the till's
// total so that the player sees the amount to pay.
class EchoText : public Behaviour<EchoText> {
  public:
    static constexpr std::string_view kType = "EchoText";

    Ref<Text> source;
    std::string prefix;
    std::string whenEmpty;

    void update() override;
};

}  // namespace tilltime
