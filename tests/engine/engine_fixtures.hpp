#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/world.hpp"

// Small pieces shared by the engine tests: a journal of what test components did, a component
// that notes its lifecycle hooks there, and a way to build and load a scene in one go.
namespace tilltime::test {

inline constexpr double kFrame = 1.0 / 60.0;

// What the test components did, in order ("a.awake", "Tick@3", ...).
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// The journal so far, which is then emptied.
inline std::vector<std::string> takeJournal() {
    return std::exchange(journal(), {});
}

// Notes each lifecycle hook as "name.hook"; its operation Ping notes "name.Ping".
class Probe : public Behaviour<Probe> {
  public:
    static constexpr std::string_view kType = "Probe";
    static void describe(OpTable& t) { t.add<&Probe::Ping>("Ping"); }

    std::string name = "probe";

    void Ping() { note("Ping"); }
    void note(std::string_view what) { journal().push_back(name + "." + std::string(what)); }

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

// Registers a scene and loads it at once, as the program does before its first frame.
inline void loadScene(World& w, SceneManager::Builder build, std::string name = "Test") {
    w.scenes().add(std::move(name), std::move(build));
    w.scenes().load(w.scenes().count() - 1);
    w.scenes().applyPending();
}

inline void stepFrames(World& w, int frames) {
    for (int i = 0; i < frames; ++i) w.step(kFrame);
}

}  // namespace tilltime::test
