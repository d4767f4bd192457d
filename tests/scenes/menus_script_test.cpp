// The program itself launched twice on one data dir, playing scripts: the first launch answers
// the consent question and reaches the main menu; the next one skips the question and hands
// the kept answer to the ad service.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/trace_reader.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace tilltime::test {
namespace {

namespace fs = std::filesystem;

struct Played {
    int status = -1;
    std::string trace;
};

Played play(const std::string& script, const fs::path& data) {
    const ProgramRun run =
        runTillTime({"--headless", "--script", std::string(TILLTIME_SCRIPTS_DIR) + "/" + script,
                     "--data-dir", data.string()});
    return {run.status, run.out};
}

// A field of every trace line of a kind, in order.
std::vector<std::string> fieldOf(const Played& run, const std::string& kind,
                                 const std::string& field) {
    std::vector<std::string> out;
    for (const std::string& line : traceLinesOfKind(run.trace, kind))
        out.push_back(jsonField(line, field).value_or(""));
    return out;
}

void expectCleanRun(const Played& run) {
    ASSERT_EQ(run.status, 0) << run.trace;
    EXPECT_TRUE(traceLinesOfKind(run.trace, "error").empty());
    for (const std::string& level : fieldOf(run, "log", "level")) EXPECT_NE(level, "\"error\"");
}

std::string keptPrefs(const Played& run) {
    const auto states = traceLinesOfKind(run.trace, "state");
    return states.empty() ? "{}" : jsonField(states.back(), "prefs").value_or("{}");
}

TEST(MenusScript, TheFirstLaunchAsksOnceAndTheNextPassesTheKeptAnswerOn) {
    const TempDir dir("menus");

    const Played first = play("menus_first_launch.txt", dir / "data");
    ASSERT_NO_FATAL_FAILURE(expectCleanRun(first));
    EXPECT_EQ(fieldOf(first, "scene", "name"),
              (std::vector<std::string>{"\"Splash\"", "\"MainMenu\""}));
    const auto firstAds = fieldOf(first, "ad", "arg");
    ASSERT_FALSE(firstAds.empty());
    EXPECT_EQ(firstAds.front(), "\"no consent\"");
    EXPECT_EQ(jsonField(keptPrefs(first), "TermsShown"), "1");
    EXPECT_EQ(jsonField(keptPrefs(first), "userConsent"), "0");
    const auto ops = fieldOf(first, "ad", "op");
    EXPECT_NE(std::find(ops.begin(), ops.end(), "\"showInterstitial\""), ops.end());
    EXPECT_EQ(ops.back(), "\"showBanner\"") << "Stay brings the menu's banner back";

    const Played next = play("menus_next_launch.txt", dir / "data");
    ASSERT_NO_FATAL_FAILURE(expectCleanRun(next));
    EXPECT_EQ(fieldOf(next, "scene", "name"),
              (std::vector<std::string>{"\"Splash\"", "\"MainMenu\""}));
    const auto nextAds = fieldOf(next, "ad", "arg");
    ASSERT_FALSE(nextAds.empty());
    EXPECT_EQ(nextAds.front(), "\"no consent\"");
}

}  // namespace
}  // namespace tilltime::test
