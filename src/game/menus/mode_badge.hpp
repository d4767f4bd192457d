#pragma once

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// The level grid's mode button: shows the mode the grid chooses levels for (its name and
// picture, as the screen opens) and opens the mode screen a second after a press.
class ModeBadge : public Behaviour<ModeBadge> {
  public:
    static constexpr std::string_view kType = "ModeBadge";
    static void describe(OpTable& t);

    Ref<Text> label;
    Ref<Image> icon;
    SpritePtr classicIcon, relaxedIcon;
    Ref<AudioSource> audioSource;
    ClipPtr BtnClick;
    std::string OnOpenLevelLoad;  // the mode screen

    void OpenDelay();
    void Open();

    void start() override;
};

}  // namespace tilltime
