#pragma once

#include <SDL.h>

namespace tilltime::sdl {

// Shuts SDL down as it goes, after everything that used it: made first in a run, so that SDL
// lets go last of what it keeps for the whole process (its D-Bus link...).
struct SdlShutdown {
    SdlShutdown() = default;
    SdlShutdown(const SdlShutdown&) = delete;
    SdlShutdown& operator=(const SdlShutdown&) = delete;
    ~SdlShutdown() { SDL_Quit(); }
};

}  // namespace tilltime::sdl
