/*
 * Plays a parsed script against a world, line by line, stepping the host's frames as the commands
 * ask. run() hands each line to execute(), which checks the arguments, acts, and reports trouble
 * through fail(). Errors gather in error_, where the first one stays; it stops further frames and
 * ends the run. Commands that show state, dump and tree, write JSON to the world's trace. Gestures
 * go to the input service with a frame after each pointer event, so the game sees them spread over
 * time.
 */
#include "app/script_driver.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/options.hpp"
#include "app/target.hpp"
#include "engine/input/hit_test.hpp"
#include "engine/input/input.hpp"
#include "engine/input/window_state.hpp"
#include "engine/render/view.hpp"
#include "engine/utf8.hpp"
#include "engine/world.hpp"
#include "game/state/constants.hpp"
#include "platform/os/stop_signals.hpp"

namespace tilltime {

namespace {

// The whole text must be the number, so "5.0" and "5x" are refused; the `call` command relies on
// this to tell whole numbers from fractions.
bool parseInt(const std::string& text, long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// from_chars also reads "inf" and "nan", which the isfinite test turns away.
bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

// A number that a float can hold (converting a larger double to float is undefined).
bool parseFloat(const std::string& text, float& out) {
    double d = 0;
    if (!parseDouble(text, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// The last line takes whatever is neither a number nor a bool to be a string, and std::get throws
// if it isn't. A new kind of field needs its own case before it.
std::string fieldJson(const Constants::FieldValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return Json::quote(std::get<std::string>(v));
}

// Six significant digits: 0.1 stays "0.1", while 1234567 becomes "1.23457e+06".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
    return buf;
}

// Builds the children's JSON by calling itself, then puts the finished text in with raw(), since
// field() is for plain values. Inactive objects and disabled components are listed too, with their
// flags.
std::string treeJson(const Object& o) {
    std::string components = "[";
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        const Component* c = o.componentAt(i);
        if (i) components += ',';
        components += Json().field("type", c->typeName()).field("enabled", c->enabled()).str();
    }
    components += "]";
    std::string children = "[";
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (i) children += ',';
        children += treeJson(*o.child(i));
    }
    children += "]";
    const Vec3 p = o.transform.position;
    return Json()
        .field("name", o.name())
        .field("tag", o.tag())
        .field("active", o.activeSelf())
        .raw("position", "[" + number(p.x) + "," + number(p.y) + "," + number(p.z) + "]")
        .raw("components", components)
        .raw("children", children)
        .str();
}

}  // namespace

// The answer of a host that can't draw. The reason given here ends up after "screenshot failed: "
// in the script's error.
bool DriverHost::screenshot(const std::string& /*file*/, std::string& error) {
    error = "this run has no renderer to take a screenshot with";
    return false;
}

ScriptDriver::ScriptDriver(DriverHost& host) : host_(host), world_(host.world()) {}

// Returns 0 when the script ended or a quit stopped it, and 2 on the first line that failed. Both
// ways out remove the random source's callback, which holds `this`, and the quit guard a script
// may have set.
int ScriptDriver::run(const std::vector<ScriptLine>& lines) {
    world_.random().onQueueError([this](const std::string& message) {
        if (error_.empty()) error_ = message;
    });
    for (const ScriptLine& line : lines) {
        line_ = line.number;
        // error_ is tested as well as the result, because the callback above can set it while
        // frames run inside a command that itself returns true.
        if (!execute(line) || !error_.empty()) {
            if (error_.empty()) error_ = "failed";
            world_.trace().emit("error", Json().field("line", line_).field("msg", error_));
            std::fprintf(stderr, "script line %d: %s\n", line_, terminalSafe(error_).c_str());
            world_.random().onQueueError(nullptr);
            world_.setQuitGuard({});
            return 2;
        }
        if (quit_ || world_.quitRequested()) break;
    }
    world_.random().onQueueError(nullptr);
    world_.setQuitGuard({});
    return 0;
}

// Keeps the first message, which is nearest the cause, and returns false so that a caller can
// write `return fail(...)`.
bool ScriptDriver::fail(const std::string& message) {
    if (error_.empty()) error_ = message;
    return false;
}

// Stops early on an error or a quit request, so fewer than `count` frames may run. Callers don't
// learn of it here; run() looks at both after the command.
void ScriptDriver::frames(long count) {
    for (long i = 0; i < count && error_.empty() && !world_.quitRequested(); ++i) host_.stepFrame();
}

// A line has at least one word, as parseScript() drops lines with none, so w[0] exists. Commands
// return from inside their branch on failure and fall through to the final `return true` on
// success.
bool ScriptDriver::execute(const ScriptLine& line) {
    const std::vector<std::string>& w = line.words;
    const std::string& cmd = w[0];
    const std::size_t args = w.size() - 1;
    auto usage = [&](const char* form) { return fail("usage: " + std::string(form)); };

    if (cmd == "seed") {
        const auto seed = args == 1 ? parseSeed(w[1]) : std::nullopt;
        if (!seed) return usage("seed N (N from 0 to 18446744073709551615)");
        world_.random().seed(*seed);
    } else if (cmd == "random") {
        if (args == 0) return usage("random N [N ...]");
        for (std::size_t i = 1; i < w.size(); ++i) {
            double v = 0;
            // The numbers are queued one by one, so those before a bad one are already in the
            // queue when the line fails.
            if (!parseDouble(w[i], v)) return fail("random takes numbers, not '" + w[i] + "'");
            world_.random().queue(v);
        }
    } else if (cmd == "prefs-set") {
        long v = 0;
        // Parsed as a long first and then held to 32 bits, so the cast below loses nothing.
        if (args != 2 || !parseInt(w[2], v) || v < INT32_MIN || v > INT32_MAX)
            return usage("prefs-set KEY VALUE (VALUE a 32-bit whole number)");
        if (!world_.prefs().set(w[1], static_cast<int>(v)))
            return fail("the key " + Json::quote(w[1]) + " cannot be stored");
    } else if (cmd == "prefs-clear") {
        if (args != 0) return usage("prefs-clear");
        world_.prefs().deleteAll();
    } else if (cmd == "level") {
        long n = 0;
        if (args != 1 || !parseInt(w[1], n) || n < 1 || n > INT32_MAX)
            return usage("level N (N from 1)");
        Constants::LevelNumber = static_cast<std::int32_t>(n);
    } else if (cmd == "scene") {
        if (args != 1) return usage("scene NAME");
        if (world_.scenes().indexOf(w[1]) < 0)
            return fail("there is no scene named '" + w[1] + "'");
        world_.scenes().load(w[1]);
        frames(1);
    } else if (cmd == "reopen-on-quit") {
        if (args != 1) return usage("reopen-on-quit SCENE");
        if (world_.scenes().indexOf(w[1]) < 0)
            return fail("there is no scene named '" + w[1] + "'");
        // Replays of runs that went on past the game's own exit; a stop signal still stops.
        world_.setQuitGuard([&world = world_, scene = w[1]] {
            if (os::stopSignalled()) return true;
            world.scenes().load(scene);
            return false;
        });
    } else if (cmd == "wait") {
        double s = 0;
        if (args != 1 || !parseDouble(w[1], s) || s < 0 || s > kMaxWaitSeconds)
            return usage("wait SECONDS (from 0 to 36000)");
        // Rounds up to whole frames: at 60 frames a second, 0.5 s is 30 frames and 0.51 s is 31.
        // The small amount taken off keeps a division that lands a hair above a whole number from
        // adding a frame.
        frames(static_cast<long>(std::ceil(s / kFrameSeconds - 1e-6)));
    } else if (cmd == "frames") {
        long n = 0;
        if (args != 1 || !parseInt(w[1], n) || n < 0 || n > kMaxFrames)
            return usage("frames N (N from 0 to 2160000)");
        frames(n);
    } else if (cmd == "tap") {
        if (args != 1) return usage("tap TARGET");
        Vec2 at;
        // hitPoint() has already recorded why it failed, so there is no message to add. The same
        // goes for `drag`.
        if (!hitPoint(w[1], at)) return false;
        tap(at);
    } else if (cmd == "tap-at") {
        float x = 0, y = 0;
        if (args != 2 || !parseFloat(w[1], x) || !parseFloat(w[2], y))
            return usage("tap-at X Y (reference screen pixels)");
        tap({x, y});
    } else if (cmd == "drag") {
        float x = 0, y = 0;
        if (args != 3 || !parseFloat(w[2], x) || !parseFloat(w[3], y))
            return usage("drag TARGET X Y (X Y in reference screen pixels)");
        Vec2 from;
        if (!hitPoint(w[1], from)) return false;
        drag(from, {x, y});
    } else if (cmd == "drag-at") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (args != 4 || !parseFloat(w[1], x1) || !parseFloat(w[2], y1) || !parseFloat(w[3], x2) ||
            !parseFloat(w[4], y2))
            return usage("drag-at X Y X Y (reference screen pixels)");
        drag({x1, y1}, {x2, y2});
    } else if (cmd == "key") {
        if (args != 1) return usage("key NAME");
        if (!Input::isKeyName(w[1])) return fail("there is no key named '" + w[1] + "'");
        // Down in one frame and up in the next, as a finger taps.
        world_.service<Input>().keyDown(w[1]);
        frames(1);
        world_.service<Input>().keyUp(w[1]);
        frames(1);
    } else if (cmd == "window") {
        const char* form = "window focus-lost|focus-gained|hidden|shown";
        if (args != 1) return usage(form);
        WindowState& window = world_.service<WindowState>();
        if (w[1] == "focus-lost" || w[1] == "focus-gained")
            window.focusChanged(w[1] == "focus-gained");
        else if (w[1] == "hidden" || w[1] == "shown")
            window.visibilityChanged(w[1] == "shown");
        else
            return usage(form);
        frames(1);
    } else if (cmd == "call") {
        if (args < 2 || args > 3) return usage("call TARGET OPERATION [ARG]");
        // The target is resolved at the time of the call, and the component is chosen by the
        // operation's name, so a script names the object and not the component.
        Object* target = resolveTarget(world_, w[1]);
        if (!target) return fail("no object matches '" + w[1] + "'");
        Component* c = target->componentWithOp(w[2]);
        if (!c) return fail(target->path() + " has no operation '" + w[2] + "'");
        Arg arg;
        if (args == 3) {
            const std::string& a = w[3];
            long i = 0;
            float f = 0;
            double d = 0;
            // The order of these tests decides the type. "5" in quotes is text, 5 is an int and
            // 5.0 a float; 3000000000 is too big for an int and becomes a float, and 1e300 fits
            // neither and is refused. Quoting is also how to pass a text that starts with @ or
            // looks like a number.
            if (line.quoted[3]) {
                arg = a;
            } else if (a.starts_with('@')) {
                Object* o = resolveTarget(world_, std::string_view(a).substr(1));
                if (!o) return fail("no object matches '" + a.substr(1) + "'");
                arg = Ref<Object>(o);
            } else if (parseInt(a, i) && i >= INT32_MIN && i <= INT32_MAX) {
                arg = static_cast<int>(i);
            } else if (parseFloat(a, f)) {
                arg = f;
            } else if (parseDouble(a, d)) {
                return fail("the number " + a + " is out of range for an argument");
            } else {
                return fail("an argument is a number, a \"quoted text\" or @TARGET, not '" + a +
                            "'");
            }
        }
        const OpTable::Op& op = c->ops().at(c->ops().indexOf(w[2]));
        // Checked before the call, so an argument of the wrong kind, or a missing one where the
        // operation needs it, fails the line with nothing done.
        if (!argFits(arg, op.kind))
            return fail(std::string(c->typeName()) + "." + w[2] + " takes " + argKindName(op.kind));
        op.invoke(*c, arg);
    } else if (cmd == "dump") {
        if (args != 0) return usage("dump");
        dump();
    } else if (cmd == "tree") {
        if (args > 1) return usage("tree [TARGET]");
        // tree() uses the resolved target without testing it, so an unknown one has to be caught
        // here.
        if (args == 1 && !resolveTarget(world_, w[1]))
            return fail("no object matches '" + w[1] + "'");
        tree(args == 1 ? w[1] : std::string());
    } else if (cmd == "screenshot") {
        if (args != 1) return usage("screenshot FILE");
        std::string why;
        if (!host_.screenshot(w[1], why)) return fail("screenshot failed: " + why);
    } else if (cmd == "quit") {
        if (args != 0) return usage("quit");
        // Ends the script after this line with a result of 0. It doesn't go through the world's
        // quit, so a guard set by reopen-on-quit has no say in it.
        quit_ = true;
    } else {
        return fail("unknown command '" + cmd + "'");
    }
    return true;
}

// Finds the screen point at the centre of the target's hit area, or fails with the first reason
// that applies. It doesn't look at what may lie on top, so a tap there goes wherever the input
// sends it.
bool ScriptDriver::hitPoint(const std::string& target, Vec2& at) {
    Object* o = resolveTarget(world_, target);
    if (!o) return fail("no object matches '" + target + "'");
    if (!o->activeInHierarchy()) return fail(o->path() + " is not active");
    const auto centre = hitAreaCenter(*o);
    if (!centre)
        return fail(o->path() +
                    " has no hit area to tap (an enabled raycast-target graphic or 2D collider)");
    // Only the centre is tested: an object partly in view is refused when its centre lies outside.
    if (!Rect{0, 0, ReferenceView::kWidth, ReferenceView::kHeight}.contains(*centre))
        return fail(o->path() + " is off the screen, at " + number(centre->x) + " " +
                    number(centre->y));
    at = *centre;
    return true;
}

// Pressed in one frame, released in the next, as a finger would.
void ScriptDriver::tap(Vec2 at) {
    Input& input = world_.service<Input>();
    input.pointerDown(at);
    // The press needs a frame of its own; without one, press and release would both reach the game
    // in the same frame.
    frames(1);
    input.pointerUp(at);
    frames(1);
}

// Takes kDragSteps + 2 frames: one for the press, one per move and one for the release. The steps
// are even, and the last one lands on `to`, so the release doesn't jump.
void ScriptDriver::drag(Vec2 from, Vec2 to) {
    Input& input = world_.service<Input>();
    input.pointerDown(from);
    frames(1);
    for (int i = 1; i <= kDragSteps; ++i) {
        input.pointerMove(from + (to - from) * (static_cast<float>(i) / kDragSteps));
        frames(1);
    }
    input.pointerUp(to);
    frames(1);
}

void ScriptDriver::dump() {
    std::string constants;
    Constants::forEachField([&](std::string_view name, const Constants::FieldValue& v) {
        // The list is still empty only before the first field, so this puts commas between fields
        // and none in front.
        if (!constants.empty()) constants += ',';
        constants += Json::quote(name) + ":" + fieldJson(v);
    });
    Json prefs;
    for (const auto& [key, value] : world_.prefs().entries()) prefs.field(key, value);
    world_.trace().emit("state", Json()
                                     .field("scene", world_.scenes().activeName())
                                     .field("timeScale", world_.time().timeScale)
                                     .raw("constants", "{" + constants + "}")
                                     .raw("prefs", prefs.str()));
}

// An empty target means every root object. The trace gets an array either way, so a single target
// comes out as a list of one.
void ScriptDriver::tree(const std::string& target) {
    std::string objects = "[";
    if (!target.empty()) {
        objects += treeJson(*resolveTarget(world_, target));
    } else {
        bool first = true;
        for (const auto& root : world_.roots()) {
            if (!first) objects += ',';
            first = false;
            objects += treeJson(*root);
        }
    }
    objects += "]";
    world_.trace().emit("tree", Json().raw("objects", objects));
}

}  // namespace tilltime
