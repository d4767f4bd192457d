// tools/check-layers: the game's own sources keep to the layers, and each way of breaking them
// is refused with a line naming the file, the line and the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/case_name.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace tilltime::test {
namespace {

namespace fs = std::filesystem;

// runProgram does not search PATH, so this has to name the tool's own file.
const std::string kCheck = std::string(TILLTIME_SOURCE_DIR) + "/tools/check-layers";

// Runs the tool over the real source tree, which must give status 0 and nothing on stdout; on
// failure the test shows what the tool wrote.
TEST(CheckLayers, EveryIncludeOfTheGameKeepsToTheLayers) {
    const ProgramRun run = runProgram(kCheck, {std::string(TILLTIME_SOURCE_DIR) + "/src"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
}

// One include line in one file, and the refusal it should bring. NameEachCase takes the test's
// name from `name`, as the type is not text and has no caseName() of its own, so names must stay
// distinct once punctuation and capitals are evened out.
struct Include {
    const char* name;
    const char* file;  // below src/
    const char* line;
    // Looked for anywhere in stdout, so a row may quote just part of the message.
    const char* says;  // "" when the include is allowed
};

const Include kIncludes[] = {
    {"the engine including the game", "engine/world.hpp", "#include \"game/state/constants.hpp\"",
     "src/engine/world.hpp:2: the engine layer may not include game/state/constants.hpp"},
    {"the engine including a backend", "engine/render/renderer.cpp",
     "#include \"backends/sdl/offscreen.hpp\"", "the engine layer may not include backends/"},
    {"the platform including the scenes", "platform/ads/ad_service.cpp",
     "#include \"scenes/common/ui_build.hpp\"", "the platform layer may not include scenes/"},
    {"the engine including the UI kit", "engine/ui/button.cpp", "#include \"ui_kit/palette.hpp\"",
     "the engine layer may not include ui_kit/palette.hpp"},
    {"the game including the UI kit", "game/level/ui_helper.cpp",
     "#include \"ui_kit/builders.hpp\"", "the game layer may not include ui_kit/"},
    {"the UI kit including the platform", "ui_kit/builders.cpp",
     "#include \"platform/ads/ad_service.hpp\"", "the ui_kit layer may not include platform/"},
    {"the UI kit including the game", "ui_kit/builders.cpp",
     "#include \"game/presentation/pop_in.hpp\"", "the ui_kit layer may not include game/"},
    {"the game including the scenes", "game/level/ui_helper.cpp",
     "#include \"scenes/scene_list.hpp\"", "the game layer may not include scenes/"},
    {"the game including SDL", "game/level/ui_helper.cpp", "#include <SDL.h>",
     "the game layer may not include SDL (SDL.h)"},
    {"the scenes including SDL by its folder", "scenes/art/shop_art.cpp",
     "#include <SDL2/SDL_image.h>", "the scenes layer may not include SDL"},
    {"the scenes including a backend", "scenes/scene_list.cpp",
     "#include \"backends/sdl/font_book.hpp\"", "the scenes layer may not include backends/"},
    {"the app including SDL", "app/app.cpp", "#include <SDL.h>",
     "the app layer may not include SDL (SDL.h): only the backends see it"},
    {"a climb out of the folder", "engine/world.cpp", "#include \"../game/state/constants.hpp\"",
     "an include may not climb out of its folder: ../game/state/constants.hpp"},
    {"the game including the platform", "game/level/ui_helper.cpp",
     "#include \"platform/ads/ad_service.hpp\"", ""},
    {"the platform including the UI kit", "platform/ads/ad_service.cpp",
     "#include \"ui_kit/builders.hpp\"", ""},
    {"the scenes including the UI kit", "scenes/common/ui_build.hpp",
     "#include \"ui_kit/palette.hpp\"", ""},
    {"the app including everything", "app/app.cpp", "#include \"backends/sdl/window_loop.hpp\"",
     ""},
    {"a backend including SDL", "backends/sdl/offscreen.cpp", "#include <SDL_ttf.h>", ""},
};

class CheckLayersInclude : public ::testing::TestWithParam<Include> {};

// Builds a tree of one file with one include, so the verdict can only come from the row's own
// line.
TEST_P(CheckLayersInclude, IsRefusedOnlyWhenItBreaksTheLayers) {
    const Include& c = GetParam();
    const TempDir dir("layers");
    const fs::path src = dir / "a tree with blanks" / "src";
    // ofstream creates no folders, so for platform/ads/ad_service.cpp both platform and ads must
    // exist first.
    fs::create_directories((src / c.file).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // tool reads it.
    std::ofstream(src / c.file) << "#pragma once\n" << c.line << "\n";

    const ProgramRun run = runProgram(kCheck, {src.string()});
    if (*c.says == '\0') {
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.out, "");
    } else {
        // Exactly 1, so a tool that could not start, which reads as -1, does not pass for a
        // refusal.
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
        // The tally goes to stderr, apart from the refusals on stdout, and is 1 because the tree
        // holds a single include.
        EXPECT_NE(run.err.find("1 include(s) break the layers"), std::string::npos) << run.err;
    }
}

// "the game including SDL" becomes the case TheGameIncludingSDL.
INSTANTIATE_TEST_SUITE_P(Table, CheckLayersInclude, ::testing::ValuesIn(kIncludes), NameEachCase());

}  // namespace
}  // namespace tilltime::test
