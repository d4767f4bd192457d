// The script driver against a small scene of its own: targets, arguments, random queues and
// the line a bad command is reported at.
#include <gtest/gtest.h>

#include "app/script_driver.hpp"
#include "app/script_host.hpp"
#include "app/trace_reader.hpp"
#include "engine/world.hpp"

namespace tilltime::test {
namespace {

// Draws from the game's random source when called, or every frame once armed.
class Till : public Behaviour<Till> {
  public:
    static constexpr std::string_view kType = "Till";
    // A script can call just the operations added here, by the quoted name; `call Till Nope` ends
    // in "has no operation 'Nope'".
    static void describe(OpTable& t) {
        t.add<&Till::Draw>("Draw");
        t.add<&Till::Arm>("Arm");
        t.add<&Till::Key>("Key");
        t.add<&Till::Label>("Label");
        t.add<&Till::Point>("Point");
        t.add<&Till::Weigh>("Weigh");
    }

    // The upper bound is exclusive, so 1, 2 and 3 can come out, and a queued 0 or 4 is reported as
    // outside the draw's range.
    void Draw() { drawn.push_back(world().random().range(1, 4)); }
    void Arm() { armed = true; }
    void Key(int v) { key = v; }
    void Label(const std::string& text) { label = text; }
    void Point(Object* o) { pointed = o; }
    void Weigh(float kilos) { weight = kilos; }
    // Drawing from update puts a bad queued value on the `frames` line being run, not on the
    // earlier `call` that armed the till.
    void update() override {
        if (armed) Draw();
    }

    std::vector<int> drawn;
    bool armed = false;
    int key = 0;
    std::string label;
    Object* pointed = nullptr;
    float weight = 0;
};

class ScriptDriverTest : public test::ScriptHostTest {
  protected:
    ScriptDriverTest() {
        // Keeps each trace event as its kind and its fields in JSON text, so the tests judge a run
        // by what it traced. The events pile up over several plays until a test clears them.
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            events.push_back({std::string(kind), fields.str()});
        });
        w.scenes().add("Shop", [this](World& w) {
            Object& counter = w.createObject("Counter");
            till = &counter.createChild("Till").add<Till>();
            w.createObject("Basket");
        });
        w.scenes().load("Shop");
        // The builder above is what sets `till`, so the scene has to be applied here, before a
        // test body uses the pointer.
        w.scenes().applyPending();
    }

    std::vector<std::string> eventsOfKind(std::string_view kind) const {
        std::vector<std::string> out;
        for (const auto& [k, fields] : events)
            if (k == kind) out.push_back(fields);
        return out;
    }

    Till* till = nullptr;
    std::vector<std::pair<std::string, std::string>> events;
};

TEST_F(ScriptDriverTest, CallsReachTheirTargetWithTheirArguments) {
    // The two queued values feed the two draws in order, so `drawn` ends as {3, 1}. After C++
    // unescaping the label still holds \" pairs, which the script parser has to turn into plain
    // quotes while keeping the double space.
    const int status = play(
        "random 3 1\n"
        "call Till Draw\n"
        "call :Till Draw\n"
        "call /Counter/Till Key 42\n"
        "call Counter/Till Label \"two  words \\\"quoted\\\"\"\n"
        "call :Till Point @Basket\n"
        "call Till Key 7.0   # a whole number written as a float\n");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(eventsOfKind("error").empty());
    EXPECT_EQ(till->drawn, (std::vector<int>{3, 1}));
    // The 42 set through the full path has been overwritten by the last line, where 7.0 is
    // accepted as an int because it has no fraction.
    EXPECT_EQ(till->key, 7);
    EXPECT_EQ(till->label, "two  words \"quoted\"");
    EXPECT_EQ(till->pointed, w.find("Basket"));
}

TEST_F(ScriptDriverTest, QuitEndsTheRunThere) {
    EXPECT_EQ(play("call Till Key 1\nquit\ncall Till Key 2\n"), 0);
    EXPECT_EQ(till->key, 1);
}

TEST_F(ScriptDriverTest, BadLineStopsTheRunWithStatusTwoNamingTheLine) {
    // `says` is a piece of the message to look for, not the whole of it; `line` counts from 1 and
    // includes blank and comment lines.
    struct Case {
        const char* script;
        int line;
        const char* says;
    };
    // The cases share one world and one till, so a row must not depend on a fresh scene. Several
    // number rows sit just past a limit: 2147483648 is 2^31, 18446744073709551616 is 2^64, and
    // -2147483904 is the next float below -2^31, as floats there are 256 apart.
    const Case cases[] = {
        {"frames 1\nfly away", 2, "unknown command 'fly'"},
        {"# comment\n\ncall Till Nope", 3, "has no operation 'Nope'"},
        {"call :Drawer Draw", 1, "no object matches ':Drawer'"},
        {"call /Counter/Drawer Draw", 1, "no object matches"},
        {"call Till Point @Nobody", 1, "no object matches 'Nobody'"},
        {"call Till Key \"five\"", 1, "Till.Key takes an int"},
        {"call Till Key 2.5", 1, "Till.Key takes an int"},
        {"call Till Key", 1, "Till.Key takes an int"},
        {"call Till Label 3", 1, "Till.Label takes a string"},
        {"call Till Key five", 1, "not 'five'"},
        {"random 4\ncall Till Draw", 2, "outside the draw's range"},
        {"random 2.5\ncall Till Draw", 2, "outside the draw's range"},
        {"call Till Arm\nrandom 0\nframes 5", 3, "outside the draw's range"},
        {"scene Nowhere", 1, "no scene named 'Nowhere'"},
        {"wait", 1, "usage: wait"},
        {"wait -1", 1, "usage: wait"},
        {"wait soon", 1, "usage: wait"},
        {"frames 2.5", 1, "usage: frames"},
        {"frames -1", 1, "usage: frames"},
        {"seed -4", 1, "usage: seed"},
        {"level 0", 1, "usage: level"},
        {"prefs-set Gold", 1, "usage: prefs-set"},
        {"prefs-set Gold 1.5", 1, "usage: prefs-set"},
        {"prefs-set Gold 99999999999", 1, "usage: prefs-set"},
        {"prefs-clear now", 1, "usage: prefs-clear"},
        {"random", 1, "usage: random"},
        {"random 1 x", 1, "not 'x'"},
        {"call Till", 1, "usage: call"},
        {"tree Till Basket", 1, "usage: tree"},
        {"tree Nobody", 1, "no object matches"},
        {"quit now", 1, "usage: quit"},
        // Numbers past what their use can hold.
        {"call Till Key 3e9", 1, "Till.Key takes an int"},
        {"call Till Key -2147483904.0", 1, "Till.Key takes an int"},
        {"call Till Weigh 1e39", 1, "out of range"},
        {"wait 1e18", 1, "usage: wait"},
        {"wait 36001", 1, "usage: wait"},
        {"frames 2160001", 1, "usage: frames"},
        {"frames 99999999999999999999", 1, "usage: frames"},
        {"tap-at 1e39 0", 1, "usage: tap-at"},
        {"drag Till 0 -1e39", 1, "usage: drag"},
        {"seed 18446744073709551616", 1, "usage: seed"},
        {"level 2147483648", 1, "usage: level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        events.clear();
        // Each case starts from the same generator state, whatever the earlier ones drew.
        w.random().seed(1);
        // The added `dump` would trace a `state` event if it were reached, which is how the check
        // below knows that the run stopped. Being last, it leaves the line numbers of the case
        // unchanged.
        const int status = play(std::string(c.script) + "\ndump\n");
        EXPECT_EQ(status, 2);
        const auto errors = eventsOfKind("error");
        // Has to be an ASSERT, since errors[0] is read next and would not exist in an empty list.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(jsonField(errors[0], "line"), std::to_string(c.line));
        // The field comes back as JSON text with its quotes, hence a search and not a comparison.
        // A missing msg becomes an empty string and fails here without throwing.
        EXPECT_NE(jsonField(errors[0], "msg").value_or("").find(c.says), std::string::npos)
            << errors[0];
        EXPECT_TRUE(eventsOfKind("state").empty()) << "nothing after the bad line runs";
        // The case that arms the till leaves it armed in the shared world, where a frame stepped
        // by a later case would draw again.
        till->armed = false;
    }
}

// The accepted neighbours of the rejected numbers above: -2^31 is exactly a float, 2147483520 is
// 2^31 - 128, -3e38 is still within a float's range, and 18446744073709551615 is 2^64 - 1.
TEST_F(ScriptDriverTest, NumbersAtTheEndsOfTheirRangesAreTaken) {
    EXPECT_EQ(play("call Till Key -2147483648.0\n"), 0);
    EXPECT_EQ(till->key, INT32_MIN);
    EXPECT_EQ(play("call Till Key 2147483520.0\n"), 0) << "the largest float below 2^31";
    EXPECT_EQ(till->key, 2147483520);
    EXPECT_EQ(play("call Till Weigh -3e38\n"), 0);
    EXPECT_FLOAT_EQ(till->weight, -3e38f);
    EXPECT_EQ(play("seed 18446744073709551615\nseed 0\nlevel 2147483647\n"), 0);
    EXPECT_TRUE(eventsOfKind("error").empty());
}

TEST_F(ScriptDriverTest, BadDrawDuringFramesStopsAtThatFrame) {
    // The count is compared as a difference, so frames stepped before the script do not matter.
    const std::int64_t before = w.time().frameCount;
    EXPECT_EQ(play("call Till Arm\nrandom 1 2 9\nframes 10\n"), 2);
    EXPECT_EQ(w.time().frameCount - before, 3) << "the third frame drew the bad value";
    // The frame with the bad 9 is finished and its draw still returns something, so there are
    // three entries. Just the first two are compared, as the third is no queued value to rely on.
    EXPECT_EQ(till->drawn.size(), 3u);
    EXPECT_EQ(till->drawn[0], 1);
    EXPECT_EQ(till->drawn[1], 2);
}

}  // namespace
}  // namespace tilltime::test
