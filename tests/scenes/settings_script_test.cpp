// The settings across two launches on one data dir: the sound and the music turned off in the
// main menu stay off, and the next launch, from the splash into a level, makes not one sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/trace_reader.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace tilltime::test {
namespace {

TEST(SettingsScript, SoundAndMusicTurnedOffStayOffAtTheNextLaunch) {
    const TempDir dir("settings");
    const ProgramRun first = playScript("settings_off_1.txt", dir / "data");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(lastPrefs(first.out).find("\"SoundOn\":0"), std::string::npos)
        << lastPrefs(first.out);
    EXPECT_NE(lastPrefs(first.out).find("\"MusicOn\":0"), std::string::npos);
    // Up to the switches the menu was heard: its music and the clicks.
    EXPECT_FALSE(traceLinesOfKind(first.out, "sound").empty());

    const ProgramRun second = playScript("settings_off_2.txt", dir / "data");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(traceLinesOfKind(second.out, "error").empty());
    const auto states = traceLinesOfKind(second.out, "state");
    ASSERT_FALSE(states.empty());
    EXPECT_NE(states.back().find("\"scene\":\"GamePlay\""), std::string::npos);
    EXPECT_EQ(traceLinesOfKind(second.out, "sound"), std::vector<std::string>{});
}

}  // namespace
}  // namespace tilltime::test
