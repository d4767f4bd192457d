#pragma once

#include <string_view>

namespace tilltime {

class Prefs;
class World;

// The player's settings, kept in the preference store under keys of their own (1 on, 0 off):
// the sound effects and the music (on unless turned off) and fullscreen (off unless turned
// on). Each setter stores the choice and applies it at once; `apply` applies the stored ones,
// as the game starts.
class PlayerSettings {
  public:
    static constexpr std::string_view kSound = "SoundOn";
    static constexpr std::string_view kMusic = "MusicOn";
    static constexpr std::string_view kFullscreen = "Fullscreen";

    static bool soundOn(const Prefs& prefs);
    static bool musicOn(const Prefs& prefs);
    static bool fullscreen(const Prefs& prefs);

    static void setSound(World& world, bool on);
    static void setMusic(World& world, bool on);
    static void setFullscreen(World& world, bool on);

    static void apply(World& world);
};

}  // namespace tilltime
