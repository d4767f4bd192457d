#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "game/services/position_location.hpp"

namespace tilltime {

// Places icon ads on a screen's placeholder objects, one per position, through the ad
// service. The manager that woke last is the one the slots use.
class IconAdManager : public Behaviour<IconAdManager> {
  public:
    static constexpr std::string_view kType = "IconAdManager";

    static IconAdManager* Instance() { return instance_.get(); }

    // The placeholders, indexed by PositionLocation: nine of them.
    std::vector<Ref<Object>> objs;

    void CallAd(int index, PositionLocation pos);
    void DestroyAd(int index, PositionLocation pos);

    void awake() override;

  private:
    // The placeholder of `pos`, or nullptr with an error in the log (a fault of the scene).
    Object* placeholder(PositionLocation pos) const;

    static inline Ref<IconAdManager> instance_;
};

}  // namespace tilltime
