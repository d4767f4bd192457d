/*
 * Copies the source's text into the object's own Text, comparing first so that an unchanged string
 * is not assigned again.
 */
#include "game/presentation/echo_text.hpp"

#include "engine/object.hpp"

namespace tilltime {

void EchoText::update() {
    Text* shown = object().get<Text>();
    const Text* from = source.get();
    if (!shown || !from) return;
    const std::string wanted = from->text.empty() ? whenEmpty : prefix + from->text;
    if (shown->text != wanted) shown->text = wanted;
}

}  // namespace tilltime
