// The analytics hooks of the menus and the gameplay scene: what each sends when its scene
// starts and when its operations are called, texts exact to the blank, the log line first;
// and the main menu's back key.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "game/services/game_play_analytics.hpp"
#include "game/services/level_selection_analytics.hpp"
#include "game/services/main_menu_analytics.hpp"
#include "game/services/mode_selection_analytics.hpp"
#include "services_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// One row of the table. With a null `op` the row checks the lines of the scene's start; with an
// `op` the start's lines are dropped first and only those of the call are compared. `level` is set
// for menu rows too, though their texts don't show it.
struct HookCase {
    const char* name;
    int level;
    std::function<Component&(Object&)> add;
    const char* op;  // nullptr: only the scene's start
    Lines expected;  // after the start, when `op` is set
};

// Gives the hook classes one common function signature, so that rows for different components fit
// in the same table. T must convert to Component&, which is all the test needs to call an
// operation by its name.
template <class T>
Component& adder(Object& o) {
    return o.add<T>();
}

// Shared by the table's first row and the back key test, which both open a scene with
// MainMenuAnalytics.
const Lines kMenuStart = {R"(analytics {"op":"initialise"})",
                          R"(analytics {"op":"progression","status":"start","text":"MainMenu"})"};

class AnalyticsHookTest : public ServicesWorld, public ::testing::WithParamInterface<HookCase> {};

TEST_P(AnalyticsHookTest, SendsItsEventsInOrder) {
    const HookCase& c = GetParam();
    // Must come before open(), because the gameplay hook already writes the level at its start: 7
    // gives "GamePlay Level No 7".
    Constants::LevelNumber = c.level;
    Component* hook = nullptr;
    // The pointer is carried out of the scene builder, since the operation can be called only once
    // the scene has started.
    open([&](World& world) { hook = &c.add(world.createObject("Hooks")); });
    if (c.op) {
        // take() hands over the lines so far and forgets them, so the start's lines don't mix with
        // those of the operation.
        take();
        // Stops the row when the call by name reports false, so a wrong name shows up here and not
        // as missing lines below.
        ASSERT_TRUE(hook->call(c.op));
    }
    // Compares the whole list, so a surplus line, a swapped order or one blank too few fails the
    // row.
    EXPECT_EQ(take(), c.expected);
    EXPECT_TRUE(errors.empty());
}

// The rows pin where the hooks differ: the gameplay start sends no initialise, the mode
// selection's quit has no log line, and the gameplay complete and fail events carry two blanks
// before the level where their log lines have one.
INSTANTIATE_TEST_SUITE_P(
    Table, AnalyticsHookTest,
    ::testing::Values(
        HookCase{"MainMenuStarts", 1, adder<MainMenuAnalytics>, nullptr, kMenuStart},
        HookCase{"MainMenuQuits",
                 1,
                 adder<MainMenuAnalytics>,
                 "LevelQuit",
                 {"log MainMenu Scene Quit Analytics",
                  R"(analytics {"op":"progression","status":"fail","text":"MainMenu"})"}},
        HookCase{"LevelSelectionStarts",
                 1,
                 adder<LevelSelectionAnalytics>,
                 nullptr,
                 {R"(analytics {"op":"initialise"})",
                  R"(analytics {"op":"progression","status":"start","text":"LevelSelection"})"}},
        HookCase{"LevelSelectionQuits",
                 1,
                 adder<LevelSelectionAnalytics>,
                 "LevelQuit",
                 {"log LevelSelection Scene Quit Analytics",
                  R"(analytics {"op":"progression","status":"fail","text":"LevelSelection"})"}},
        HookCase{"ModeSelectionStarts",
                 1,
                 adder<ModeSelectionAnalytics>,
                 nullptr,
                 {R"(analytics {"op":"initialise"})",
                  R"(analytics {"op":"progression","status":"start","text":"Mode Selection"})"}},
        HookCase{"ModeSelectionQuitsWithoutALogLine",
                 1,
                 adder<ModeSelectionAnalytics>,
                 "LevelQuit",
                 {R"(analytics {"op":"progression","status":"fail","text":"Mode Selection"})"}},
        HookCase{
            "GamePlayStartsWithoutInitialising",
            7,
            adder<GamePlayAnalytics>,
            nullptr,
            {"log GamePlay Scene Start Analytics 7",
             R"(analytics {"op":"progression","status":"start","text":"GamePlay Level No 7"})"}},
        HookCase{
            "GamePlayQuitIsAFailOfTheStartText",
            7,
            adder<GamePlayAnalytics>,
            "LevelQuit",
            {"log GamePlay Scene Quit Analytics 7",
             R"(analytics {"op":"progression","status":"fail","text":"GamePlay Level No 7"})"}},
        HookCase{
            "GamePlayCompleteHasTwoBlanksBeforeTheLevel",
            12,
            adder<GamePlayAnalytics>,
            "LevelComplete",
            {"log LevelComplete Analytics 12",
             R"(analytics {"op":"progression","status":"complete","text":"LevelComplete  12"})"}},
        HookCase{"GamePlayFailHasItsOwnText",
                 3,
                 adder<GamePlayAnalytics>,
                 "LevelFail",
                 {"log LevelFail Analytics 3",
                  R"(analytics {"op":"progression","status":"fail","text":"LevelFail  3"})"}}),
    NameEachCase());

using MainMenuBackKey = ServicesWorld;

TEST_F(MainMenuBackKey, PressedTwiceLogsBothLinesTwiceAndSendsNoEvent) {
    open([](World& world) { world.createObject("Hooks").add<MainMenuAnalytics>(); });
    // Also empties the record, so the first press is compared on its own.
    EXPECT_EQ(take(), kMenuStart);
    const Lines once = {"log Escape Key Pressed Analytics", R"(analytics {"op":"initialise"})",
                        "log Exit Screen Analytics"};
    // No key up is sent between the presses, yet the second keyDown has to give the same lines
    // again. An initialise is among them, but no progression event.
    for (int press = 0; press < 2; ++press) {
        w.service<Input>().keyDown("Escape");
        frames(3);  // only the frame the key went down counts
        EXPECT_EQ(take(), once) << "press " << press + 1;
    }
}

using AnalyticsWithoutService = ServicesWorld;

TEST_F(AnalyticsWithoutService, TheHooksSendNothingAndGoOn) {
    // The service goes before the hook's scene is opened, so the hook's start as well as its
    // operation runs without it.
    analytics->object().destroy();
    frames(1);
    // The rest means something only without a service: with one still there, analytics lines would
    // be expected as well.
    ASSERT_EQ(AnalyticsService::Instance(), nullptr);
    Constants::LevelNumber = 2;
    GamePlayAnalytics* hook = nullptr;
    open([&](World& world) { hook = &world.createObject("Hooks").add<GamePlayAnalytics>(); });
    hook->LevelComplete();
    // The log lines don't depend on the service, so they remain while both progression events are
    // absent.
    EXPECT_EQ(take(),
              (Lines{"log GamePlay Scene Start Analytics 2", "log LevelComplete Analytics 2"}));
}

}  // namespace
}  // namespace tilltime::test
