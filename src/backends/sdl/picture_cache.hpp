#pragma once

#include <filesystem>
#include <string_view>

#include "backends/sdl/sdl_handles.hpp"

namespace tilltime::sdl {

// Rasterised pictures kept on disk between runs, so that what is slow to draw from its source
// (a big SVG) is drawn once. A picture is found by a hash of its source and its size, and read
// back only when the file's header names that same source (hash and length) and size. Files
// are written whole under a temporary name, then renamed: a run that stops halfway leaves no
// broken picture. Without a folder, or when it cannot be written, nothing is kept.
class PictureCache {
  public:
    PictureCache() = default;
    explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool enabled() const { return !folder_.empty(); }
    // The picture of `source` at width x height (kPixelFormat), or nullptr when none is kept.
    SurfacePtr load(std::string_view source, int width, int height) const;
    // Keeps a kPixelFormat picture of `source`; false when it could not be written.
    bool store(std::string_view source, SDL_Surface* picture) const;

  private:
    std::filesystem::path fileFor(std::string_view source, int width, int height) const;

    std::filesystem::path folder_;
};

}  // namespace tilltime::sdl
