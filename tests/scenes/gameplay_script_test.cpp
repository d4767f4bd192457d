// The program playing the gameplay scene from scripts, as a player would: level 1 by taps
// alone, and level 4 with its last customer paying by card with a drag onto the terminal; and
// what each leaves behind: the trace, the coins, the stars and the success panel.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/trace_reader.hpp"
#include "support/run_program.hpp"

namespace tilltime::test {
namespace {

int count(const std::string& trace, const std::string& kind, const std::string& field,
          const std::string& value) {
    int n = 0;
    for (const std::string& line : traceLinesOfKind(trace, kind))
        n += jsonField(line, field) == value ? 1 : 0;
    return n;
}

// The script ran to its end with no script error and no error in the game's log.
void expectCleanRun(const ProgramRun& run) {
    ASSERT_EQ(run.status, 0) << run.out.substr(run.out.size() > 2000 ? run.out.size() - 2000 : 0);
    EXPECT_TRUE(traceLinesOfKind(run.out, "error").empty());
    EXPECT_EQ(count(run.out, "log", "level", "\"error\""), 0);
}

// The script's end: the success panel up (its `tree` line) and the state it dumped.
void readWonLevel(const ProgramRun& run, std::string& constants, std::string& prefs) {
    const auto trees = traceLinesOfKind(run.out, "tree");
    ASSERT_EQ(trees.size(), 1u);
    const std::string panel = jsonField(trees[0], "objects").value_or("[]").substr(1);
    EXPECT_EQ(jsonField(panel, "name"), "\"SuccessPanel\"");
    EXPECT_EQ(jsonField(panel, "active"), "true");

    const auto states = traceLinesOfKind(run.out, "state");
    ASSERT_EQ(states.size(), 1u);
    constants = jsonField(states[0], "constants").value_or("{}");
    prefs = jsonField(states[0], "prefs").value_or("{}");
}

TEST(GamePlayScript, LevelOneIsWonByTapsAlone) {
    const ProgramRun run = playScript("gameplay_level1_by_taps.txt");
    ASSERT_NO_FATAL_FAILURE(expectCleanRun(run));

    // Every customer walked the whole road: the till's keys, the drawer's coins.
    EXPECT_EQ(count(run.out, "log", "msg", "\"Total Button is pressed\""), 3);
    EXPECT_EQ(count(run.out, "sound", "clip", "\"cash_register\""), 3);
    EXPECT_EQ(count(run.out, "sound", "clip", "\"coin\""), 4);  // 5; 5 and 2; 1
    EXPECT_EQ(count(run.out, "log", "msg", "\"3 Stars\""), 1);
    EXPECT_EQ(count(run.out, "log", "msg", "\"Level Complete\""), 1);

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
    const ProgramRun run = playScript("gameplay_level4_card_by_drag.txt");
    ASSERT_NO_FATAL_FAILURE(expectCleanRun(run));

    // Only the last customer came to the till, and paid at the terminal, not at the drawer.
    EXPECT_EQ(count(run.out, "log", "msg", "\"Total Button is pressed\""), 1);
    EXPECT_EQ(count(run.out, "log", "msg", "\"Pay at the terminal by card\""), 1);
    EXPECT_EQ(count(run.out, "log", "msg", "\"Here\""), 1) << "one contact with the terminal";
    EXPECT_EQ(count(run.out, "sound", "clip", "\"scan\""), 1);
    EXPECT_EQ(count(run.out, "sound", "clip", "\"coin\""), 0);
    EXPECT_EQ(count(run.out, "log", "msg", "\"Level Complete\""), 1);
    const double paid = timeOf(run.out, "Paid at the terminal by card, served 4");
    ASSERT_GT(paid, 0);
    EXPECT_NEAR(timeOf(run.out, "Level Complete") - paid, 5.0, 0.05)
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

// The elements of a compact JSON array, as JSON texts.
std::vector<std::string> jsonElements(std::string_view array) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < array.size() && array[i] != ']';) {
        const std::size_t end = skipJsonValue(array, i);
        out.emplace_back(array.substr(i, end - i));
        i = end + 1;
    }
    return out;
}

// The child named `name` of an object of a `tree` line, or "{}".
std::string childNamed(const std::string& object, const std::string& name) {
    for (const std::string& child : jsonElements(jsonField(object, "children").value_or("[]")))
        if (jsonField(child, "name") == "\"" + name + "\"") return child;
    ADD_FAILURE() << "no child " << name << " in " << object.substr(0, 200);
    return "{}";
}

bool activeSelf(const std::string& object) {
    return jsonField(object, "active") == "true";
}

// A level tile of a `tree` line: how many gold stars it shows, whether its lock is on and
// whether it wears the next-level ring.
struct Tile {
    int stars = 0;
    bool locked = false;
    bool ringed = false;
};

Tile readTile(const std::string& treeLine) {
    const std::string tile = jsonElements(jsonField(treeLine, "objects").value_or("[]")).at(0);
    Tile t;
    for (const std::string& slot :
         jsonElements(jsonField(childNamed(tile, "Stars"), "children").value_or("[]")))
        t.stars += activeSelf(childNamed(slot, "Star"));
    t.locked = activeSelf(childNamed(tile, "Lock"));
    t.ringed = activeSelf(childNamed(tile, "NextRing"));
    return t;
}

TEST(WholeGameScript, AFirstGameFromTheConsentToLevelOneWonShowsItsStarsOnTheGrid) {
    const ProgramRun run = playScript("first_launch_to_level1_won_and_back.txt");
    ASSERT_NO_FATAL_FAILURE(expectCleanRun(run));
    std::vector<std::string> scenes;
    for (const std::string& line : traceLinesOfKind(run.out, "scene"))
        if (const auto name = jsonField(line, "name"); scenes.empty() || scenes.back() != *name)
            scenes.push_back(*name);
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"\"Splash\"", "\"MainMenu\"", "\"LevelSelection\"",
                                        "\"GamePlay\"", "\"LevelSelection\"", "\"GamePlay\""}));
    EXPECT_EQ(count(run.out, "ad", "op", "\"initialize\""), 1);
    // The menu tune plays on over the grid and stops when the level starts.
    std::vector<std::string> tune;
    for (const std::string& line : traceLinesOfKind(run.out, "sound"))
        if (jsonField(line, "clip") == "\"music_menu\"") tune.push_back(line);
    ASSERT_EQ(tune.size(), 2u);
    EXPECT_EQ(jsonField(tune[1], "op"), "\"stop\"");
    const auto gamePlayStart = [&] {
        for (const std::string& line : traceLinesOfKind(run.out, "scene"))
            if (jsonField(line, "name") == "\"GamePlay\"") return jsonField(line, "frame");
        return std::optional<std::string>{};
    }();
    ASSERT_TRUE(gamePlayStart);
    EXPECT_GE(std::stoi(*jsonField(tune[1], "frame")), std::stoi(*gamePlayStart));
    EXPECT_EQ(count(run.out, "log", "msg", "\"3 Stars\""), 1);
    EXPECT_EQ(count(run.out, "log", "msg", "\"Level Complete\""), 1);

    const auto trees = traceLinesOfKind(run.out, "tree");
    ASSERT_EQ(trees.size(), 4u);
    EXPECT_TRUE(readTile(trees[0]).locked) << "level 2 is locked before the win";
    const Tile one = readTile(trees[1]), two = readTile(trees[2]), three = readTile(trees[3]);
    EXPECT_EQ(one.stars, 3);
    EXPECT_FALSE(one.locked);
    EXPECT_FALSE(one.ringed);
    EXPECT_FALSE(two.locked);
    EXPECT_EQ(two.stars, 0);
    EXPECT_TRUE(two.ringed) << "level 2 is the one to play next";
    EXPECT_TRUE(three.locked);

    const auto states = traceLinesOfKind(run.out, "state");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(jsonField(states[0], "scene"), "\"GamePlay\"");
    EXPECT_EQ(jsonField(jsonField(states[0], "constants").value_or("{}"), "LevelNumber"), "1");
    EXPECT_EQ(jsonField(states[1], "scene"), "\"LevelSelection\"");
    const std::string prefs = jsonField(states[1], "prefs").value_or("{}");
    EXPECT_EQ(jsonField(prefs, "Levels"), "2");
    EXPECT_EQ(jsonField(prefs, "Stars1"), "3");
    // Level 2 opens from the grid: the tap is not refused as a locked tile's would be.
    EXPECT_EQ(jsonField(states[2], "scene"), "\"GamePlay\"");
    EXPECT_EQ(jsonField(jsonField(states[2], "constants").value_or("{}"), "LevelNumber"), "2");
}

}  // namespace
}  // namespace tilltime::test
