#pragma once

#include "game/presentation/conversation_timer.hpp"

namespace tilltime {

// The mother's timed speech bubbles, timed as ConversationCharacter's.
class ConversationMother : public ConversationTimer<ConversationMother> {
  public:
    static constexpr std::string_view kType = "ConversationMother";
};

}  // namespace tilltime
