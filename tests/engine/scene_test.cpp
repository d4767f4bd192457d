// Scene loads: by name and build position, in the background, refused ones, kept-alive objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine_fixtures.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// Registers three scenes, each building one root object with a Probe, and drives loads through the
// world's scene list. A load is requested first and the scene is looked at after a step, since a
// frame applies the change. Results are read from the object tree, from the hook lines in the
// shared journal, from captured log messages and from the "scene" trace events, one for each scene
// entered.
class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        journal().clear();
        w.log().addSink(log.sink());
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "scene") sceneEvents.push_back(fields.str());
        });
        // The order here gives the build positions: Menu 0, Shop 1, Results 2.
        for (const char* name : {"Menu", "Shop", "Results"})
            w.scenes().add(name, [name](World& w) {
                // Runs at load time, long after the loop, so the lambda holds its own copy of the
                // pointer; the string literal it points to lasts for the whole program.
                w.createObject(std::string(name) + "Root").add<Probe>().name = name;
            });
    }
    ~SceneTest() override { journal().clear(); }

    LogCapture log;
    // The trace sink writes here through this, so it too is declared before the world and outlives
    // it.
    std::vector<std::string> sceneEvents;
    World w;
};

TEST_F(SceneTest, LoadsByNameAndByBuildPosition) {
    EXPECT_EQ(w.scenes().activeName(), "");
    ASSERT_TRUE(w.scenes().load("Shop"));
    w.step(kFrame);
    EXPECT_EQ(w.scenes().activeName(), "Shop");
    EXPECT_EQ(w.scenes().activeIndex(), 1);
    EXPECT_NE(w.find("ShopRoot"), nullptr);

    ASSERT_TRUE(w.scenes().load(2));
    w.step(kFrame);
    EXPECT_EQ(w.scenes().activeName(), "Results");
    EXPECT_EQ(w.find("ShopRoot"), nullptr);
    EXPECT_NE(w.find("ResultsRoot"), nullptr);
    EXPECT_EQ(w.roots().size(), 1u);

    EXPECT_EQ(sceneEvents,
              (Lines{R"({"name":"Shop","index":1})", R"({"name":"Results","index":2})"}));
}

TEST_F(SceneTest, ReloadingTheActiveSceneBuildsItAfresh) {
    w.scenes().load("Shop");
    w.step(kFrame);
    // A Ref turns false once its object is destroyed. Comparing plain pointers would not do, as
    // the new root could be given the old address.
    const Ref<Object> first(w.find("ShopRoot"));
    w.scenes().load("Shop");
    w.step(kFrame);
    EXPECT_FALSE(first);
    EXPECT_NE(w.find("ShopRoot"), nullptr);
    EXPECT_EQ(sceneEvents.size(), 2u);
}

TEST_F(SceneTest, BackgroundLoadAppliesOneFrameLater) {
    w.scenes().load("Menu");
    w.step(kFrame);
    ASSERT_TRUE(w.scenes().load("Shop", /*background=*/true));
    // This first frame leaves the load pending with Menu still active; the next one switches.
    w.step(kFrame);
    EXPECT_EQ(w.scenes().activeName(), "Menu");
    EXPECT_TRUE(w.scenes().loadPending());
    w.step(kFrame);
    EXPECT_EQ(w.scenes().activeName(), "Shop");
    EXPECT_FALSE(w.scenes().loadPending());
}

TEST_F(SceneTest, SceneNotInTheListIsAnErrorAndTheSceneStays) {
    w.scenes().load("Menu");
    stepFrames(w, 2);
    takeJournal();
    EXPECT_FALSE(w.scenes().load("Cellar"));
    // Positions run from 0 to 2, so 3 is the first one past the end.
    EXPECT_FALSE(w.scenes().load(3));
    EXPECT_FALSE(w.scenes().load(-1));
    EXPECT_EQ(log.count(LogLevel::Error), 3);
    EXPECT_FALSE(w.scenes().loadPending());
    w.step(kFrame);
    EXPECT_EQ(w.scenes().activeName(), "Menu");
    EXPECT_EQ(takeJournal(), (Lines{"Menu.update", "Menu.lateUpdate"}));
    EXPECT_EQ(sceneEvents.size(), 1u);
}

TEST_F(SceneTest, KeptAliveObjectsSurviveLoadsAndKeepRunning) {
    w.scenes().load("Menu");
    w.step(kFrame);
    Object& music = w.createObject("Music");
    music.keepAlive();
    Probe& probe = music.add<Probe>();
    probe.name = "music";
    // The period is one frame, so each later frame should hold exactly one Ping.
    probe.invokeRepeating("Ping", 0.005, 1.0 / 60);
    // Lets music start before the journal is dropped, so that a music.start line further down
    // could only come from a second start.
    w.step(kFrame);
    takeJournal();

    w.scenes().load("Shop");
    w.step(kFrame);
    const Lines unload = takeJournal();
    EXPECT_EQ(std::count(unload.begin(), unload.end(), "Menu.onDestroy"), 1);
    EXPECT_EQ(std::count(unload.begin(), unload.end(), "music.onDisable"), 0);
    EXPECT_EQ(std::count(unload.begin(), unload.end(), "music.onDestroy"), 0);

    w.step(kFrame);
    // The same address shows that the object itself survived and was not built again.
    EXPECT_EQ(w.find("Music"), &music);
    const Lines next = takeJournal();
    for (const char* line : {"Shop.start", "music.update", "music.Ping", "music.lateUpdate"})
        EXPECT_EQ(std::count(next.begin(), next.end(), line), 1) << line;
    EXPECT_EQ(std::count(next.begin(), next.end(), "music.start"), 0);
}

TEST_F(SceneTest, OnlyARootCanBeKeptAlive) {
    w.scenes().load("Menu");
    w.step(kFrame);
    Object& child = w.find("MenuRoot")->createChild("Child");
    child.keepAlive();
    // The request on a child is refused with a warning and leaves its flag unset.
    EXPECT_FALSE(child.keptAlive());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace tilltime::test
