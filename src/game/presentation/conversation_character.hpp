#pragma once

#include "game/presentation/conversation_timer.hpp"

namespace tilltime {

// A character's timed speech bubbles (see ConversationTimer).
class ConversationCharacter : public ConversationTimer<ConversationCharacter> {
  public:
    static constexpr std::string_view kType = "ConversationCharacter";
};

}  // namespace tilltime
