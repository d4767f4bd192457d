#include "app/app.hpp"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/options.hpp"
#include "app/script_driver.hpp"
#include "app/trace_file.hpp"
#include "engine/world.hpp"
#include "platform/os/data_dir.hpp"
#include "platform/os/url_opener.hpp"
#include "scenes/scene_list.hpp"

#ifndef TILLTIME_VERSION
#define TILLTIME_VERSION "dev"
#endif

namespace tilltime {

namespace {

class HeadlessHost : public DriverHost {
public:
    explicit HeadlessHost(World& world) : world_(world) {}
    World& world() override { return world_; }
    void stepFrame() override { world_.step(ScriptDriver::kFrameSeconds); }

private:
    World& world_;
};

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

int runScript(HeadlessHost& host, const std::string& path) {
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

    world.prefs().open(os::dataDir(options->dataDir) / "prefs.txt");
    if (options->seed) world.random().seed(*options->seed);
    if (options->headless) {
        world.setUrlOpener([](const std::string&) {});  // recorded in the trace only
    } else {
        world.setUrlOpener([&world](const std::string& url) {
            std::string why;
            if (!os::openInBrowser(url, why)) world.log().error("Cannot open " + url + ": " + why);
        });
    }

    registerScenes(world.scenes());
    if (options->scene) {
        if (world.scenes().indexOf(*options->scene) < 0) {
            std::fprintf(stderr, "tilltime: there is no scene named '%s'\n\n%s",
                         options->scene->c_str(), usageText().c_str());
            return 2;
        }
        world.scenes().load(*options->scene);
    } else if (world.scenes().count() > 0) {
        world.scenes().load(0);
    }
    world.scenes().applyPending();  // the first scene is up before the first frame

    int status = 0;
    HeadlessHost host(world);
    if (options->script) {
        status = runScript(host, *options->script);
    } else {
        if (!options->headless)
            world.log().warning("This build has no window yet; running headless");
        for (long frame = 0; !world.quitRequested(); ++frame) {
            if (options->frames && frame >= *options->frames) break;
            host.stepFrame();
        }
    }
    world.prefs().flush();
    return status;
}

}  // namespace tilltime
