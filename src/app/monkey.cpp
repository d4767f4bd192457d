/*
 * Plays random events against the running game and checks a set of rules after each one, keeping a
 * script of what it did. inputPhase() drives it all: it first empties the gesture queue a frame at
 * a time, then waits out the idle frames, then runs check(), and only then draws the next event or
 * finishes. The rules return an empty string when they hold and a description when they don't; the
 * first description ends the run. The replay text is kept in step with the game by frame counts,
 * so whatever changes the length of an event must change the count given to writeLine() too.
 */
#include "app/monkey.hpp"

#include <array>
#include <cstdio>

#include "engine/input/hit_test.hpp"
#include "engine/input/input.hpp"
#include "engine/render/view.hpp"
#include "engine/ui/button.hpp"
#include "game/level/count_down.hpp"
#include "game/state/constants.hpp"
#include "platform/os/stop_signals.hpp"
#include "scenes/gameplay/gameplay_scene.hpp"

namespace tilltime {

namespace {

constexpr double kClockStandsStill = 3;  // seconds of game time a running clock may pause
constexpr double kNothingToTap = 60;     // seconds with nothing in view to tap

constexpr std::array<const char*, 20> kKeys = {
    "Escape", "Back", "Return", "Space", "Backspace", "Left", "Right", "Up", "Down", "0",
    "1",      "2",    "5",      "7",     "9",         "A",    "M",     "P",  "Q",    "Z"};

// The right and bottom edges lie outside, which matches the random points of nextEvent(), drawn
// from 0 to one less than the width or height.
bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < ReferenceView::kWidth && p.y < ReferenceView::kHeight;
}

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// A panel, a prompt or an ad overlay in view: what may hold the game at a time scale of 0.
bool panelInView(const World& world) {
    // Panels are known by how their object's name ends, and ads by being a direct child of
    // AdService. Objects that are inactive, themselves or through a parent, don't count. An
    // overlay named otherwise would make the time scale and clock rules report a fault while it is
    // up.
    return world.findIf([](Object& o) {
        if (!o.activeInHierarchy()) return false;
        const std::string& name = o.name();
        const Object* parent = o.parent();
        return name.ends_with("Panel") || name.ends_with("Prompt") ||
               (parent && parent->name() == "AdService");
    }) != nullptr;
}

}  // namespace

Monkey::Monkey(World& world) : world_(world) {
    world_.service<Input>();  // its phase runs first, so each event lands in the next frame
    // Keeps the first error message and ignores later ones until start() clears it, since the
    // first is the likeliest cause of the rest.
    logSink_ = world_.log().addSink([this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error && lastErrorMessage_.empty()) lastErrorMessage_ = message;
    });
}

Monkey::~Monkey() {
    // The sink and the quit guard both hold `this`, so neither may outlive the object.
    world_.log().removeSink(logSink_);
    world_.setQuitGuard({});
}

void Monkey::start(std::uint64_t seed, long events, bool quitWhenFinished) {
    rng_.seed(seed);
    events_ = events;
    started_ = done_ = 0;
    running_ = true;
    finished_ = false;
    quitWhenFinished_ = quitWhenFinished;
    finding_.clear();
    scriptFrames_ = world_.time().frameCount;
    // The game's own exit (the main menu's) opens the first scene instead, in the replay too.
    const std::string first = world_.scenes().nameAt(0);
    replay_ = "reopen-on-quit " + first + "\n";
    // The guard answers whether a quit may go ahead. It lets one through once finished_ is set or
    // a stop signal has come; otherwise it loads the first scene and refuses.
    world_.setQuitGuard([this, first] {
        if (finished_ || os::stopSignalled()) return true;
        world_.scenes().load(first);
        return false;
    });
    lastErrors_ = world_.log().errorCount();
    lastErrorMessage_.clear();
    lastTappableAt_ = world_.time().unscaledTime;
}

int Monkey::scenesVisited() const {
    int n = 0;
    // `bits & (bits - 1)` clears the lowest set bit, so the loop runs once per scene seen: 1011
    // becomes 1010, 1000, then 0, which counts 3.
    for (std::uint64_t bits = scenesSeen_; bits; bits &= bits - 1) ++n;
    return n;
}

void Monkey::inputPhase() {
    const int scene = world_.scenes().activeIndex();
    // The mask has 64 bits, and a shift by 64 or more is undefined, so scenes with a higher index
    // are left out of the count.
    if (scene >= 0 && scene < 64) scenesSeen_ |= std::uint64_t{1} << scene;
    if (!running_ || finished_) return;
    if (queue_.feed(world_.service<Input>())) return;
    if (idle_ > 0) {
        --idle_;
        return;
    }
    if (started_ > 0) check();  // the last event has played out
    if (finding_.empty() && done_ < events_) {
        nextEvent();
        return;
    }
    finish();
}

// The replay runs to this frame, where the rules were last checked.
void Monkey::finish() {
    // Must be set before quit() below, because the quit guard refuses a quit while the run is
    // unfinished.
    finished_ = true;
    const std::int64_t now = world_.time().frameCount;
    if (now > scriptFrames_) replay_ += "frames " + std::to_string(now - scriptFrames_) + "\n";
    scriptFrames_ = now;
    if (!finding_.empty()) replay_ += "# " + finding_ + "\n";
    if (quitWhenFinished_) world_.quit();
}

void Monkey::check() {
    std::string broken;
    // The error count is compared with the one taken in start(), so an error logged at any time
    // during the run is caught at the next check.
    if (world_.log().errorCount() != lastErrors_)
        broken = "an error was logged: " + lastErrorMessage_;
    if (broken.empty()) broken = timeScaleRule();
    if (broken.empty()) broken = clockRule();
    if (broken.empty()) broken = tappableRule();
    if (broken.empty()) broken = storeRule();
    if (broken.empty()) {
        // Moves on only when every rule held, so after a broken rule done_ stays one behind
        // started_.
        done_ = started_;
        return;
    }
    finding_ = "event " + std::to_string(started_) + " (frame " +
               std::to_string(world_.time().frameCount) + ", scene " +
               std::string(world_.scenes().activeName()) + "): " + broken;
}

std::string Monkey::timeScaleRule() const {
    if (world_.time().timeScale != 0 || panelInView(world_)) return {};
    return "the time scale is 0 with no pause, panel or ad in view";
}

// A level on screen either runs its clock, shows a panel, or has ended.
std::string Monkey::clockRule() {
    const CountDown* clock = CountDown::Instance.get();
    const double now = world_.time().time;
    // Each of these cases restarts the wait, so only an unbroken stretch of standing still counts.
    // If the clock last moved at game time 10, the rule still holds at 13 and breaks just after
    // it.
    if (!clock || world_.scenes().activeName() != "GamePlay" || panelInView(world_) ||
        Constants::isLevelCompleted || Constants::isLevelFailed || clock->timer != lastClock_) {
        lastClock_ = clock ? clock->timer : -1;
        clockMovedAt_ = now;
        return {};
    }
    if (now - clockMovedAt_ <= kClockStandsStill) return {};
    return "the level clock stands at " + number(clock->timer) +
           " s with no panel in view and the level not ended";
}

// Uses the same test as the button taps in nextEvent(), so the two agree on what counts as a
// button in view.
bool Monkey::anythingTappable() const {
    return world_.findIf([](Object& o) {
        const Button* b = o.get<Button>();
        if (!b || !b->enabled() || !b->interactable || !o.activeInHierarchy()) return false;
        const auto at = hitAreaCenter(o);
        return at && onScreen(*at);
    }) != nullptr;
}

std::string Monkey::tappableRule() {
    const double now = world_.time().unscaledTime;
    if (anythingTappable()) lastTappableAt_ = now;
    // Measured in unscaled time, so the wait goes on while the time scale is 0.
    if (now - lastTappableAt_ <= kNothingToTap) return {};
    return "nothing in view could be tapped for a minute";
}

std::string Monkey::storeRule() const {
    const auto& entries = world_.prefs().entries();
    if (entries.size() > Prefs::kMaxKeys) return "the store holds more keys than its cap";
    for (const auto& [key, value] : entries) {
        if (!Prefs::keyFits(key)) return "the store holds a key it cannot save";
        if (key.starts_with("Stars") && (value < 0 || value > 3))
            return "the store holds " + std::to_string(value) + " under " + key;
        // One more than the number of levels is allowed: with 10 levels, 11 passes and 12 breaks
        // the rule.
        if (key == Constants::PlayerPrefsLevelsUnLocked && (value < 0 || value > levelCount() + 1))
            return "the store unlocks " + std::to_string(value) + " levels";
    }
    return {};
}

// `frames` is how many frames the command itself takes in the replay. A tap written at frame 100
// takes 2, so the script stands at 102; if the next event comes at frame 106, a "frames 4" line
// goes in before it.
void Monkey::writeLine(const std::string& line, int frames) {
    const std::int64_t now = world_.time().frameCount;
    if (now > scriptFrames_) replay_ += "frames " + std::to_string(now - scriptFrames_) + "\n";
    replay_ += line + "\n";
    scriptFrames_ = now + frames;
}

// The roll from 0 to 99 gives 45 in 100 to taps on a button, 25 to taps anywhere, and 10 each to
// drags, keys and long pauses. The run depends on the order of the draws, so one more or one fewer
// changes every event after it for the same seed.
void Monkey::nextEvent() {
    ++started_;
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); };
    auto anywhere = [&] {
        return Vec2{static_cast<float>(uniform(0, ReferenceView::kWidth - 1)),
                    static_cast<float>(uniform(0, ReferenceView::kHeight - 1))};
    };
    auto at = [](Vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
    };
    const int roll = uniform(0, 99);
    idle_ = uniform(0, 6);
    if (roll < 45) {
        // A button in view, so that the run goes where a player's taps would take it.
        std::vector<Vec2> buttons;
        world_.forEachObject([&](Object& o) {
            const Button* b = o.get<Button>();
            if (!b || !b->enabled() || !b->interactable || !o.activeInHierarchy()) return;
            if (const auto c = hitAreaCenter(o); c && onScreen(*c)) buttons.push_back(*c);
        });
        Vec2 p = buttons.empty() ? anywhere()
                                 : buttons[static_cast<std::size_t>(
                                       uniform(0, static_cast<int>(buttons.size()) - 1))];
        // The script line holds whole pixels, so the point is cut to whole pixels before the tap
        // as well; otherwise the replay could press a slightly different spot.
        p = {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))};
        queue_.tap(p);
        writeLine("tap-at " + at(p), 2);
    } else if (roll < 70) {
        const Vec2 p = anywhere();
        queue_.tap(p);
        writeLine("tap-at " + at(p), 2);
    } else if (roll < 80) {
        const Vec2 from = anywhere(), to = anywhere();
        queue_.drag(from, to);
        writeLine("drag-at " + at(from) + " " + at(to), GestureQueue::kDragSteps + 2);
    } else if (roll < 90) {
        const char* key =
            kKeys[static_cast<std::size_t>(uniform(0, static_cast<int>(kKeys.size()) - 1))];
        queue_.key(key);
        writeLine(std::string("key ") + key, 2);
    } else {
        // Nothing is queued or written for a pause. Its frames show up in the replay as the
        // "frames" line before the next event, or at the end of the run.
        idle_ = uniform(30, 600);  // time passes: patience drains, clocks run, panels open
        return;
    }
    // The first event goes out in this same frame, the one writeLine() counted from. Left to the
    // next frame, the game would run one frame behind its replay.
    queue_.feed(world_.service<Input>());
}

}  // namespace tilltime
