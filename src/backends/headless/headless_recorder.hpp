#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/renderer.hpp"

namespace tilltime {

// The painter of headless runs: shows nothing, counts what each frame would draw.
class HeadlessRecorder : public Painter {
  public:
    void paint(const DrawList& list) override {
        lastCount_ = list.size();
        ++frames_;
    }
    // Commands of the last frame painted.
    std::size_t lastCount() const { return lastCount_; }
    std::int64_t frames() const { return frames_; }

  private:
    std::size_t lastCount_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace tilltime
