#pragma once

// What the game tests' smallest scenes share: game time in frames of 1/60 s, silent clips, the
// currency store, a trace event read as one short line, and a fixture that starts from the
// game-wide state of a fresh process and fails a test whose log holds an error it did not
// expect.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio.hpp"
#include "engine/log.hpp"
#include "engine/render/graphics.hpp"
#include "engine/world.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/state/constants.hpp"

namespace tilltime::test {

inline constexpr double kFrame = 1.0 / 60.0;

// A clip of silence, long enough to be heard playing for `seconds`.
inline ClipPtr silentClip(std::string name, double seconds = 0.2) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples.assign(static_cast<std::size_t>(clip->sampleRate * seconds), 0);
    return clip;
}

// The currency store, as the gameplay scene has it: cash shown in a text of its own.
inline GamePlayerPrefs& addCurrencyStore(World& w) {
    Object& store = w.createObject("Store");
    GamePlayerPrefs& currencies = store.add<GamePlayerPrefs>();
    currencies.isUsingCash = true;
    currencies.m_Cash = &store.createChild("Cash").add<Text>();
    return currencies;
}

// A trace event as one short line: `sound clip=click op=oneshot`, `ad op=showBanner placement=0`.
inline std::string compact(std::string_view kind, const Json& fields) {
    std::string out(kind);
    out += ' ';
    for (char c : fields.str()) {
        if (c == '{' || c == '}' || c == '"') continue;
        out += c == ':' ? '=' : c == ',' ? ' ' : c;
    }
    return out;
}

class GameWorldTest : public ::testing::Test {
  protected:
    GameWorldTest() { Constants::resetToInitialValues(); }
    ~GameWorldTest() override { Constants::resetToInitialValues(); }
    void TearDown() override {
        if (!errorsExpected) {
            EXPECT_EQ(logs.count(LogLevel::Error), 0) << "errors in the log";
        }
    }

    // The test's world, which it declares after what the world's sinks write to (the world
    // still logs and sounds as it goes).
    virtual World& world() = 0;

    void frames(int n) {
        for (int i = 0; i < n; ++i) world().step(kFrame);
    }
    // Game time passes by `seconds`, in frames of 1/60 s.
    void wait(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

    // How many lines of the log say exactly `message`.
    int count(std::string_view message) const {
        int n = 0;
        for (const auto& line : logs.lines) n += line.message == message;
        return n;
    }

    LogCapture logs;  // every test's world logs into it
    bool errorsExpected = false;
};

}  // namespace tilltime::test
