// The built program on the command line: script runs, their trace and exit status, and the
// preferences a run leaves for the next one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "app/trace_reader.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace tilltime::test {
namespace {

namespace fs = std::filesystem;

// Starts the built program as a child process and judges it from outside: by its exit status, its
// JSON trace lines, its stderr and the files it leaves. Each test has its own fixture and so its
// own temporary folder, which is also the child's working folder. play adds the script and data
// folder and calls run, which calls start and waits for the end; a test that must act on a live
// child gives run a callback or calls start itself. Runs within one test share that folder, and
// some tests depend on what an earlier run stored there.
class ProgramTest : public ::testing::Test {
  protected:
    // Runs the program with these arguments in this test's folder (stdout to `stdoutTo` when
    // given) and collects what it wrote; `whileRunning` gets the process id while it runs.
    ProgramRun run(const std::vector<std::string>& args, const std::string& stdoutTo = "",
                   const std::function<void(pid_t)>& whileRunning = {}) {
        RunningProgram program = start(args, stdoutTo);
        if (program.pid() < 0)
            ADD_FAILURE() << "cannot start " << tillTimeProgram();
        else if (whileRunning)
            whileRunning(program.pid());
        // The wait comes after the callback has returned, so a callback must leave the program
        // able to end, by itself or by a signal.
        return program.wait();
    }
    RunningProgram start(const std::vector<std::string>& args, const std::string& stdoutTo = "") {
        RunOptions options = RunOptions::in(dir);
        options.stdoutFile = stdoutTo;
        return RunningProgram(tillTimeProgram(), args, options);
    }

    // Plays a script of tests/scripts headless, keeping preferences in this test's folder. It
    // opens on the showcase, which stores nothing of its own.
    ProgramRun play(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--headless",
                                      "--scene",
                                      "Showcase",
                                      "--script",
                                      std::string(TILLTIME_SCRIPTS_DIR) + "/" + script,
                                      "--data-dir",
                                      (dir / "data").string()};
        // The extra arguments go last, after the fixed ones, so a test can add options such as
        // --no-analytics without rebuilding the list.
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }

    // A blank in the folder's name: no path is ever split on the way to the program.
    const TempDir folder{"program run"};
    // Must stay below folder: members are initialised in the order they are declared, and this one
    // reads folder.path().
    const fs::path dir = folder.path();
};

TEST_F(ProgramTest, PreferencesOutliveTheRunAndTheLevelDoesNot) {
    const ProgramRun first = play("prefs_roundtrip_1.txt");
    ASSERT_EQ(first.status, 0) << first.err;
    const auto states = traceLinesOfKind(first.out, "state");
    ASSERT_EQ(states.size(), 1u) << first.out;
    EXPECT_EQ(jsonField(states[0], "frame"), "30");
    // 30 frames of a sixtieth of a second each make 0.5 s of game time.
    EXPECT_EQ(jsonField(states[0], "t"), "0.5");
    EXPECT_EQ(jsonField(states[0], "timeScale"), "1");
    // jsonField gives back raw JSON text, so an object found in one call can be searched by the
    // next. An absent object becomes {} here, and the check then fails on a missing field instead
    // of reading an empty optional.
    EXPECT_EQ(jsonField(jsonField(states[0], "constants").value_or("{}"), "LevelNumber"), "3");
    EXPECT_EQ(jsonField(states[0], "prefs"), R"({"Gold":120,"Levels":4})");
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.txt"));

    // A new process on the same data folder, so whatever it knows of the first run can only have
    // come through the files there.
    const ProgramRun second = play("prefs_roundtrip_2.txt");
    ASSERT_EQ(second.status, 0) << second.err;
    const auto later = traceLinesOfKind(second.out, "state");
    ASSERT_EQ(later.size(), 2u) << second.out;
    EXPECT_EQ(jsonField(later[0], "prefs"), R"({"Gold":120,"Levels":4})");
    // The first run had level 3. The 5 is what the program also shows when no level is asked for,
    // so the level was not carried over while the preferences were.
    EXPECT_EQ(jsonField(jsonField(later[0], "constants").value_or("{}"), "LevelNumber"), "5");
    EXPECT_EQ(jsonField(later[1], "prefs"), "{}");

    // The same script again: its first dump comes before it clears anything itself, so an empty
    // store there proves that the second run saved its clearing.
    const ProgramRun third = play("prefs_roundtrip_2.txt");
    ASSERT_EQ(third.status, 0) << third.err;
    const auto cleared = traceLinesOfKind(third.out, "state");
    ASSERT_FALSE(cleared.empty());
    EXPECT_EQ(jsonField(cleared[0], "prefs"), "{}");
}

TEST_F(ProgramTest, BadScriptLineStopsTheRunWithStatusTwoNamingTheLine) {
    struct Case {
        const char* script;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"bad_unknown_command.txt", 4, "unknown command"},
        {"bad_arguments.txt", 3, "usage: wait"},
        {"bad_missing_target.txt", 2, "/No/Such/Object"},
        {"bad_unclosed_quote.txt", 3, "not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ProgramRun r = play(c.script);
        EXPECT_EQ(r.status, 2);
        const auto errors = traceLinesOfKind(r.out, "error");
        // Exactly one error, because the run stops at the first bad line and does not go on to
        // collect more.
        ASSERT_EQ(errors.size(), 1u) << r.out;
        EXPECT_EQ(jsonField(errors[0], "line"), std::to_string(c.line));
        EXPECT_NE(jsonField(errors[0], "msg").value_or("").find(c.says), std::string::npos)
            << errors[0];
        EXPECT_TRUE(traceLinesOfKind(r.out, "state").empty()) << "nothing after the bad line runs";
        // The line is named twice, in the trace for tools and on stderr for people, and both must
        // agree.
        EXPECT_NE(r.err.find("line " + std::to_string(c.line)), std::string::npos) << r.err;
    }
}

TEST_F(ProgramTest, BadCommandLinePrintsTheUsageAndExitsTwo) {
    // These cover unknown options, missing or malformed values and values out of range. Level 21
    // is one past the last level, and 18446744073709551616 is 2 to the power 64, one more than an
    // unsigned 64-bit seed can hold. Where an option stands in the place of a value, it must count
    // as a missing value.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--headless", "--seed", "twelve"},
        {"--headless", "--frames"},
        {"--frames", "-1"},
        {"--headless", "--scene", "NoSuchScene", "--frames", "1"},
        {"--headless", "--level", "0"},
        {"--headless", "--level", "two"},
        {"--headless", "--level", "21", "--frames", "1"},
        {"--headless", "--level", "999999", "--frames", "1"},
        {"--trace", "--headless"},
        {"--headless", "--script", "--trace", "t.json"},
        {"--headless", "--data-dir", "", "--frames", "1"},
        {"--headless", "--seed", "18446744073709551616"},
        {"--headless", "--seed", "-1"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProgramRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("Usage: tilltime"), std::string::npos) << r.err;
        // Empty stdout means the command line was refused before the trace began.
        EXPECT_EQ(r.out, "");
        // The child works in this folder, so a program that took --headless as the file name for
        // --trace would have created it here.
        EXPECT_FALSE(fs::exists(dir / "--headless")) << "an option is never taken for a value";
    }
}

// The game opens on the first scene of its build; --scene opens another and --level goes
// straight into that level.
TEST_F(ProgramTest, OpensOnTheSplashUnlessTheCommandLineAsksForAScene) {
    struct Case {
        std::vector<std::string> args;
        // Kept with its quotes, since jsonField returns a string as it stands in the JSON; the
        // level is a number and has none.
        std::string scene;
        std::string level;
    };
    const std::vector<Case> cases = {
        {{}, "\"Splash\"", "5"},
        {{"--scene", "MainMenu"}, "\"MainMenu\"", "5"},
        {{"--level", "2"}, "\"GamePlay\"", "2"},
    };
    const std::string script = (dir / "dump.txt").string();
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program starts.
    std::ofstream(script) << "dump\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<std::string> args{"--headless", "--script", script, "--data-dir",
                                      (dir / "data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto scenes = traceLinesOfKind(r.out, "scene");
        // One scene line only: the dump must be reached in the scene the program opened on, with
        // no other loaded on the way.
        ASSERT_EQ(scenes.size(), 1u) << r.out;
        EXPECT_EQ(jsonField(scenes[0], "name"), c.scene);
        const auto states = traceLinesOfKind(r.out, "state");
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(jsonField(jsonField(states[0], "constants").value_or("{}"), "LevelNumber"),
                  c.level);
    }
}

// The analytics file a run leaves: its lines whole, in the order the events happened.
std::vector<std::string> fileLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(file));
    // A last piece without a line break is returned as a line too, so a torn end would show up in
    // the callers' counts and field checks.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(ProgramTest, TwoRunsAppendTheirEventsInOrderEachWithItsOwnRun) {
    for (int run = 0; run < 2; ++run) {
        const ProgramRun r = play("analytics_level_quit.txt");
        ASSERT_EQ(r.status, 0) << r.err;
    }
    const auto lines = fileLines(dir / "data" / "analytics.jsonl");
    // Two events from each run; a second run that overwrote the file instead of appending would
    // leave only 2.
    ASSERT_EQ(lines.size(), 4u);
    const char* statuses[] = {"\"start\"", "\"fail\"", "\"start\"", "\"fail\""};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(jsonField(lines[i], "status"), statuses[i]) << lines[i];
        EXPECT_EQ(jsonField(lines[i], "text"), "\"GamePlay Level No 2\"");
        EXPECT_EQ(jsonField(lines[i], "initialised"), "false") << "no menu initialised it";
        if (i > 0) {
            // Equal times pass, because two events can fall within one tick of the clock.
            EXPECT_LE(jsonField(lines[i - 1], "time"), jsonField(lines[i], "time"));
        }
    }
    EXPECT_EQ(jsonField(lines[0], "run"), jsonField(lines[1], "run"));
    EXPECT_EQ(jsonField(lines[2], "run"), jsonField(lines[3], "run"));
    // The run value is shared by the events of one process and differs between processes, which is
    // what lets a reader of the file tell the runs apart.
    EXPECT_NE(jsonField(lines[0], "run"), jsonField(lines[2], "run"));
}

TEST_F(ProgramTest, WithoutAnalyticsTheEventsAreTracedAndNoFileIsWritten) {
    const ProgramRun r = play("analytics_level_quit.txt", {"--no-analytics"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(traceLinesOfKind(r.out, "analytics").size(), 2u);
    EXPECT_FALSE(fs::exists(dir / "data" / "analytics.jsonl"));
    // The store was written to the same folder, so the missing analytics file is due to the option
    // and not to a data folder that was never used.
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.txt"));
}

// Killed while it writes events, a run leaves whole lines, all but perhaps the one it was
// writing: a write that straddles a page of the file can be cut short by the kill. The next
// run cuts that torn line off before its first event.
TEST_F(ProgramTest, ARunKilledWhileItWritesEventsLeavesWholeLinesOnceTheNextRunStarts) {
    // A script that leaves the level over and over, each time one more event.
    const fs::path script = dir / "many_quits.txt";
    {
        std::ofstream out(script);
        out << "level 3\nscene GamePlay\n";
        // Far more events than the run should get through before the kill, so that it is stopped
        // while still writing.
        for (int i = 0; i < 200000; ++i) out << "call :GamePlayAnalytics LevelQuit\n";
    }
    const fs::path file = dir / "data" / "analytics.jsonl";
    // The trace of so many calls goes to /dev/null, which keeps it out of the stdout this test
    // would otherwise have to collect.
    const std::vector<std::string> args{
        "--headless", "--script", script.string(), "--data-dir", (dir / "data").string(),
        "--trace",    "/dev/null"};
    RunningProgram program = start(args);
    // This must stop the test before the kill below: to kill, a pid of -1 means every process the
    // caller may signal, and 0 means its own process group.
    ASSERT_GT(program.pid(), 0);
    const auto written = [&] {
        // With an error code, a file that does not exist yet, or is missing for a moment during
        // rotation, counts as 0 bytes instead of throwing.
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        return ec ? 0 : size;
    };
    // Killed once the file has rotated and grown again: mid-way through the events.
    const fs::path older = dir / "data" / "analytics.1.jsonl";
    // Looks about once a millisecond, up to 20000 times. Rotation has happened once the older file
    // exists, and more than 200000 bytes in the current one show that writing has gone on since.
    for (int i = 0; i < 20000 && !(fs::exists(older) && written() > 200 * 1000); ++i)
        ::usleep(1000);
    ::kill(program.pid(), SIGKILL);
    // Had the script ended by itself there would be no SIGKILL to report, and the checks below
    // would prove nothing about a killed run.
    ASSERT_EQ(program.wait().signal, SIGKILL) << "the run ended before it was killed";

    // Every line whole, but for a torn end of the newest file when `tornEndAllowed`.
    const auto expectWholeLines = [&](bool tornEndAllowed) {
        std::size_t lines = 0;
        for (const fs::path& f : {older, file}) {
            std::string text = readFile(f);
            // An ASSERT inside the lambda leaves only the lambda, so after a failure here the test
            // itself still goes on with its later steps.
            ASSERT_FALSE(text.empty()) << f << ": the file rotated once at least";
            // Drops what follows the last line break: a text of one whole line and half of another
            // keeps just the whole one. The older file gets no such allowance, as it was finished
            // before the kill.
            if (tornEndAllowed && f == file && text.back() != '\n')
                text.erase(text.rfind('\n') + 1);
            EXPECT_EQ(text.back(), '\n') << f << " ends in a torn line";
            std::istringstream in(text);
            for (std::string line; std::getline(in, line); ++lines) {
                ASSERT_EQ(line.front(), '{');
                ASSERT_EQ(line.back(), '}') << line;
                ASSERT_TRUE(jsonField(line, "initialised")) << line;
            }
        }
        // Guards against passing on nearly empty files; the count runs over both files together.
        EXPECT_GT(lines, 1000u);
    };
    expectWholeLines(true);
    // As the kill can leave it, whether it did this time or not.
    if (readFile(file).back() == '\n') std::ofstream(file, std::ios::app) << R"({"time":"2026-)";

    // The next run's events go after whole lines only.
    {
        // Opening the stream again empties the script, so the same arguments now play a short run
        // that records one visit to the level and quits.
        std::ofstream out(script);
        out << "level 3\nscene GamePlay\ncall :GamePlayAnalytics LevelQuit\nquit\n";
    }
    const ProgramRun next = run(args);
    ASSERT_EQ(next.status, 0) << next.err;
    // No torn end is allowed any more: the new run must have repaired the file before adding to
    // it.
    expectWholeLines(false);
    // An event appended straight after the torn piece would put its opening brace right behind
    // 2026-, which is the text looked for here.
    EXPECT_EQ(readFile(file).find(R"({"time":"2026-{)"), std::string::npos) << "the torn line left";
}

// A player's run through the menus, a won level and a lost one: every screen's and level's
// events, in order, in the trace and in the analytics file alike, and each ad asked for at its
// placement as the run reaches it.
TEST_F(ProgramTest, AWholeRunLeavesTheEventsOfEveryScreenAndLevelAndAsksForEveryAd) {
    const ProgramRun r = play("whole_run_menus_and_two_levels.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(traceLinesOfKind(r.out, "error").empty());
    for (const std::string& line : traceLinesOfKind(r.out, "log"))
        EXPECT_NE(jsonField(line, "level"), "\"error\"") << line;

    // Each screen or level that starts is closed by a fail before the next one starts, even a won
    // level, whose complete comes first. The last MainMenu has no fail, as the script ends there.
    // The texts are compared whole, so the two blanks in the LevelComplete and LevelFail entries
    // matter.
    const std::vector<std::pair<const char*, const char*>> events = {
        {"start", "MainMenu"},
        {"fail", "MainMenu"},
        {"start", "LevelSelection"},
        {"fail", "LevelSelection"},
        {"start", "GamePlay Level No 1"},
        {"complete", "LevelComplete  1"},
        {"fail", "GamePlay Level No 1"},
        {"start", "LevelSelection"},
        {"fail", "LevelSelection"},
        {"start", "GamePlay Level No 2"},
        {"fail", "LevelFail  2"},
        {"fail", "GamePlay Level No 2"},
        {"start", "MainMenu"},
    };
    std::vector<std::string> traced;
    // The trace can hold analytics lines of other kinds, so only the progression ones are set
    // against the file.
    for (const std::string& line : traceLinesOfKind(r.out, "analytics"))
        if (jsonField(line, "op") == "\"progression\"") traced.push_back(line);
    const auto lines = fileLines(dir / "data" / "analytics.jsonl");
    // Both sizes are asserted before the loop, which indexes all three lists with the same i.
    ASSERT_EQ(traced.size(), events.size());
    ASSERT_EQ(lines.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string status = std::string("\"") + events[i].first + "\"";
        const std::string text = std::string("\"") + events[i].second + "\"";
        EXPECT_EQ(jsonField(traced[i], "status"), status) << i;
        EXPECT_EQ(jsonField(traced[i], "text"), text) << i;
        EXPECT_EQ(jsonField(lines[i], "status"), status) << i;
        EXPECT_EQ(jsonField(lines[i], "text"), text) << i;
        EXPECT_EQ(jsonField(lines[i], "initialised"), "true") << "the main menu initialised it";
    }

    // The ad requests the run must make, in this order (others come between them).
    const std::vector<std::string> ads = {
        R"({"op":"showIconAd","placement":1})",
        R"({"op":"showIconAd","placement":0})",
        R"({"op":"destroyIconAd","placement":0})",
        R"({"op":"showIconAd","placement":2})",
        R"({"op":"showIconAd","placement":3})",
        R"({"op":"destroyIconAd","placement":3})",
        R"({"op":"showInterstitial","placement":3})",  // the won level's panel
        R"({"op":"showBanner","placement":3})",
        R"({"op":"closeInterstitial"})",
        R"({"op":"showBanner","placement":0})",  // Next
        R"({"op":"showIconAd","placement":2})",
        R"({"op":"showInterstitial","placement":2})",  // the first pause
        R"({"op":"closeInterstitial"})",
        R"({"op":"showInterstitial","placement":4})",  // the lost level's panel
        R"({"op":"showBanner","placement":4})",
        R"({"op":"closeInterstitial"})",
        R"({"op":"showBanner","placement":0})",  // Home
        R"({"op":"showIconAd","placement":1})",
    };
    // Index of the request still waited for. It moves on only at a match, so other requests may
    // come in between, but one that comes too early is passed over and must come again to count.
    std::size_t next = 0;
    for (const std::string& line : traceLinesOfKind(r.out, "ad")) {
        // Cuts off the trace's own fields before op and puts the opening brace back, so the rest
        // can be compared as plain text with the entries above. This needs op to be followed by
        // nothing but the request's own fields.
        const std::string request = "{" + line.substr(line.find("\"op\""));
        if (next < ads.size() && request == ads[next]) ++next;
    }
    EXPECT_EQ(next, ads.size()) << "missing or out of order: "
                                << (next < ads.size() ? ads[next] : "");
}

TEST_F(ProgramTest, LevelOptionTakesEveryLevelOfTheTable) {
    // The two ends of the range; 21 is among the refused command lines above.
    for (const char* level : {"1", "20"}) {
        SCOPED_TRACE(level);
        const ProgramRun r = run({"--headless", "--level", level, "--frames", "1", "--data-dir",
                                  (dir / "data").string()});
        EXPECT_EQ(r.status, 0) << r.err;
    }
}

TEST_F(ProgramTest, ScriptThatIsAFolderOrTheTraceItselfIsRefused) {
    const fs::path script = dir / "script.txt";
    const std::string text = "frames 1\ndump\n";
    std::ofstream(script) << text;
    // The last case spells one file in two ways, so comparing the paths as text would not notice
    // that the trace is the script.
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--script", dir.string()},
        {"--headless", "--script", script.string(), "--trace", script.string()},
        {"--headless", "--script", "script.txt", "--trace", "./script.txt"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProgramRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("script"), std::string::npos) << r.err;
        // Opening the script for the trace would have emptied it, so the refusal has to come
        // before the trace file is opened.
        EXPECT_EQ(readFile(script), text) << "the script is left as it was";
    }
}

TEST_F(ProgramTest, WriteErrorsAreReportedAndTheRunFails) {
    const fs::path script = dir / "shot.txt";
    // On Linux /dev/full opens normally and fails every write as if the disk were full, so the
    // error appears only when data is written out.
    std::ofstream(script) << "frames 2\nscreenshot /dev/full\n";
    const fs::path plain = dir / "plain.txt";
    std::ofstream(plain) << "frames 2\ndump\n";
    const std::string data = (dir / "data").string();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string stdoutTo;
        const char* says;
    };
    const Case cases[] = {
        {"trace to a full device",
         {"--headless", "--scene", "Showcase", "--script", plain.string(), "--trace", "/dev/full"},
         "",
         "trace"},
        {"trace on stdout to a full device",
         {"--headless", "--scene", "Showcase", "--script", plain.string()},
         "/dev/full",
         "trace"},
        {"script screenshot to a full device",
         {"--headless", "--scene", "Showcase", "--script", script.string()},
         "",
         "screenshot"},
        {"screenshot option to a full device",
         {"--headless", "--scene", "Showcase", "--frames", "2", "--screenshot", "/dev/full"},
         "",
         "screenshot"},
        {"screenshot option into a missing folder",
         {"--headless", "--scene", "Showcase", "--frames", "2", "--screenshot",
          (dir / "no" / "such" / "shot.png").string()},
         "",
         "screenshot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        // An explicit data folder keeps the store writable, so the failure in each case comes from
        // the trace or screenshot being tested.
        args.insert(args.end(), {"--data-dir", data});
        const ProgramRun r = run(args, c.stdoutTo);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.status, -1) << "it exits, it does not crash";
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// Valid UTF-8 with no control characters (C0, DEL or C1) but the line breaks.
bool cleanText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\n') || c == 0x7f) return false;
            ++i;
            continue;
        }
        // The lead byte gives the number of bytes that follow: 0xc3 has 1, 0xe2 has 2 and 0xf0 has
        // 3. Bytes from 0x80 to 0xc1 get -1, being either continuation bytes out of place or leads
        // that could only start an overlong form.
        const int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc2 ? 1 : -1;
        // The last byte of the sequence sits at i + extra, so reaching the size means that the
        // text ends in the middle of a character.
        if (extra < 0 || c > 0xf4 || i + extra >= text.size()) return false;
        // Keeps the payload bits of the lead byte: the mask is 0x1f, 0x0f or 0x07 for 1, 2 or 3
        // further bytes. For 0xc3 0xa9 this gives 3, and the loop makes it 3 * 64 + 0x29 = 0xe9.
        char32_t cp = c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3f);
        }
        // The smallest code point that needs each length, indexed by extra. A smaller value is an
        // overlong form: 0xe0 0x80 0x80 decodes to 0, below 0x800. Entry 0 only fills the place,
        // as single bytes are handled above.
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff) ||
            (cp >= 0x80 && cp <= 0x9f))
            return false;
        i += 1 + extra;
    }
    return true;
}

TEST_F(ProgramTest, TraceIsValidUtf8JsonAndStderrPassesNoControlBytes) {
    const fs::path script = dir / "bytes.txt";
    std::ofstream(script, std::ios::binary) << "prefs-set \"k\xff\x1b[31m\xc3\" 1\n"
                                               "prefs-set \"caf\xc3\xa9 \xf0\x9f\x8d\x8e\" 2\n"
                                               "dump\n"
                                               "call \"No\xc0\x80\xed\xa0\x80\x7f\xc2\x9b\" Op\n";
    const ProgramRun r = run({"--headless", "--scene", "Showcase", "--script", script.string(),
                              "--data-dir", (dir / "data").string()});
    // The call on the last line finds no such object and fails the run, which is how the bad name
    // reaches both the trace and stderr.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(cleanText(r.out)) << r.out;
    EXPECT_TRUE(cleanText(r.err)) << r.err;
    const auto states = traceLinesOfKind(r.out, "state");
    ASSERT_EQ(states.size(), 1u) << r.out;
    EXPECT_NE(states[0].find("caf\xc3\xa9 \xf0\x9f\x8d\x8e"), std::string::npos)
        << "valid text is kept byte for byte";
    EXPECT_EQ(traceLinesOfKind(r.out, "error").size(), 1u) << r.out;
    EXPECT_NE(r.err.find("line 4"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tilltime::test

namespace tilltime::test {
namespace {

// A stop signal ends a run as its own quit would: the frame finishes, the store is saved and
// the program exits 0, headless with or without a script.
TEST_F(ProgramTest, StopSignalsSaveAndExitCleanly) {
    const fs::path script = dir / "long.txt";
    // Gold is set before the long wait, so it is already in the store when the signal arrives.
    std::ofstream(script) << "prefs-set Gold 7\nwait 3600\n";
    const fs::path prefs = dir / "data" / "prefs.txt";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (const bool scripted : {true, false}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + (scripted ? ", script" : ", no script"));
            // A prefs.txt left by the round before would make the program look as if it were
            // running before it had saved anything.
            fs::remove_all(dir / "data");
            std::vector<std::string> args{"--headless", "--data-dir", (dir / "data").string()};
            if (scripted)
                args.insert(args.end(), {"--scene", "Showcase", "--script", script.string()});
            else
                args.insert(args.end(), {"--level", "1"});
            bool running = false;
            // Polls every 10 ms for at most about 30 s. The signal is sent even if the file never
            // appears, so the wait in run is not left without an end, and the flag then reports
            // the failure.
            const ProgramRun r = run(args, "", [&](pid_t pid) {
                // Running once its first frame has saved the store.
                for (int i = 0; i < 3000 && !running; ++i) {
                    running = fs::exists(prefs);
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                ::kill(pid, signal);
            });
            EXPECT_TRUE(running) << "the run never saved its store";
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(fs::exists(prefs));
            if (scripted) {
                // The store's file puts the value before the key. Only the scripted rounds set
                // Gold, so only they can look for it.
                EXPECT_NE(readFile(prefs).find("7 Gold"), std::string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace tilltime::test
