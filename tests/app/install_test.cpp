// Installing the game under a prefix: the program, its desktop entry, icons and AppStream
// metadata land where desktops look for them, and the installed program runs from anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace tilltime::test {
namespace {

namespace fs = std::filesystem;

// The [Desktop Entry] group of a desktop file as key → value.
// The file the installed game keeps under `folder` of the share folder: its id and `suffix`,
// joined piece by piece (GCC 12 warns, wrongly, of array bounds at a chain of + here).
fs::path appFile(const fs::path& folder, const char* suffix) {
    std::string name = TILLTIME_APP_ID;
    name += suffix;
    fs::path file = folder;
    file /= name;
    return file;
}

std::map<std::string, std::string> desktopEntry(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream in(text);
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (line.starts_with('[')) {
            inEntry = line == "[Desktop Entry]";
        } else if (inEntry && line.find('=') != std::string::npos) {
            const auto eq = line.find('=');
            keys[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return keys;
}

// Width and height from a PNG's header chunk, or {0, 0} when it is not a PNG.
std::pair<unsigned, unsigned> pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be32 = [&](std::size_t at) {
        unsigned v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

class Installed : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // A prefix with a blank in its name: nothing on the way may split paths.
        folder_ = std::make_unique<TempDir>("install with blanks");
        prefix_ = folder_->path();
        install_ = runProgram(TILLTIME_CMAKE,
                              {"--install", TILLTIME_BUILD_DIR, "--prefix", prefix_.string()},
                              RunOptions::in(prefix_));
    }
    static void TearDownTestSuite() { folder_.reset(); }
    void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.out << install_.err; }

    static fs::path share() { return prefix_ / "share"; }
    static inline std::unique_ptr<TempDir> folder_;
    static inline fs::path prefix_;
    static inline ProgramRun install_;
};

TEST_F(Installed, PutsTheDesktopEntryWhereLaunchersLookAndItStartsTheProgram) {
    const fs::path entry = appFile(share() / "applications", ".desktop");
    ASSERT_TRUE(fs::is_regular_file(entry));
    auto keys = desktopEntry(readFile(entry));
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Till Time");
    EXPECT_EQ(keys["Exec"], "tilltime");
    EXPECT_EQ(keys["Icon"], TILLTIME_APP_ID);
    EXPECT_NE(keys["Categories"].find("Game;"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "bin" / keys["Exec"]));
}

TEST_F(Installed, PutsAScalableIconAndA256PixelOne) {
    const std::string name = TILLTIME_APP_ID;
    const fs::path icons = share() / "icons" / "hicolor";
    const std::string svg = readFile(icons / "scalable" / "apps" / (name + ".svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    const auto size = pngSize(readFile(icons / "256x256" / "apps" / (name + ".png")));
    EXPECT_EQ(size.first, 256u);
    EXPECT_EQ(size.second, 256u);
}

TEST_F(Installed, DescribesTheGameInAppStreamMetadataNamingItsDesktopEntry) {
    const std::string name = TILLTIME_APP_ID;
    const std::string xml = readFile(appFile(share() / "metainfo", ".metainfo.xml"));
    EXPECT_NE(xml.find("<id>" + name + "</id>"), std::string::npos);
    EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + name + ".desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(xml.find("<binary>tilltime</binary>"), std::string::npos);
    EXPECT_EQ(xml.find("@PROJECT_VERSION@"), std::string::npos);
}

TEST_F(Installed, ProgramRunsHeadlessFromAnotherFolder) {
    const fs::path elsewhere = prefix_ / "somewhere else";
    fs::create_directories(elsewhere);
    const std::string program = (prefix_ / "bin" / "tilltime").string();
    const ProgramRun run = runProgram(
        program, {"--headless", "--frames", "30", "--data-dir", (prefix_ / "data").string()},
        RunOptions::in(elsewhere));
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace tilltime::test
