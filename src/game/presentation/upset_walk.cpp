/*
 * Swaps the frames of one walk when enabled and puts back those of every saved look when disabled,
 * from a copy taken once.
 */
#include "game/presentation/upset_walk.hpp"

#include "engine/object.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/presentation/sprite_animation.hpp"

namespace tilltime {

void UpsetWalk::onEnable() {
    const MainScript* customers = MainScript::Instance.get();
    if (!figure || !customers) return;
    const int look = customers->customerNumber;
    const std::vector<SpriteAnimation*> walks = figure->getAll<SpriteAnimation>();
    if (look < 0 || static_cast<std::size_t>(look) >= upset.size() ||
        static_cast<std::size_t>(look) >= walks.size())
        return;
    // Saved only the first time, before any swap, so that upset frames are not recorded as a
    // walk's own.
    if (calm_.empty())
        for (std::size_t l = 0; l < upset.size() && l < walks.size(); ++l)
            calm_.push_back(walks[l]->frames);
    walks[static_cast<std::size_t>(look)]->frames = upset[static_cast<std::size_t>(look)];
}

void UpsetWalk::onDisable() {
    if (!figure || calm_.empty()) return;
    const std::vector<SpriteAnimation*> walks = figure->getAll<SpriteAnimation>();
    // Restores every saved look, not just the current one, since customerNumber may have changed
    // since the swap.
    for (std::size_t l = 0; l < calm_.size() && l < walks.size(); ++l) walks[l]->frames = calm_[l];
}

}  // namespace tilltime
