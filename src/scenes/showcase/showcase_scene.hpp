#pragma once

namespace tilltime {

class World;

// A stage that shows every piece of the engine at work: a sprite, an emoji, texts, a button, a
// tween, an animation clip with a walking figure, a particle burst and a scroll view.
void buildShowcase(World& world);

}  // namespace tilltime
