// The built program on the command line: script runs, their trace and exit status, and the
// preferences a run leaves for the next one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/trace_reader.hpp"

extern char** environ;

namespace tilltime::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest() {
        char pattern[] = "/tmp/tilltime-run-XXXXXX";
        dir = ::mkdtemp(pattern);
    }
    ~ProgramTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs the program with these arguments, stdin empty, and collects what it wrote.
    Outcome run(const std::vector<std::string>& args) {
        const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> words{TILLTIME_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        Outcome r;
        const int rc = ::posix_spawn(&pid, TILLTIME_BINARY, &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (rc != 0) {
            ADD_FAILURE() << "cannot start " << TILLTIME_BINARY;
            return r;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
        r.out = readFile(out);
        r.err = readFile(err);
        return r;
    }

    // Plays a script of tests/scripts headless, keeping preferences in this test's folder. It
    // opens on the showcase, which stores nothing of its own.
    Outcome play(const std::string& script) {
        return run({"--headless", "--scene", "Showcase", "--script",
                    std::string(TILLTIME_SCRIPTS_DIR) + "/" + script, "--data-dir",
                    (dir / "data").string()});
    }

    fs::path dir;
};

TEST_F(ProgramTest, PreferencesOutliveTheRunAndTheLevelDoesNot) {
    const Outcome first = play("prefs_roundtrip_1.txt");
    ASSERT_EQ(first.status, 0) << first.err;
    const auto states = traceLinesOfKind(first.out, "state");
    ASSERT_EQ(states.size(), 1u) << first.out;
    EXPECT_EQ(jsonField(states[0], "frame"), "30");
    EXPECT_EQ(jsonField(states[0], "t"), "0.5");
    EXPECT_EQ(jsonField(states[0], "timeScale"), "1");
    EXPECT_EQ(jsonField(jsonField(states[0], "constants").value_or("{}"), "LevelNumber"), "3");
    EXPECT_EQ(jsonField(states[0], "prefs"), R"({"Gold":120,"Levels":4})");
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.txt"));

    const Outcome second = play("prefs_roundtrip_2.txt");
    ASSERT_EQ(second.status, 0) << second.err;
    const auto later = traceLinesOfKind(second.out, "state");
    ASSERT_EQ(later.size(), 2u) << second.out;
    EXPECT_EQ(jsonField(later[0], "prefs"), R"({"Gold":120,"Levels":4})");
    EXPECT_EQ(jsonField(jsonField(later[0], "constants").value_or("{}"), "LevelNumber"), "5");
    EXPECT_EQ(jsonField(later[1], "prefs"), "{}");

    const Outcome third = play("prefs_roundtrip_2.txt");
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
        const Outcome r = play(c.script);
        EXPECT_EQ(r.status, 2);
        const auto errors = traceLinesOfKind(r.out, "error");
        ASSERT_EQ(errors.size(), 1u) << r.out;
        EXPECT_EQ(jsonField(errors[0], "line"), std::to_string(c.line));
        EXPECT_NE(jsonField(errors[0], "msg").value_or("").find(c.says), std::string::npos)
            << errors[0];
        EXPECT_TRUE(traceLinesOfKind(r.out, "state").empty()) << "nothing after the bad line runs";
        EXPECT_NE(r.err.find("line " + std::to_string(c.line)), std::string::npos) << r.err;
    }
}

TEST_F(ProgramTest, BadCommandLinePrintsTheUsageAndExitsTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--headless", "--seed", "twelve"},
        {"--headless", "--frames"},
        {"--frames", "-1"},
        {"--headless", "--scene", "NoSuchScene", "--frames", "1"},
        {"--headless", "--level", "0"},
        {"--headless", "--level", "two"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("Usage: tilltime"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// The game opens on the first scene of its build; --scene opens another and --level goes
// straight into that level.
TEST_F(ProgramTest, OpensOnTheSplashUnlessTheCommandLineAsksForAScene) {
    struct Case {
        std::vector<std::string> args;
        std::string scene;
        std::string level;
    };
    const std::vector<Case> cases = {
        {{}, "\"Splash\"", "5"},
        {{"--scene", "MainMenu"}, "\"MainMenu\"", "5"},
        {{"--level", "2"}, "\"GamePlay\"", "2"},
    };
    const std::string script = (dir / "dump.txt").string();
    std::ofstream(script) << "dump\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<std::string> args{"--headless", "--script", script, "--data-dir",
                                      (dir / "data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto scenes = traceLinesOfKind(r.out, "scene");
        ASSERT_EQ(scenes.size(), 1u) << r.out;
        EXPECT_EQ(jsonField(scenes[0], "name"), c.scene);
        const auto states = traceLinesOfKind(r.out, "state");
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(jsonField(jsonField(states[0], "constants").value_or("{}"), "LevelNumber"),
                  c.level);
    }
}

}  // namespace
}  // namespace tilltime::test
