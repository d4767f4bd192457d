// The program playing the gameplay scene from scripts, as a player would: level 1 by taps
// alone, and level 4 with its last customer paying by card with a drag onto the terminal; and
// what each leaves behind: the trace, the coins, the stars and the success panel.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/trace_reader.hpp"

namespace tilltime::test {
namespace {

namespace fs = std::filesystem;

struct Played {
    int status = -1;
    std::string trace;
};

// Plays a script of tests/scripts headless with a fresh data dir, and reads its trace.
Played play(const std::string& script) {
    char pattern[] = "/tmp/tilltime-gameplay-XXXXXX";
    const fs::path dir = ::mkdtemp(pattern);
    const std::string command = std::string(TILLTIME_BINARY) + " --headless --script " +
                                TILLTIME_SCRIPTS_DIR + "/" + script + " --data-dir " +
                                (dir / "data").string() + " 2>/dev/null";
    Played run;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
            run.trace.append(buffer, n);
        const int status = ::pclose(out);
        if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return run;
}

int count(const std::string& trace, const std::string& kind, const std::string& field,
          const std::string& value) {
    int n = 0;
    for (const std::string& line : traceLinesOfKind(trace, kind))
        n += jsonField(line, field) == value ? 1 : 0;
    return n;
}

// The script ran to its end with no script error and no error in the game's log.
void expectCleanRun(const Played& run) {
    ASSERT_EQ(run.status, 0) << run.trace.substr(run.trace.size() > 2000 ? run.trace.size() - 2000
                                                                         : 0);
    EXPECT_TRUE(traceLinesOfKind(run.trace, "error").empty());
    EXPECT_EQ(count(run.trace, "log", "level", "\"error\""), 0);
}

// The script's end: the success panel up (its `tree` line) and the state it dumped.
void readWonLevel(const Played& run, std::string& constants, std::string& prefs) {
    const auto trees = traceLinesOfKind(run.trace, "tree");
    ASSERT_EQ(trees.size(), 1u);
    const std::string panel = jsonField(trees[0], "objects").value_or("[]").substr(1);
    EXPECT_EQ(jsonField(panel, "name"), "\"SuccessPanel\"");
    EXPECT_EQ(jsonField(panel, "active"), "true");

    const auto states = traceLinesOfKind(run.trace, "state");
    ASSERT_EQ(states.size(), 1u);
    constants = jsonField(states[0], "constants").value_or("{}");
    prefs = jsonField(states[0], "prefs").value_or("{}");
}

TEST(GamePlayScript, LevelOneIsWonByTapsAlone) {
    const Played run = play("gameplay_level1_by_taps.txt");
    ASSERT_NO_FATAL_FAILURE(expectCleanRun(run));

    // Every customer walked the whole road: the till's keys, the drawer's coins.
    EXPECT_EQ(count(run.trace, "log", "msg", "\"Total Button is pressed\""), 3);
    EXPECT_EQ(count(run.trace, "sound", "clip", "\"cash_register\""), 3);
    EXPECT_EQ(count(run.trace, "sound", "clip", "\"coin\""), 4);  // 5; 5 and 2; 1
    EXPECT_EQ(count(run.trace, "log", "msg", "\"3 Stars\""), 1);
    EXPECT_EQ(count(run.trace, "log", "msg", "\"Level Complete\""), 1);

    std::string constants, prefs;
    ASSERT_NO_FATAL_FAILURE(readWonLevel(run, constants, prefs));
    EXPECT_EQ(jsonField(constants, "ServedCustomersCount"), "3");
    EXPECT_EQ(jsonField(constants, "isLevelCompleted"), "true");
    EXPECT_EQ(jsonField(prefs, "Cash"), "15") << "15 coins for a level of one-good orders";
    EXPECT_EQ(jsonField(prefs, "Stars1"), "3");
}

// The game time of the first log line with this text, or -1.
double timeOf(const std::string& trace, const std::string& message) {
    for (const std::string& line : traceLinesOfKind(trace, "log"))
        if (jsonField(line, "msg") == "\"" + message + "\"")
            return std::strtod(jsonField(line, "t").value_or("-1").c_str(), nullptr);
    return -1;
}

TEST(GamePlayScript, LevelFoursLastCustomerPaysByCardWithADrag) {
    const Played run = play("gameplay_level4_card_by_drag.txt");
    ASSERT_NO_FATAL_FAILURE(expectCleanRun(run));

    // Only the last customer came to the till, and paid at the terminal, not at the drawer.
    EXPECT_EQ(count(run.trace, "log", "msg", "\"Total Button is pressed\""), 1);
    EXPECT_EQ(count(run.trace, "log", "msg", "\"Pay at the terminal by card\""), 1);
    EXPECT_EQ(count(run.trace, "log", "msg", "\"Here\""), 1) << "one contact with the terminal";
    EXPECT_EQ(count(run.trace, "sound", "clip", "\"scan\""), 1);
    EXPECT_EQ(count(run.trace, "sound", "clip", "\"coin\""), 0);
    EXPECT_EQ(count(run.trace, "log", "msg", "\"Level Complete\""), 1);
    const double paid = timeOf(run.trace, "Paid at the terminal by card, served 4");
    ASSERT_GT(paid, 0);
    EXPECT_NEAR(timeOf(run.trace, "Level Complete") - paid, 5.0, 0.05)
        << "the level completes 5 s after the button";

    std::string constants, prefs;
    ASSERT_NO_FATAL_FAILURE(readWonLevel(run, constants, prefs));
    EXPECT_EQ(jsonField(constants, "ServedCustomersCount"), "4") << "all four served";
    EXPECT_EQ(jsonField(constants, "isLevelCompleted"), "true");
    EXPECT_EQ(jsonField(constants, "isLevelFailed"), "false");
    EXPECT_EQ(jsonField(prefs, "Cash"), "45") << "15 coins for each of the three goods of an order";
    EXPECT_EQ(jsonField(prefs, "Stars4"), "3");
    EXPECT_EQ(jsonField(prefs, "Levels"), "5") << "the next level unlocks";
}

}  // namespace
}  // namespace tilltime::test
