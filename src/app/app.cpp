#include "app/app.hpp"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/options.hpp"
#include "app/script_driver.hpp"
#include "app/trace_file.hpp"
#include "backends/headless/headless_host.hpp"
#include "backends/sdl/graphics.hpp"
#include "backends/sdl/sdl_shutdown.hpp"
#include "backends/sdl/window_loop.hpp"
#include "engine/world.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/os/data_dir.hpp"
#include "platform/os/url_opener.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/house_ads.hpp"
#include "scenes/scene_list.hpp"

#ifndef TILLTIME_VERSION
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
    HeadlessHost& host_;
};

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

int runScript(HeadlessHost& headless, const std::string& path) {
    ScriptHost host(headless);
    std::string text;
    if (!readFile(path, text)) {
        std::fprintf(stderr, "tilltime: cannot read the script %s\n", path.c_str());
        return 2;
    }
    int badLine = 0;
    std::string error;
    auto lines = parseScript(text, badLine, error);
    if (!lines) {
        host.world().trace().emit("error", Json().field("line", badLine).field("msg", error));
        std::fprintf(stderr, "script line %d: %s\n", badLine, error.c_str());
        return 2;
    }
    ScriptDriver driver(host);
    return driver.run(*lines);
}

}  // namespace

int runApp(int argc, char** argv) {
    const sdl::SdlShutdown shutdown;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "tilltime: %s\n\n%s", error.c_str(), usageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("tilltime %s\n", TILLTIME_VERSION);
        return 0;
    }

    World world;
    const bool tracing = options->trace || options->script;
    world.log().addSink([tracing](LogLevel level, const std::string& message) {
        if (!tracing || level != LogLevel::Info) stderrSink()(level, message);
    });

    std::unique_ptr<TraceFile> trace;
    if (options->trace) {
        std::FILE* f = TraceFile::openFile(*options->trace, error);
        if (!f) {
            std::fprintf(stderr, "tilltime: cannot write the trace %s: %s\n",
                         options->trace->c_str(), error.c_str());
            return 2;
        }
        trace = std::make_unique<TraceFile>(world, f, true);
    } else if (options->script) {
        trace = std::make_unique<TraceFile>(world, stdout, false);
    }

    const std::filesystem::path dataDir = os::dataDir(options->dataDir);
    world.prefs().open(dataDir / "prefs.txt");
    if (options->seed) world.random().seed(*options->seed);
    if (options->level) Constants::LevelNumber = *options->level;
    if (options->headless) {
        world.setUrlOpener([](const std::string&) {});  // recorded in the trace only
    } else {
        world.setUrlOpener([&world](const std::string& url) {
            std::string why;
            if (!os::openInBrowser(url, why)) world.log().error("Cannot open " + url + ": " + why);
        });
    }

    sdl::Graphics graphics(world);

    registerScenes(world.scenes());
    // The outside services are up before the first scene, as they would be on a phone.
    loadGameAssets(world);
    AdService& ads = AdService::ensure(world);
    ads.setHouseAds(houseAds());
    ads.setShowBannersAndInterstitials(!options->noAds);
    AnalyticsService& analytics = AnalyticsService::ensure(world);
    if (!options->noAnalytics) analytics.writeTo(dataDir / "analytics.jsonl");
    if (options->scene) {
        if (world.scenes().indexOf(*options->scene) < 0) {
            std::fprintf(stderr, "tilltime: there is no scene named '%s'\n\n%s",
                         options->scene->c_str(), usageText().c_str());
            return 2;
        }
        world.scenes().load(*options->scene);
    } else if (options->level) {
        world.scenes().load("GamePlay");  // a level chosen on the command line opens at once
    } else if (world.scenes().count() > 0) {
        world.scenes().load(0);
    }
    world.scenes().applyPending();  // the first scene is up before the first frame

    // Then a backend runs the game.
    const LoopSettings loop{options->frames, options->screenshot};
    int status = 0;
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
    world.prefs().flush();
    return status;
}

}  // namespace tilltime
