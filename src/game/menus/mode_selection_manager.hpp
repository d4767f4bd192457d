#pragma once

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/handle.hpp"

namespace tilltime {

// The mode screen ("ModeSelection"): Classic or Relaxed (PlayMode). Choosing one remembers it
// at once, marks its card and goes back to the level grid a second later; back goes there too
// without a change. `ClassicMark` and `RelaxedMark` show which mode is chosen.
class ModeSelectionManager : public Behaviour<ModeSelectionManager> {
  public:
    static constexpr std::string_view kType = "ModeSelectionManager";
    static void describe(OpTable& t);

    Ref<AudioSource> audioSource;
    ClipPtr BtnClick;
    Ref<Object> ClassicMark, RelaxedMark;
    std::string OnBackLevelLoad;  // the level grid

    void ChooseClassicDelay();
    void ChooseRelaxedDelay();
    void BackDelay();
    void Back();

    void start() override;

  private:
    void choose(int mode);
    void mark();
    bool leaving_ = false;
};

}  // namespace tilltime
