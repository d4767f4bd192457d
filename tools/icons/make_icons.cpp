// Writes the game's icon for the desktop at build time: the SVG as drawn in code, and a
// 256 × 256 PNG rasterised from it for desktops that want a bitmap.
//   tilltime_icons OUT_SVG OUT_PNG

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "scenes/art/app_icon.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tilltime_icons OUT_SVG OUT_PNG\n", stderr);
        return 2;
    }
    const tilltime::art::SvgAsset icon = tilltime::art::appIcon();
    {
        std::ofstream svg(argv[1], std::ios::binary | std::ios::trunc);
        svg << icon.svg;
        if (!svg.flush()) {
            std::fprintf(stderr, "tilltime_icons: cannot write %s\n", argv[1]);
            return 1;
        }
    }
    SDL_RWops* source = SDL_RWFromConstMem(icon.svg.data(), static_cast<int>(icon.svg.size()));
    SDL_Surface* picture = source ? IMG_LoadSizedSVG_RW(source, 256, 256) : nullptr;
    if (source) SDL_RWclose(source);
    if (!picture) {
        std::fprintf(stderr, "tilltime_icons: cannot rasterise the icon: %s\n", IMG_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(picture, argv[2]);
    SDL_FreeSurface(picture);
    if (saved != 0) {
        std::fprintf(stderr, "tilltime_icons: cannot write %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
