#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "backends/sdl/sdl_handles.hpp"

namespace tilltime::sdl {

// Rasterised pictures kept on disk between runs, so that what is slow to draw from its source
// (a big SVG) is drawn once. A picture is found by a hash of its source and its size, and read
// back only when the file's header names that same source (hash and length) and size. Files
// are written whole under a temporary name, then renamed: a run that stops halfway leaves no
// broken picture. Without a folder, or when it cannot be written, nothing is kept. The folder
// holds `mostBytes` at most: past that, the pictures least lately kept or read go, so that a
// window resized again and again does not fill the disk with pictures at each size.
class PictureCache {
  public:
    static constexpr std::uintmax_t kMostBytes = std::uintmax_t{256} << 20;

    PictureCache() = default;
    explicit PictureCache(std::filesystem::path folder, std::uintmax_t mostBytes = kMostBytes)
        : folder_(std::move(folder)), mostBytes_(mostBytes) {}

    bool enabled() const { return !folder_.empty(); }
    // The picture of `source` at width x height (kPixelFormat), or nullptr when none is kept.
    SurfacePtr load(std::string_view source, int width, int height) const;
    // Keeps a kPixelFormat picture of `source`; false when it could not be written.
    bool store(std::string_view source, SDL_Surface* picture) const;

  private:
    std::filesystem::path fileFor(std::uint64_t sourceHash, int width, int height) const;
    // Down to `mostBytes_`, the least lately used first, never `justKept`; and the partial
    // files of runs that stopped while writing, once old.
    void trim(const std::filesystem::path& justKept) const;

    std::filesystem::path folder_;
    std::uintmax_t mostBytes_ = kMostBytes;
};

}  // namespace tilltime::sdl
