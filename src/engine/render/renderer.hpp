#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/world.hpp"

namespace tilltime {

// Where a frame's draw list goes: a window, an offscreen picture, or a recorder.
class Painter {
  public:
    virtual ~Painter() = default;
    virtual void paint(const DrawList& list) = 0;
};

// The render phase: with a painter set, builds the frame's draw list and hands it over.
// Without one nothing is built (plain engine tests pay nothing for drawing).
class Renderer : public Subsystem {
  public:
    explicit Renderer(World& world) : world_(world) {}

    // The painter must outlive its use here; nullptr stops painting.
    void setPainter(Painter* painter) { painter_ = painter; }
    Painter* painter() const { return painter_; }

    void renderPhase() override;

    // Builds the draw list of the world as it is now.
    const DrawList& build();
    // The list of the last frame painted (or built).
    const DrawList& lastList() const { return list_; }

  private:
    World& world_;
    Painter* painter_ = nullptr;
    DrawListBuilder builder_;
    DrawList list_;
};

}  // namespace tilltime
