#pragma once

#include <vector>

#include "engine/handle.hpp"
#include "engine/object.hpp"

namespace tilltime {

// Reveals the first `ea` of its three star objects one after another, `delay` seconds (scaled
// time) apart, from Reset on (when it starts, on the Down key, or by a scene binding); the
// sequence ends one interval after the last star. The revealer made last is the one
// vfxController tells how many stars to show.
class starFxController : public Behaviour<starFxController> {
  public:
    static constexpr std::string_view kType = "starFxController";
    // "Reset".
    static void describe(OpTable& t);

    std::vector<Ref<Object>> starFX;
    int ea = 0;
    int currentEa = 0;
    float delay = 0;
    float currentDelay = 0;
    bool isEnd = false;
    int idStar = 0;

    static inline Ref<starFxController> myStarFxController;

    // Hides the three stars and starts the sequence again.
    void Reset();

    void awake() override;
    void start() override;
    void update() override;

  private:
    void setStar(std::size_t index, bool shown);
};

}  // namespace tilltime
