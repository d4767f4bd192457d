#include "app/app.hpp"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/options.hpp"
#include "app/script_driver.hpp"
#include "app/trace_file.hpp"
#include "backends/headless/headless_recorder.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/sdl_audio.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "backends/sdl/surface_source.hpp"
#include "backends/sdl/window_painter.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/world.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/os/data_dir.hpp"
#include "platform/os/url_opener.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/scene_list.hpp"

#ifndef TILLTIME_VERSION
#define TILLTIME_VERSION "dev"
#endif

namespace tilltime {

namespace {

// Shuts SDL down as it goes, after everything that used it.
struct SdlShutdown {
    SdlShutdown() = default;
    SdlShutdown(const SdlShutdown&) = delete;
    SdlShutdown& operator=(const SdlShutdown&) = delete;
    ~SdlShutdown() { SDL_Quit(); }
};

// What drawing needs in every run, the fonts and the pictures, made the world's for as long as
// this lives. Headless runs draw only for screenshots; pictures are rasterised when first
// drawn, so they cost nothing otherwise.
struct Graphics {
    World& world;
    sdl::FontBook fonts;
    sdl::SurfaceSource source;

    explicit Graphics(World& w) : world(w), fonts(w.log()), source(fonts, w.log()) {
        world.service<Assets>().setSource(&source);
        sdl::connectTextMetrics(world.service<TextMetrics>(), fonts);
    }
    ~Graphics() {
        world.service<Assets>().setSource(nullptr);
        world.service<TextMetrics>().setMeasure({});
        world.service<TextMetrics>().setLineHeight({});
    }
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
};

// Draws the last frame painted (or, before any, the world as it is) offscreen into a PNG file.
bool saveScreenshot(World& world, Graphics& graphics, bool framePainted, const std::string& file,
                    std::string& error) {
    Renderer& renderer = world.service<Renderer>();
    const DrawList& list = framePainted ? renderer.lastList() : renderer.build();
    sdl::Offscreen picture(graphics.source);
    if (!picture.ok()) {
        error = "cannot draw offscreen: " + picture.error();
        return false;
    }
    picture.draw(list);
    return picture.savePng(file, error);
}

// Frames of 1/60 s as fast as they go; what they would draw is counted, and a screenshot
// draws the last frame offscreen.
class HeadlessHost : public DriverHost {
  public:
    HeadlessHost(World& world, Graphics& graphics) : world_(world), graphics_(graphics) {
        world_.service<Renderer>().setPainter(&recorder_);
    }
    ~HeadlessHost() override { world_.service<Renderer>().setPainter(nullptr); }
    World& world() override { return world_; }
    void stepFrame() override { world_.step(ScriptDriver::kFrameSeconds); }
    bool screenshot(const std::string& file, std::string& error) override {
        return saveScreenshot(world_, graphics_, recorder_.frames() > 0, file, error);
    }

  private:
    World& world_;
    Graphics& graphics_;
    HeadlessRecorder recorder_;
};

// The game in a window: events to the input, a frame step of real time, drawing through the
// window's renderer, sound through the mixer.
int runWindow(World& world, Graphics& graphics, const Options& options) {
    std::string error;
    auto window = sdl::SdlWindow::open(world.log(), {}, error);
    if (!window) {
        std::fprintf(stderr, "tilltime: %s\n", error.c_str());
        return 1;
    }
    sdl::WindowPainter painter(*window, graphics.source);
    Renderer& renderer = world.service<Renderer>();
    renderer.setPainter(&painter);
    sdl::SdlAudio audio(world.log());
    world.service<Audio>().setOutput(&audio);

    Input& input = world.service<Input>();
    sdl::FramePacer pacer(window->vsync());
    long frame = 0;
    for (; !world.quitRequested(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        window->pollEvents([&](const sdl::InputEvent& e) {
            using Kind = sdl::InputEvent::Kind;
            switch (e.kind) {
                case Kind::PointerDown:
                    input.pointerDown(e.position);
                    break;
                case Kind::PointerMove:
                    input.pointerMove(e.position);
                    break;
                case Kind::PointerUp:
                    input.pointerUp(e.position);
                    break;
                case Kind::Key:
                    input.keyDown(e.key);
                    break;
                case Kind::Quit:
                    world.quit();
                    break;
            }
        });
        world.step(pacer.next());
    }
    int status = 0;
    if (options.screenshot &&
        !saveScreenshot(world, graphics, frame > 0, *options.screenshot, error)) {
        std::fprintf(stderr, "tilltime: cannot save the screenshot: %s\n", error.c_str());
        status = 1;
    }
    world.service<Audio>().setOutput(nullptr);
    renderer.setPainter(nullptr);
    return status;
}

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
    // Last of all, SDL lets go of what it keeps for the whole process (its D-Bus link...).
    const SdlShutdown shutdown;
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
    if (options->level) Constants::LevelNumber = *options->level;
    if (options->headless) {
        world.setUrlOpener([](const std::string&) {});  // recorded in the trace only
    } else {
        world.setUrlOpener([&world](const std::string& url) {
            std::string why;
            if (!os::openInBrowser(url, why)) world.log().error("Cannot open " + url + ": " + why);
        });
    }

    Graphics graphics(world);

    registerScenes(world.scenes());
    // The outside services are up before the first scene, as they would be on a phone.
    loadGameAssets(world);
    AdService::ensure(world).setShowBannersAndInterstitials(!options->noAds);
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
    if (options->script) {
        HeadlessHost host(world, graphics);
        status = runScript(host, *options->script);
    } else if (options->headless) {
        HeadlessHost host(world, graphics);
        for (long frame = 0; !world.quitRequested(); ++frame) {
            if (options->frames && frame >= *options->frames) break;
            host.stepFrame();
        }
        std::string why;
        if (options->screenshot && !host.screenshot(*options->screenshot, why)) {
            std::fprintf(stderr, "tilltime: cannot save the screenshot: %s\n", why.c_str());
            status = 1;
        }
    } else {
        status = runWindow(world, graphics, *options);
    }
    world.prefs().flush();
    return status;
}

}  // namespace tilltime
