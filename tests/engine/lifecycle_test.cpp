// The order in which the engine calls component hooks: at scene build, in the frame, on
// activation changes, on destroy and on scene unload.
#include <gtest/gtest.h>

#include "engine/engine_fixtures.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// Adds a Probe named `name` to its own object on its first update.
class Spawner : public Behaviour<Spawner> {
  public:
    static constexpr std::string_view kType = "Spawner";
    void update() override {
        if (spawned_) return;
        // Set so that later updates add nothing; without it every frame would bring another Probe.
        spawned_ = true;
        object().add<Probe>().name = "spawned";
    }

  private:
    bool spawned_ = false;
};

class LifecycleTest : public ::testing::Test {
  protected:
    // The World is a member and is destroyed after the destructor's body, so anything noted during
    // its teardown would come after that clear. This clear, at the start of the next test, drops
    // it.
    LifecycleTest() { journal().clear(); }
    ~LifecycleTest() override { journal().clear(); }

    // Builds A (probe "a") with child B (probe "b").
    void loadParentAndChild(bool childActive = true) {
        loadScene(w, [&](World& w) {
            a = &w.createObject("A");
            a->add<Probe>().name = "a";
            b = &a->createChild("B");
            b->add<Probe>().name = "b";
            b->setActive(childActive);
            // Noted last in the builder, so it marks the border between building and waking: hooks
            // that ran during the build would stand before "built".
            journal().push_back("built");
        });
    }

    World w;
    // Filled in by the builder. These are plain pointers that do not notice when their object is
    // destroyed, so a test that destroys one asks a Ref whether it is still there.
    Object* a = nullptr;
    Object* b = nullptr;
};

// On waking, each object gets awake and onEnable together, parent before child. In a frame the
// phases go across objects instead: every start, then every update, then every lateUpdate.
TEST_F(LifecycleTest, SceneWakesAfterItIsBuiltThenStartsBeforeTheFirstUpdate) {
    loadParentAndChild();
    // "a.awake" rather than "probe.awake": awake saw the name set after add<Probe>().
    EXPECT_EQ(takeJournal(), (Lines{"built", "a.awake", "a.onEnable", "b.awake", "b.onEnable"}));

    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"a.start", "b.start", "a.update", "b.update", "a.lateUpdate",
                                    "b.lateUpdate"}));
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"a.update", "b.update", "a.lateUpdate", "b.lateUpdate"}));
}

TEST_F(LifecycleTest, DelayedCallsAndRoutinesRunBetweenUpdateAndLateUpdate) {
    loadParentAndChild();
    w.step(kFrame);
    Probe& probe = *a->get<Probe>();
    // The delay is shorter than a frame (0.001 s against about 0.0167 s), so the call falls due in
    // the very next step.
    probe.invoke("Ping", 0.001);
    // The probe is passed as a parameter, not captured. Captures live in the lambda object, which
    // is gone at the end of this statement, while the coroutine keeps its parameters until it
    // resumes.
    probe.startRoutine([](Probe& p) -> Routine {
        co_await WaitFrames{1};
        p.note("resumed");
    }(probe));
    takeJournal();

    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"a.update", "b.update", "a.Ping", "a.resumed", "a.lateUpdate",
                                    "b.lateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesTheSubtreeDownAtTheEndOfTheFrame) {
    loadParentAndChild();
    w.step(kFrame);
    takeJournal();
    const Ref<Object> parentRef(a), childRef(b);
    const Ref<Component> probeRef(b->get<Probe>());

    // Only requests the removal: the hooks run at the end of the next step. The parent finishes
    // both onDisable and onDestroy before the child's begin.
    a->destroy();
    EXPECT_TRUE(parentRef) << "an object lives until the end of the frame";
    w.step(kFrame);
    // Neither the object nor anything under it runs in the frame it is destroyed.
    EXPECT_EQ(takeJournal(), (Lines{"a.onDisable", "a.onDestroy", "b.onDisable", "b.onDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(w.find("A"), nullptr);

    w.step(kFrame);
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(LifecycleTest, DestroyingAChildLeavesTheParentRunning) {
    loadParentAndChild();
    w.step(kFrame);
    takeJournal();
    // Unlike the case above, the parent keeps its update and lateUpdate, and the child's teardown
    // follows them in the same step.
    b->destroy();
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"a.update", "a.lateUpdate", "b.onDisable", "b.onDestroy"}));
    EXPECT_EQ(a->childCount(), 0u);
}

TEST_F(LifecycleTest, ADestroyedComponentStopsAtOnceAndLeavesItsObjectAtTheEndOfTheFrame) {
    loadParentAndChild();
    // A second Probe on the same object. get<Probe>() returns the one added first, so "a" is
    // destroyed below and "a2" must go on running.
    a->add<Probe>().name = "a2";
    w.step(kFrame);
    takeJournal();
    Probe* first = a->get<Probe>();
    const Ref<Component> gone(first);
    first->destroy();
    first->destroy();  // once is enough
    // Already false although onDisable has not run yet; that hook waits for the end of the frame.
    EXPECT_FALSE(first->isActiveAndEnabled());
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"a2.update", "b.update", "a2.lateUpdate", "b.lateUpdate",
                                    "a.onDisable", "a.onDestroy"}));
    EXPECT_FALSE(gone);
    EXPECT_EQ(a->componentCount(), 1u);
    EXPECT_EQ(a->get<Probe>()->name, "a2");
}

TEST_F(LifecycleTest, UnloadingTheSceneDisablesAndDestroysItsComponents) {
    loadParentAndChild();
    // Registered only, not loaded. The loadScene helper would switch scenes at once, and this test
    // needs the switch to happen inside a step.
    w.scenes().add("Next", [](World& w) { w.createObject("Other").add<Probe>().name = "n"; });
    w.step(kFrame);
    takeJournal();

    // Asks for the change; the running scene stays until the next step reaches its scene-load
    // phase. The new probe wakes there, too late for that frame's start and update, which come one
    // step later.
    w.scenes().load("Next");
    w.step(kFrame);
    // The old scene runs out its frame, goes in the scene-load phase, the new one wakes.
    EXPECT_EQ(takeJournal(),
              (Lines{"a.update", "b.update", "a.lateUpdate", "b.lateUpdate", "a.onDisable",
                     "a.onDestroy", "b.onDisable", "b.onDestroy", "n.awake", "n.onEnable"}));
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"n.start", "n.update", "n.lateUpdate"}));
}

TEST_F(LifecycleTest, ComponentDisabledAtLoadStartsOnlyWhenFirstEnabled) {
    Probe* probe = nullptr;
    loadScene(w, [&](World& w) {
        probe = &w.createObject("A").add<Probe>();
        probe->name = "a";
        // Disabled during the build, before anything wakes. awake still runs because the object is
        // active, while onEnable and start are held back.
        probe->setEnabled(false);
    });
    EXPECT_EQ(takeJournal(), (Lines{"a.awake"}));
    stepFrames(w, 3);
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_FALSE(probe->started());

    // onEnable runs inside this call, but start waits for the next step, where it comes just
    // before the first update.
    probe->setEnabled(true);
    EXPECT_EQ(takeJournal(), (Lines{"a.onEnable"}));
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"a.start", "a.update", "a.lateUpdate"}));

    probe->setEnabled(false);
    probe->setEnabled(true);
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"a.onDisable", "a.onEnable", "a.update", "a.lateUpdate"}))
        << "start runs once";
}

TEST_F(LifecycleTest, ObjectBuiltInactiveWakesOnlyWhenActivated) {
    loadParentAndChild(/*childActive=*/false);
    EXPECT_EQ(takeJournal(), (Lines{"built", "a.awake", "a.onEnable"}));
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"a.start", "a.update", "a.lateUpdate"}));

    // Activation between frames wakes the child inside the call. In the next step b.start comes
    // even before a.update, since all starts are done before any update.
    b->setActive(true);
    EXPECT_EQ(takeJournal(), (Lines{"b.awake", "b.onEnable"}));
    w.step(kFrame);
    EXPECT_EQ(takeJournal(),
              (Lines{"b.start", "a.update", "b.update", "a.lateUpdate", "b.lateUpdate"}));

    // Deactivating a parent switches its subtree off; reactivating wakes nothing twice.
    a->setActive(false);
    EXPECT_EQ(takeJournal(), (Lines{"a.onDisable", "b.onDisable"}));
    w.step(kFrame);
    EXPECT_TRUE(takeJournal().empty());
    a->setActive(true);
    EXPECT_EQ(takeJournal(), (Lines{"a.onEnable", "b.onEnable"}));
}

TEST_F(LifecycleTest, ChildOfAnInactiveParentWakesWithTheParent) {
    loadScene(w, [&](World& w) {
        a = &w.createObject("A");
        a->add<Probe>().name = "a";
        // Switched off before the child exists, so the child is active by its own flag but not in
        // effect, and neither probe wakes at load.
        a->setActive(false);
        b = &a->createChild("B");
        b->add<Probe>().name = "b";
    });
    EXPECT_TRUE(takeJournal().empty());
    b->setActive(false);
    b->setActive(true);  // still under an inactive parent
    EXPECT_TRUE(takeJournal().empty());
    a->setActive(true);
    EXPECT_EQ(takeJournal(), (Lines{"a.awake", "a.onEnable", "b.awake", "b.onEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAtRuntimeWakesWhenActivated) {
    // An empty scene, so that the object below is created at runtime and not by a builder.
    loadScene(w, [](World&) {});
    Object& late = w.createObject("Late");
    // Must come before the add: on an active object, add would wake the probe at once under its
    // default name.
    late.setActive(false);
    late.add<Probe>().name = "late";
    w.step(kFrame);
    EXPECT_TRUE(takeJournal().empty());

    late.setActive(true);
    EXPECT_EQ(takeJournal(), (Lines{"late.awake", "late.onEnable"}));
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"late.start", "late.update", "late.lateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedAtRuntimeWakesAtOnceAndStartsNextFrame) {
    loadScene(w, [](World& w) { w.createObject("Host").add<Spawner>(); });
    // The probe is added during this step's update phase and gets no start, update or lateUpdate
    // until the next step.
    w.step(kFrame);
    // Both come out of add<Probe>() itself, before the spawner names it.
    EXPECT_EQ(takeJournal(), (Lines{"probe.awake", "probe.onEnable"}));
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), (Lines{"spawned.start", "spawned.update", "spawned.lateUpdate"}));

    // Between frames too.
    w.find("Host")->add<Probe>();
    EXPECT_EQ(takeJournal(), (Lines{"probe.awake", "probe.onEnable"}));
}

}  // namespace
}  // namespace tilltime::test
