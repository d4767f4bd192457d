// The program itself launched twice on one data dir, playing scripts: the first launch answers
// the consent question and reaches the main menu; the next one skips the question and hands
// the kept answer to the ad service.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/trace_reader.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace tilltime::test {
namespace {

// A field of every trace line of a kind, in order.
std::vector<std::string> fieldOf(const ProgramRun& run, const std::string& kind,
                                 const std::string& field) {
    std::vector<std::string> out;
    for (const std::string& line : traceLinesOfKind(run.out, kind))
        out.push_back(jsonField(line, field).value_or(""));
    return out;
}

void expectCleanRun(const ProgramRun& run) {
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(traceLinesOfKind(run.out, "error").empty());
    for (const std::string& level : fieldOf(run, "log", "level")) EXPECT_NE(level, "\"error\"");
}

TEST(MenusScript, TheFirstLaunchAsksOnceAndTheNextPassesTheKeptAnswerOn) {
    const TempDir dir("menus");

    const ProgramRun first = playScript("menus_first_launch.txt", dir / "data");
    ASSERT_NO_FATAL_FAILURE(expectCleanRun(first));
    EXPECT_EQ(fieldOf(first, "scene", "name"),
              (std::vector<std::string>{"\"Splash\"", "\"MainMenu\""}));
    const auto firstAds = fieldOf(first, "ad", "arg");
    ASSERT_FALSE(firstAds.empty());
    EXPECT_EQ(firstAds.front(), "\"no consent\"");
    EXPECT_EQ(jsonField(lastPrefs(first.out), "TermsShown"), "1");
    EXPECT_EQ(jsonField(lastPrefs(first.out), "userConsent"), "0");
    const auto ops = fieldOf(first, "ad", "op");
    EXPECT_NE(std::find(ops.begin(), ops.end(), "\"showInterstitial\""), ops.end());
    EXPECT_EQ(ops.back(), "\"showBanner\"") << "Stay brings the menu's banner back";

    const ProgramRun next = playScript("menus_next_launch.txt", dir / "data");
    ASSERT_NO_FATAL_FAILURE(expectCleanRun(next));
    EXPECT_EQ(fieldOf(next, "scene", "name"),
              (std::vector<std::string>{"\"Splash\"", "\"MainMenu\""}));
    const auto nextAds = fieldOf(next, "ad", "arg");
    ASSERT_FALSE(nextAds.empty());
    EXPECT_EQ(nextAds.front(), "\"no consent\"");
}

}  // namespace
}  // namespace tilltime::test
