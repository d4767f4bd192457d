/*
 * Turns the command line into an Options value, or into one message that says what is wrong with
 * it. parseOptions() walks the arguments once, reading values through a small helper and checking
 * each number's range on the spot, and then refuses options that don't go together. The first
 * problem ends the parse, so a caller gets either a complete result or an error. The highest level
 * number comes from levelCount(), in the help text as in the checks.
 */
#include "app/options.hpp"

#include <charconv>

#include "scenes/gameplay/gameplay_scene.hpp"

namespace tilltime {

namespace {
// Takes the whole text or nothing: "12x", an empty text, " 5" and "+5" all fail, as does a number
// too large for T, and "-1" when T is unsigned. `out` may have been written even on failure (12
// for "12x"), so use it only when the result is true.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

std::optional<std::uint64_t> parseSeed(const std::string& text) {
    std::uint64_t n = 0;
    if (!parseNumber(text, n)) return std::nullopt;
    return n;
}

std::string usageText() {
    return "Usage: tilltime [options]\n"
           "  --headless          run without a window (fixed 1/60 s frames)\n"
           "  --scene NAME        open this scene first\n"
           "  --script FILE       play a script of commands, then quit\n"
           "  --trace FILE        write the JSON-lines trace here (default: stdout with --script)\n"
           "  --data-dir DIR      keep preferences in DIR\n"
           "  --seed N            seed the random source\n"
           "  --level N           play level N (1 to " +
           std::to_string(levelCount()) +
           ")\n"
           "  --frames N          quit after N frames\n"
           "  --autoplay N        let the bot play level N, then say how it went\n"
           "  --monkey N          send N seeded random events, checking the game's rules\n"
           "  --screenshot FILE   save the last frame as a PNG (with --frames)\n"
           "  --no-ads            show no banners, interstitials or icon ads\n"
           "  --no-analytics      keep no analytics file (events still go to the trace)\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

// `error` is written only on failure. An option given twice keeps its last value. --help and
// --version just set a flag, so a bad option after them still fails the parse.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` on to the value, so the loop doesn't then read it as an option. Only a double
        // dash is refused here: in "--frames -5" the -5 is taken as the value and then turned down
        // by the range check, with a message that fits better.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            // `--trace --headless` lost its value; it is not a file named --headless.
            if (args[i + 1].starts_with("--")) {
                error = "option " + a + " needs a value, not the option " + args[i + 1];
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--no-ads") {
            o.noAds = true;
        } else if (a == "--no-analytics") {
            o.noAnalytics = true;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = v;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else if (a == "--trace") {
            if (!value(v)) return std::nullopt;
            o.trace = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            // An empty argument is a value like any other to the helper above, so it has to be
            // refused here.
            if (v.empty()) {
                error = "--data-dir needs a folder, not an empty name";
                return std::nullopt;
            }
            o.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            o.seed = parseSeed(v);
            // Tests whether there is a seed, not its value, so a seed of 0 is accepted.
            if (!o.seed) {
                error =
                    "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--level") {
            if (!value(v)) return std::nullopt;
            int n = 0;
            // The order matters: the range is looked at only after the text has parsed in full.
            // Parsing into a local keeps o.level unset unless the number is good.
            if (!parseNumber(v, n) || n < 1 || n > levelCount()) {
                error = "--level needs a level number from 1 to " + std::to_string(levelCount()) +
                        ", not '" + v + "'";
                return std::nullopt;
            }
            o.level = n;
        } else if (a == "--autoplay") {
            if (!value(v)) return std::nullopt;
            int n = 0;
            if (!parseNumber(v, n) || n < 1 || n > levelCount()) {
                error = "--autoplay needs a level number from 1 to " +
                        std::to_string(levelCount()) + ", not '" + v + "'";
                return std::nullopt;
            }
            o.autoplay = n;
        } else if (a == "--monkey") {
            if (!value(v)) return std::nullopt;
            long n = 0;
            // At least one event is needed here, whereas --frames below accepts 0.
            if (!parseNumber(v, n) || n < 1) {
                error = "--monkey needs a number of events from 1, not '" + v + "'";
                return std::nullopt;
            }
            o.monkey = n;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            long n = 0;
            if (!parseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop, so that the order of the options on the command line makes no
    // difference. These are tests for presence. --monkey may still be combined with --scene or
    // --level.
    if (o.monkey && (o.script || o.autoplay)) {
        error = "--monkey plays on its own; it goes with no --script or --autoplay";
        return std::nullopt;
    }
    if (o.autoplay && (o.script || o.scene || o.level)) {
        error =
            "--autoplay chooses its level and scene; it goes with no --script, --scene or --level";
        return std::nullopt;
    }
    return o;
}

}  // namespace tilltime
