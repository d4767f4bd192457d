// The monkey: a run over the game replays exactly from the script it writes, and a broken
// rule is reported at the event that broke it.
#include <gtest/gtest.h>

#include "app/monkey.hpp"
#include "app/script.hpp"
#include "app/script_driver.hpp"
#include "engine/pointer_fixtures.hpp"
#include "engine/world.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"
#include "scenes/scene_list.hpp"

namespace tilltime::test {
namespace {

// Runs the monkey over the real game under one seed, then feeds the script it wrote to a second,
// freshly opened world and compares text snapshots of both. openGame gives the two runs the same
// starting point, and Host lets a ScriptDriver step a bare World. The other test swaps the game
// for a one-button scene whose tap breaks a chosen rule, and checks that the monkey stops there
// and says why.
constexpr std::uint64_t kSeed = 11;

// The world as the program opens it: the game's scenes, the ad service, the first scene.
void openGame(World& w) {
    // The constants are static and outlive a World, so without this reset the replay would start
    // from the values the first run left behind.
    Constants::resetToInitialValues();
    w.random().seed(kSeed);
    registerScenes(w.scenes());
    AdService::ensure(w);
    w.scenes().load(0);
    w.scenes().applyPending();
}

// What a run leaves: the frame, the scene, the game-wide state and the store.
std::string snapshot(World& w) {
    std::string out =
        "frame " + std::to_string(w.time().frameCount) + " in " + w.scenes().activeName() + "\n";
    // A field holds one type at a time, so at most one of the three checks adds text: an integer
    // field holding 3 becomes its name followed by =3.
    Constants::forEachField([&](std::string_view name, const Constants::FieldValue& v) {
        out += std::string(name) + "=";
        if (const auto* i = std::get_if<std::int32_t>(&v)) out += std::to_string(*i);
        if (const auto* b = std::get_if<bool>(&v)) out += *b ? "true" : "false";
        if (const auto* s = std::get_if<std::string>(&v)) out += *s;
        out += "\n";
    });
    for (const auto& [key, value] : w.prefs().entries())
        out += key + ":" + std::to_string(value) + "\n";
    return out;
}

struct Host : DriverHost {
    World& w;
    explicit Host(World& world) : w(world) {}
    World& world() override { return w; }
    // The same fixed step as the recorded run uses, since a different frame length would move
    // events in game time and the snapshots would part.
    void stepFrame() override { w.step(ScriptDriver::kFrameSeconds); }
};

TEST(Monkey, ItsRunReplaysExactlyFromTheScriptItWrites) {
    std::string replay, ran;
    {
        // The block destroys the first world before the second opens, so only the two strings
        // carry over.
        World w;
        openGame(w);
        Monkey& monkey = w.service<Monkey>();
        monkey.start(kSeed, 400);
        while (!monkey.finished()) w.step(ScriptDriver::kFrameSeconds);
        ASSERT_EQ(monkey.finding(), "");
        EXPECT_GE(monkey.scenesVisited(), 3) << "the taps lead past the splash and the menu";
        replay = monkey.replay();
        ran = snapshot(w);
    }
    World w;
    openGame(w);
    int badLine = 0;
    std::string error;
    const auto lines = parseScript(replay, badLine, error);
    ASSERT_TRUE(lines) << error;
    Host host(w);
    ScriptDriver driver(host);
    ASSERT_EQ(driver.run(*lines), 0);
    EXPECT_EQ(snapshot(w), ran);
}

TEST(Monkey, ABrokenRuleIsReportedAtItsEvent) {
    struct Case {
        const char* rule;
        std::function<void(World&)> spring;
        const char* says;
    };
    const Case cases[] = {
        {"an error", [](World& w) { w.log().error("the till jammed"); },
         "an error was logged: the till jammed"},
        {"a time scale of 0", [](World& w) { w.time().timeScale = 0; },
         "time scale is 0 with no pause"},
        {"a store value out of its range", [](World& w) { w.prefs().set("Stars3", 4); },
         "the store holds 4 under Stars3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        World w;
        // A button over most of the screen that breaks the rule when tapped.
        w.scenes().add("Trap", [&](World& world) {
            addMainCamera(world);
            Canvas& canvas = addCanvas(world, "Canvas");
            Button& b = addButton(canvas.object(), "Spring", {0, 0}, {1200, 700});
            b.onClick.add([&world, &c] { c.spring(world); });
        });
        w.scenes().load("Trap");
        w.scenes().applyPending();
        Monkey& monkey = w.service<Monkey>();
        monkey.start(kSeed, 1000);
        // The frame cap turns a monkey that never finishes into a failed expectation below instead
        // of a hang.
        for (int i = 0; i < 100000 && !monkey.finished(); ++i) w.step(ScriptDriver::kFrameSeconds);
        EXPECT_NE(monkey.finding().find(c.says), std::string::npos) << monkey.finding();
        EXPECT_LT(monkey.eventsDone(), 1000);
        // eventsDone leaves out the event that broke the rule, so with 0 done the finding must
        // name event 1.
        EXPECT_NE(monkey.finding().find("event " + std::to_string(monkey.eventsDone() + 1)),
                  std::string::npos)
            << "it names the event that broke the rule: " << monkey.finding();
        w.time().timeScale = 1;
    }
}

}  // namespace
}  // namespace tilltime::test
