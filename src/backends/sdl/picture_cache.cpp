/*
 * Keeps pictures in a folder, each file a header followed by bare pixel rows. load works out the
 * file's name from the source and size, checks the header and reads the rows; store writes a
 * partial file, renames it into place and has trim bring the folder back under its limit. The
 * files' modification times are the only record of use: store sets them by writing, load renews
 * them, and trim deletes by them.
 */
#include "backends/sdl/picture_cache.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tilltime::sdl {

namespace {

// Compared as 8 bytes with no terminator. A change to the header or the row layout needs a
// different value here, or files of the old layout would still be accepted.
constexpr char kMagic[8] = {'T', 'T', 'P', 'I', 'C', 'v', '1', '\n'};
constexpr std::string_view kExtension = ".pic";
// What a file being written is named after its picture's name, before the writer's pid.
constexpr std::string_view kPartial = ".part";
// A partial file this old is not being written any more: its run stopped.
constexpr auto kPartialGiveUp = std::chrono::minutes(10);

// Written and read back as raw memory, so the field order and sizes are the file format, in the
// machine's own byte order.
struct Header {
    char magic[8];
    std::uint64_t sourceHash;
    std::uint64_t sourceLength;
    std::uint32_t width, height;
};

// FNV-1a, 64 bits: quick, and enough to tell the game's own pictures apart.
std::uint64_t hashOf(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileClose>;

// Goes by the pitch, since a surface's rows may be padded; the files hold just width * 4 bytes of
// each row.
Uint8* rowOf(SDL_Surface* s, int y) {
    return static_cast<Uint8*>(s->pixels) + y * s->pitch;
}

}  // namespace

std::filesystem::path PictureCache::fileFor(std::uint64_t sourceHash, int width, int height) const {
    // For positive sizes the name takes at most 16 + 1 + 10 + 1 + 10 + 4 = 42 characters, so it
    // fits with its terminator.
    std::array<char, 48> name{};
    std::snprintf(name.data(), name.size(), "%016llx-%dx%d%s",
                  static_cast<unsigned long long>(sourceHash), width, height, kExtension.data());
    return folder_ / name.data();
}

SurfacePtr PictureCache::load(std::string_view source, int width, int height) const {
    if (!enabled() || width <= 0 || height <= 0) return nullptr;
    // Hashed once: a big picture's source is long.
    const std::uint64_t sourceHash = hashOf(source);
    const auto file = fileFor(sourceHash, width, height);
    FilePtr f(std::fopen(file.c_str(), "rb"));
    if (!f) return nullptr;
    Header h{};
    // The length tells apart sources of different lengths that share a hash. Any mismatch counts
    // as a picture not kept.
    if (std::fread(&h, sizeof h, 1, f.get()) != 1 || std::memcmp(h.magic, kMagic, 8) != 0 ||
        h.sourceHash != sourceHash || h.sourceLength != source.size() ||
        h.width != static_cast<std::uint32_t>(width) ||
        h.height != static_cast<std::uint32_t>(height))
        return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
    if (!s) return nullptr;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        if (std::fread(rowOf(s.get(), y), 1, rowBytes, f.get()) != rowBytes) return nullptr;
    // Used now: the last to go when the folder is trimmed.
    std::error_code ec;
    // A failure is ignored: the picture has been read whole, and only its place in the trimming
    // order stays old.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
    return s;
}

bool PictureCache::store(std::string_view source, SDL_Surface* picture) const {
    // load reads the rows back as kPixelFormat, so a surface in another format is refused, not
    // converted.
    if (!enabled() || !picture || picture->format->format != kPixelFormat) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::uint64_t sourceHash = hashOf(source);
    const auto file = fileFor(sourceHash, picture->w, picture->h);
    auto partial = file;
    // The pid keeps two processes storing the same picture out of each other's partial file.
    // "x.pic" becomes "x.pic.part123".
    partial += std::string(kPartial) + std::to_string(::getpid());
    {
        FilePtr f(std::fopen(partial.c_str(), "wb"));
        if (!f) return false;
        Header h{};
        std::memcpy(h.magic, kMagic, 8);
        h.sourceHash = sourceHash;
        h.sourceLength = source.size();
        h.width = static_cast<std::uint32_t>(picture->w);
        h.height = static_cast<std::uint32_t>(picture->h);
        bool ok = std::fwrite(&h, sizeof h, 1, f.get()) == 1;
        const std::size_t rowBytes = static_cast<std::size_t>(picture->w) * 4;
        for (int y = 0; ok && y < picture->h; ++y)
            ok = std::fwrite(rowOf(picture, y), 1, rowBytes, f.get()) == rowBytes;
        // Flushed here because FileClose drops the result of fclose, so a failure to write the
        // last buffered bytes would go unseen.
        ok = std::fflush(f.get()) == 0 && ok;
        if (!ok) {
            f.reset();
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    // Replaces a file already under that name in one step, so a reader opens either the old
    // picture or the new one.
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        return false;
    }
    trim(file);
    return true;
}

void PictureCache::trim(const std::filesystem::path& justKept) const {
    namespace fs = std::filesystem;
    struct Kept {
        fs::path path;
        std::uintmax_t bytes;
        fs::file_time_type used;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder_, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code statEc;
        if (!it->is_regular_file(statEc)) continue;
        const fs::path& path = it->path();
        const auto used = it->last_write_time(statEc);
        if (statEc) continue;
        // Tested before the extension: that of "x.pic.part123" is ".part123", so the check below
        // would pass over it and stale partial files would pile up.
        if (path.filename().string().find(kPartial) != std::string::npos) {
            if (now - used > kPartialGiveUp) fs::remove(path, statEc);
            continue;
        }
        if (path.extension() != kExtension) continue;  // not the cache's
        const std::uintmax_t bytes = it->file_size(statEc);
        if (statEc) continue;
        total += bytes;
        // The new picture counts in the total but cannot be chosen for removal. With a limit of
        // 100, a new picture of 60 and two older ones of 30 make 120; the older of the two goes,
        // leaving 90.
        if (path != justKept) kept.push_back({path, bytes, used});
    }
    if (total <= mostBytes_) return;
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& k : kept) {
        if (total <= mostBytes_) break;
        std::error_code removeEc;
        // Just a removal that succeeded lowers the total; after a failed one the loop goes on to
        // the next oldest.
        if (fs::remove(k.path, removeEc)) total -= k.bytes;
    }
}

}  // namespace tilltime::sdl
