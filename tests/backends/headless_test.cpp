// Headless runs: what each frame would draw is counted, and the program saves screenshots
// drawn offscreen, from the command line and from a script.
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "backends/headless/headless_recorder.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "engine/engine_fixtures.hpp"
#include "engine/render/renderer.hpp"

extern char** environ;

namespace tilltime::test {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessRecorder, CountsWhatEachFrameWouldDraw) {
    World w;
    HeadlessRecorder recorder;
    w.service<Renderer>().setPainter(&recorder);
    Object& canvas = w.createObject("Canvas");
    canvas.add<Canvas>();
    for (int i = 0; i < 3; ++i) canvas.createChild("Box").add<Image>();
    stepFrames(w, 2);
    EXPECT_EQ(recorder.frames(), 2);
    EXPECT_EQ(recorder.lastCount(), 3u);
    canvas.child(0)->setActive(false);
    stepFrames(w, 1);
    EXPECT_EQ(recorder.lastCount(), 2u);
    EXPECT_EQ(recorder.frames(), 3);
    w.service<Renderer>().setPainter(nullptr);
}

class Screenshots : public ::testing::Test {
  protected:
    Screenshots() {
        char pattern[] = "/tmp/tilltime-shot-XXXXXX";
        dir = ::mkdtemp(pattern);
    }
    ~Screenshots() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs the program; its exit status, or -1.
    int run(std::vector<std::string> args) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        const std::string err = (dir / "stderr.txt").string();
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        args.insert(args.begin(), TILLTIME_BINARY);
        args.insert(args.end(), {"--data-dir", (dir / "data").string()});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int rc = ::posix_spawn(&pid, TILLTIME_BINARY, &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (rc != 0) return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void expectPicture(const fs::path& file) {
        sdl::SurfacePtr picture(IMG_Load(file.c_str()));
        ASSERT_NE(picture, nullptr) << file << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 1280);
        EXPECT_EQ(picture->h, 720);
    }

    fs::path dir;
};

TEST_F(Screenshots, FromTheCommandLine) {
    const fs::path file = dir / "frame.png";
    ASSERT_EQ(run({"--headless", "--frames", "3", "--screenshot", file.string()}), 0);
    expectPicture(file);
    EXPECT_NE(
        run({"--headless", "--frames", "1", "--screenshot", (dir / "no/such/dir.png").string()}),
        0);
}

TEST_F(Screenshots, FromAScript) {
    const fs::path file = dir / "scripted.png", script = dir / "shot.txt";
    std::ofstream(script) << "frames 2\nscreenshot " << file.string() << "\n";
    ASSERT_EQ(
        run({"--headless", "--script", script.string(), "--trace", (dir / "trace.txt").string()}),
        0);
    expectPicture(file);
}

}  // namespace
}  // namespace tilltime::test
