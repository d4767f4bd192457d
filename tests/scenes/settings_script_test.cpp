// The settings across two launches on one data dir: the sound and the music turned off in the
// main menu stay off, and the next launch, from the splash into a level, makes not one sound.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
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

Played play(const std::string& script, const fs::path& data) {
    const std::string command = std::string(TILLTIME_BINARY) + " --headless --script " +
                                TILLTIME_SCRIPTS_DIR + "/" + script + " --data-dir " +
                                data.string() + " 2>/dev/null";
    Played run;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
            run.trace.append(buffer, n);
        const int status = ::pclose(out);
        if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    return run;
}

std::string prefsOf(const Played& run) {
    const auto states = traceLinesOfKind(run.trace, "state");
    return states.empty() ? "{}" : jsonField(states.back(), "prefs").value_or("{}");
}

TEST(SettingsScript, SoundAndMusicTurnedOffStayOffAtTheNextLaunch) {
    const fs::path data =
        fs::temp_directory_path() / ("tilltime-settings-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const Played first = play("settings_off_1.txt", data);
    ASSERT_EQ(first.status, 0) << first.trace;
    EXPECT_NE(prefsOf(first).find("\"SoundOn\":0"), std::string::npos) << prefsOf(first);
    EXPECT_NE(prefsOf(first).find("\"MusicOn\":0"), std::string::npos);
    // Up to the switches the menu was heard: its music and the clicks.
    EXPECT_FALSE(traceLinesOfKind(first.trace, "sound").empty());

    const Played second = play("settings_off_2.txt", data);
    ASSERT_EQ(second.status, 0) << second.trace;
    EXPECT_TRUE(traceLinesOfKind(second.trace, "error").empty());
    const auto states = traceLinesOfKind(second.trace, "state");
    ASSERT_FALSE(states.empty());
    EXPECT_NE(states.back().find("\"scene\":\"GamePlay\""), std::string::npos);
    EXPECT_EQ(traceLinesOfKind(second.trace, "sound"), std::vector<std::string>{});
    fs::remove_all(data);
}

}  // namespace
}  // namespace tilltime::test
