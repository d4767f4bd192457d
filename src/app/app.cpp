/*
 * Turns a command line into one run of the game and an exit code. runApp parses the options,
 * builds one World, attaches the trace, the settings, the services, the first scene and perhaps a
 * bot or a monkey to it, then hands it to a script, a headless run or a window. The order matters:
 * the random seed and the level number are set before the first scene is put up. Bad input ends
 * with 2 and a message on stderr; a level not won or a broken rule turns a run that ended with 0
 * into 1.
 */
#include "app/app.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/autoplay.hpp"
#include "app/monkey.hpp"
#include "app/options.hpp"
#include "app/script_driver.hpp"
#include "app/trace_file.hpp"
#include "backends/headless/headless_host.hpp"
#include "backends/sdl/graphics.hpp"
#include "backends/sdl/sdl_shutdown.hpp"
#include "backends/sdl/window_loop.hpp"
#include "engine/utf8.hpp"
#include "engine/world.hpp"
#include "game/menus/player_settings.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/os/data_dir.hpp"
#include "platform/os/stop_signals.hpp"
#include "platform/os/url_opener.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/house_ads.hpp"
#include "scenes/scene_list.hpp"

#ifndef TILLTIME_VERSION
// Used when the build passes no version of its own.
#define TILLTIME_VERSION "dev"
#endif

namespace tilltime {

namespace {

// The script driver's frames and screenshots, from the headless backend.
class ScriptHost : public DriverHost {
  public:
    explicit ScriptHost(HeadlessHost& host) : host_(host) {}
    World& world() override { return host_.world(); }
    void stepFrame() override { host_.stepFrame(); }
    bool screenshot(const std::string& file, std::string& error) override {
        return host_.screenshot(file, error);
    }

  private:
    // Borrowed: the headless host must outlive this adapter, as it does in runScript, which keeps
    // the adapter on its own stack.
    HeadlessHost& host_;
};

// Reads a script: a regular file (opened without blocking, so a FIFO cannot hang the start)
// of at most 16 MB.
bool readScriptFile(const std::string& path, std::string& out, std::string& error) {
    constexpr std::size_t kMaxBytes = 16u << 20;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The check is made on the open descriptor and not on the path, so the file checked is the
    // file read even if the path changes meanwhile. `info` starts zeroed, so a failed fstat gives
    // the message for a file that is not regular.
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt a read before any byte arrives; that is tried again and not taken
        // as a failure. A result of 0 is the end of the file, and the only way to leave the loop
        // with success.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = std::strerror(errno);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
        // Tested after each piece is added, so `out` can pass the limit by up to one buffer, 64
        // KB, before reading stops; exactly 16 MB is still accepted. On failure `out` keeps what
        // was read, so a caller must look at the result first.
        if (out.size() > kMaxBytes) {
            error = "it is longer than 16 MB";
            ok = false;
        }
    }
    ::close(fd);
    return ok;
}

// One line for the bot's level: won with its stars and the clock, or not won; 0 when won.
int reportAutoplay(const Autoplay& bot, int level) {
    // Fractions of a second are dropped: 83.9 s left becomes 83 and prints as 01:23.
    const int clock = static_cast<int>(bot.clockLeft());
    switch (bot.outcome()) {
        case Autoplay::Outcome::Won:
            std::printf("level %d: won, %d stars, %02d:%02d left on the clock, %.1f s played\n",
                        level, bot.stars(), clock / 60, clock % 60, bot.secondsPlayed());
            return 0;
        case Autoplay::Outcome::Lost:
            std::printf("level %d: lost after %.1f s\n", level, bot.secondsPlayed());
            return 1;
        case Autoplay::Outcome::Playing:
            break;
    }
    std::printf("level %d: still playing when the run stopped\n", level);
    return 1;
}

// The monkey's figures, or its finding with the script that replays it; 0 when every rule held.
int reportMonkey(const Monkey& monkey, std::uint64_t seed, const std::filesystem::path& folder) {
    if (monkey.finding().empty()) {
        std::printf("monkey: %s%ld events, %d scenes visited: every rule held\n",
                    monkey.finished() ? "" : "stopped after ", monkey.eventsDone(),
                    monkey.scenesVisited());
        // A run cut short without a finding counts as a success only if a stop signal came; any
        // other early end gives 1.
        return monkey.finished() || os::stopSignalled() ? 0 : 1;
    }
    const std::filesystem::path replay = folder / ("monkey-" + std::to_string(seed) + ".txt");
    std::ofstream out(replay, std::ios::binary);
    out << monkey.replay();
    // Closing flushes the text, so the test of `out` below covers a failed open, write or flush
    // alike, and the replay command is printed only for a file that was written.
    out.close();
    std::printf("monkey: seed %llu, %s\n", static_cast<unsigned long long>(seed),
                terminalSafe(monkey.finding()).c_str());
    if (out)
        std::printf("replay: tilltime --headless --seed %llu --script %s\n",
                    static_cast<unsigned long long>(seed), replay.c_str());
    else
        std::fprintf(stderr, "tilltime: cannot write the replay %s\n", replay.c_str());
    return 1;
}

// Plays a script on the headless host. The whole text is read and parsed before the driver starts,
// so a mistake on the last line ends the run with 2 before the first line is played. Otherwise the
// driver's own status is the result.
int runScript(HeadlessHost& headless, const std::string& path) {
    ScriptHost host(headless);
    std::string text, error;
    if (!readScriptFile(path, text, error)) {
        std::fprintf(stderr, "tilltime: cannot read the script %s: %s\n",
                     terminalSafe(path).c_str(), error.c_str());
        return 2;
    }
    int badLine = 0;
    auto lines = parseScript(text, badLine, error);
    if (!lines) {
        // A script run has a trace, in a file or on stdout, so the mistake is told there as well
        // as on stderr.
        host.world().trace().emit("error", Json().field("line", badLine).field("msg", error));
        std::fprintf(stderr, "script line %d: %s\n", badLine, terminalSafe(error).c_str());
        return 2;
    }
    ScriptDriver driver(host);
    return driver.run(*lines);
}

// Turns a stop signal into the world's own quit, polled at the start of every frame.
class StopOnSignal : public Subsystem {
  public:
    explicit StopOnSignal(World& world) : world_(world) {}
    void inputPhase() override {
        if (os::stopSignalled()) world_.quit();
    }

  private:
    World& world_;
};

}  // namespace

int runApp(int argc, char** argv) {
    // Declared first so that it is destroyed last, after the world, the trace and the graphics
    // below, on every return path.
    const sdl::SdlShutdown shutdown;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "tilltime: %s\n\n%s", terminalSafe(error).c_str(),
                     usageText().c_str());
        return 2;
    }
    // Help and version answer before the world exists, so they open no trace, settings or data
    // folder.
    if (options->help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("tilltime %s\n", TILLTIME_VERSION);
        return 0;
    }

    // Before SDL starts, so that its own SIGINT and SIGTERM handling stays out of the way.
    os::catchStopSignals();
    World world;
    world.service<StopOnSignal>();
    // The game's info lines go to the trace when there is one; the bot and the monkey print
    // their own report.
    const bool quiet = options->trace || options->script || options->autoplay || options->monkey;
    // Only info lines are held back: every other level still reaches stderr in a quiet run.
    world.log().addSink([quiet](LogLevel level, const std::string& message) {
        if (!quiet || level != LogLevel::Info) stderrSink()(level, message);
    });

    std::unique_ptr<TraceFile> trace;
    std::error_code same;
    // Must come before the trace is opened for writing. Two spellings of one path compare equal
    // here. If the trace does not exist yet, the comparison gives false, and the error code
    // argument keeps it from throwing, so a new file passes.
    if (options->trace && options->script &&
        std::filesystem::equivalent(*options->trace, *options->script, same)) {
        std::fprintf(stderr, "tilltime: the trace %s would overwrite the script\n",
                     terminalSafe(*options->trace).c_str());
        return 2;
    }
    if (options->trace) {
        std::FILE* f = TraceFile::openFile(*options->trace, error);
        if (!f) {
            std::fprintf(stderr, "tilltime: cannot write the trace %s: %s\n",
                         terminalSafe(*options->trace).c_str(), error.c_str());
            return 2;
        }
        trace = std::make_unique<TraceFile>(world, f, true);
    } else if (options->script) {
        // A script without a trace path sends its trace to stdout; with neither option `trace`
        // stays null.
        trace = std::make_unique<TraceFile>(world, stdout, false);
    }

    const std::filesystem::path dataDir = os::dataDir(options->dataDir);
    world.prefs().open(dataDir / "prefs.txt");
    PlayerSettings::apply(world);  // the sound, the music and fullscreen as the player left them
    if (options->seed) world.random().seed(*options->seed);
    // If both options are given the bot's level wins, being written second.
    if (options->level) Constants::LevelNumber = *options->level;
    if (options->autoplay) Constants::LevelNumber = *options->autoplay;
    // Headless, and while the monkey taps links, a URL is recorded in the trace only.
    if (options->headless || options->monkey) {
        world.setUrlOpener([](const std::string&) {});
    } else {
        world.setUrlOpener([&world](const std::string& url) {
            std::string why;
            if (!os::openInBrowser(url, why)) world.log().error("Cannot open " + url + ": " + why);
        });
    }

    // Made after the world and so destroyed before it; the backends below borrow both.
    sdl::Graphics graphics(world);

    registerScenes(world.scenes());
    // The outside services are up before the first scene, as they would be on a phone.
    loadGameAssets(world);
    AdService& ads = AdService::ensure(world);
    ads.setHouseAds(houseAds());
    ads.setShowBannersAndInterstitials(!options->noAds);
    AnalyticsService& analytics = AnalyticsService::ensure(world);
    // Without this call the service still exists, but it is given no file to write to.
    if (!options->noAnalytics) analytics.writeTo(dataDir / "analytics.jsonl");
    // The first match wins: a named scene, then a level, then the bot's level, then the first
    // registered scene. With both a scene and the bot asked for, the bot starts in the named
    // scene.
    if (options->scene) {
        if (world.scenes().indexOf(*options->scene) < 0) {
            std::fprintf(stderr, "tilltime: there is no scene named '%s'\n\n%s",
                         terminalSafe(*options->scene).c_str(), usageText().c_str());
            return 2;
        }
        world.scenes().load(*options->scene);
    } else if (options->level) {
        world.scenes().load("GamePlay");  // a level chosen on the command line opens at once
    } else if (options->autoplay) {
        world.scenes().load("GamePlay");
    } else if (world.scenes().count() > 0) {
        world.scenes().load(0);
    }
    Monkey* monkey = nullptr;
    if (options->monkey) {
        // The default of 1 is repeated where the report is made. The two must stay equal, or the
        // replay command would name a seed that was not used.
        const std::uint64_t seed = options->seed.value_or(1);
        std::printf("monkey: seed %llu, %ld events\n", static_cast<unsigned long long>(seed),
                    *options->monkey);
        // Flushed before the run, so that the seed is known even if the run crashes with output
        // still in the buffer.
        std::fflush(stdout);
        monkey = &world.service<Monkey>();
        monkey->start(seed, *options->monkey, true);
        // A seed from the user was applied to the world above; otherwise the world takes the
        // monkey's default here, so that both work from the same seed.
        if (!options->seed) world.random().seed(seed);
    }
    Autoplay* bot = nullptr;
    if (options->autoplay) {
        bot = &world.service<Autoplay>();
        bot->quitWhenDecided(options->headless ? 0 : 3);  // a moment to see the result
    }
    world.scenes().applyPending();  // the first scene is up before the first frame

    // Then a backend runs the game.
    const LoopSettings loop{options->frames, options->screenshot};
    int status = 0;
    // A script takes the headless host whether or not headless was asked for, and the frame limit
    // and screenshot in `loop` are not passed to it.
    if (options->script) {
        HeadlessHost host(world, graphics);
        status = runScript(host, *options->script);
    } else if (options->headless) {
        HeadlessHost host(world, graphics);
        status = host.run(loop);
    } else {
        if (const auto cache = os::cacheDir(); !cache.empty())
            graphics.source().keepPicturesIn(cache / "pictures");
        status = sdl::runWindow(world, graphics, loop);
    }
    // Reports are made only after a run that ended with 0, so a backend's failure code is kept. A
    // bot that did not win sets 1, which also skips the monkey's report.
    if (bot && status == 0) status = reportAutoplay(*bot, *options->autoplay);
    if (monkey && status == 0)
        status = reportMonkey(*monkey, options->seed.value_or(1), os::dataDir(options->dataDir));
    // Reached by every run that got as far as a backend, whatever its status, so the settings are
    // written after a failed run too.
    world.prefs().flush();
    // A good run can still lose its trace, on a full disk for instance: that turns 0 into 1 but
    // leaves an earlier failure code as it is.
    if (trace && !trace->finish(error)) {
        std::fprintf(stderr, "tilltime: cannot write the trace %s: %s\n",
                     terminalSafe(options->trace.value_or("to stdout")).c_str(), error.c_str());
        if (status == 0) status = 1;
    }
    return status;
}

}  // namespace tilltime
