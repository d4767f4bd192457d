#pragma once

#include "engine/component.hpp"
#include "engine/scene_event.hpp"

namespace tilltime {

// Fires `onArrive` in the frame after a customer is brought in and `onServed` in the frame
// after one is served (by cash or at the terminal), for the scene's cues: what the customer
// says, and so on. It belongs to the gameplay scene from its start: the level's first
// customer, who comes in as the scene starts, is an arrival too.
class VisitCues : public Behaviour<VisitCues> {
  public:
    static constexpr std::string_view kType = "VisitCues";

    SceneEvent onArrive;
    SceneEvent onServed;

    void update() override;

  private:
    int arrived_ = 0;
    int served_ = 0;
};

}  // namespace tilltime
