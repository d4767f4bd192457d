#pragma once

#include "engine/component.hpp"

namespace tilltime {

// A short message: "Show" (for scene events) puts its object up, and it goes by itself after
// `seconds` of game time; showing it again while it is up starts the count again.
class Toast : public Behaviour<Toast> {
  public:
    static constexpr std::string_view kType = "Toast";
    static void describe(OpTable& t);

    float seconds = 1.8f;

    void Show();
    // Whether it is up.
    bool showing() const;

    void update() override;

  private:
    double left_ = 0;
};

}  // namespace tilltime
