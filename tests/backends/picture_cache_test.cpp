// Pictures kept on disk between runs: read back only for the same source and size, never
// from a damaged file, and nothing kept without a folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "backends/sdl/picture_cache.hpp"
#include "backends/sdl/surface_source.hpp"

namespace tilltime::sdl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSource = "<svg width='3' height='2'>the source</svg>";

// A 3x2 picture whose every pixel differs.
SurfacePtr picture() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, kPixelFormat));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                0x80000000u | static_cast<Uint32>(y * 3 + x) * 0x010203u;
    return s;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

class PictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) / ("picture_cache_" + std::to_string(::getpid())) /
                 "pictures";
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder.parent_path()); }

    // The one file the cache holds.
    fs::path keptFile() const {
        for (const auto& entry : fs::directory_iterator(folder)) return entry.path();
        return {};
    }

    fs::path folder;
};

TEST_F(PictureCacheTest, APictureKeptIsReadBackAsItWas) {
    const PictureCache cache(folder);
    const SurfacePtr kept = picture();
    ASSERT_TRUE(cache.store(kSource, kept.get()));
    const SurfacePtr back = cache.load(kSource, 3, 2);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(samePixels(back.get(), kept.get()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no partial file is left beside it";
}

TEST_F(PictureCacheTest, AnotherSourceOrSizeFindsNothing) {
    const PictureCache cache(folder);
    ASSERT_TRUE(cache.store(kSource, picture().get()));
    EXPECT_EQ(cache.load("<svg>another</svg>", 3, 2), nullptr);
    EXPECT_EQ(cache.load(kSource, 6, 4), nullptr);
}

// A file cut short, another program's file, or one whose header names another source: none
// is taken for the picture.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedFile : public PictureCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsNotReadBack) {
    const PictureCache cache(folder);
    ASSERT_TRUE(cache.store(kSource, picture().get()));
    GetParam().apply(keptFile());
    EXPECT_EQ(cache.load(kSource, 3, 2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    PictureCache, DamagedFile,
    ::testing::Values(
        Damage{"CutShort", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 5); }},
        Damage{"Emptied", [](const fs::path& f) { fs::resize_file(f, 0); }},
        Damage{"ForeignHeader",
               [](const fs::path& f) {
                   std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
                   out.write("NOTAPIC!", 8);
               }},
        Damage{"OtherSourceLength",
               [](const fs::path& f) {
                   std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
                   out.seekp(16);
                   out.put('\x7f');
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureCacheTest, WithoutAFolderNothingIsKept) {
    const PictureCache cache;
    EXPECT_FALSE(cache.enabled());
    EXPECT_FALSE(cache.store(kSource, picture().get()));
    EXPECT_EQ(cache.load(kSource, 3, 2), nullptr);
}

TEST_F(PictureCacheTest, AFolderThatCannotBeMadeKeepsNothing) {
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "a file where the folder would be";
    const PictureCache cache(folder / "inside");
    EXPECT_FALSE(cache.store(kSource, picture().get()));
    EXPECT_EQ(cache.load(kSource, 3, 2), nullptr);
}

// Past the most the folder may hold, the pictures least lately kept or read go first; the one
// just kept and one read lately stay.
TEST_F(PictureCacheTest, AFullFolderLetsGoOfThePicturesLeastLatelyUsed) {
    const SurfacePtr kept = picture();
    const PictureCache sizing(folder);
    ASSERT_TRUE(sizing.store(kSource, kept.get()));
    const std::uintmax_t onePicture = fs::file_size(keptFile());
    fs::remove(keptFile());

    const PictureCache cache(folder, onePicture * 5 / 2);  // room for two
    const std::string first = "<svg>first</svg>", second = "<svg>second</svg>";
    ASSERT_TRUE(cache.store(first, kept.get()));
    ASSERT_TRUE(cache.store(second, kept.get()));
    // Both kept long ago; then the second is read.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const auto& entry : fs::directory_iterator(folder))
        fs::last_write_time(entry.path(), longAgo);
    ASSERT_NE(cache.load(second, 3, 2), nullptr);
    ASSERT_TRUE(cache.store(kSource, kept.get()));

    EXPECT_EQ(cache.load(first, 3, 2), nullptr) << "the least lately used goes";
    EXPECT_NE(cache.load(second, 3, 2), nullptr) << "read lately, it stays";
    EXPECT_NE(cache.load(kSource, 3, 2), nullptr) << "just kept, it stays";
}

// What a run that stopped while writing left is cleared once it is old; a partial file being
// written now by another run is left to it.
TEST_F(PictureCacheTest, PartialFilesOfRunsThatStoppedAreCleared) {
    fs::create_directories(folder);
    const fs::path stale = folder / "0123456789abcdef-3x2.pic.part1";
    const fs::path fresh = folder / "0123456789abcdef-6x4.pic.part2";
    std::ofstream(stale) << "cut short";
    std::ofstream(fresh) << "being written";
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const PictureCache cache(folder);
    ASSERT_TRUE(cache.store(kSource, picture().get()));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
}

// The source keeps a slow picture and draws it from the kept copy in a later run.
TEST_F(PictureCacheTest, ABigSvgIsDrawnOnceAcrossRuns) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="900">)";
    for (int i = 0; i < 400; ++i)
        svg += "<circle cx='" + std::to_string(i * 4) + "' cy='" + std::to_string(i * 2) + "' r='" +
               std::to_string(20 + i % 50) + "' fill='#2BB3A3' stroke='#2D2A32'/>";
    svg += "</svg>";
    Log log;
    SurfacePtr first;
    for (int run = 0; run < 2; ++run) {
        FontBook fonts(log);
        SurfaceSource source(fonts, log);
        source.keepPicturesIn(folder);
        int w = 0, h = 0;
        std::string error;
        const int id = source.fromSvg("big", svg, w, h, error);
        ASSERT_GE(id, 0) << error;
        SDL_Surface* drawn = source.surface(id);
        ASSERT_NE(drawn, nullptr);
        if (run == 0) {
            ASSERT_FALSE(keptFile().empty()) << "slow to rasterise, so kept";
            first = SurfacePtr(SDL_DuplicateSurface(drawn));
            // Marks the kept copy, to tell it from a fresh rasterisation.
            const PictureCache cache(folder);
            SurfacePtr marked(SDL_DuplicateSurface(drawn));
            static_cast<Uint32*>(marked->pixels)[0] = 0x12345678u;
            ASSERT_TRUE(cache.store(svg, marked.get()));
        } else {
            EXPECT_EQ(static_cast<Uint32*>(drawn->pixels)[0], 0x12345678u)
                << "read back, not drawn again";
        }
    }
}

}  // namespace
}  // namespace tilltime::sdl
