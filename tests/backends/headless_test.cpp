// Headless runs: what each frame would draw is counted, and the program saves screenshots
// drawn offscreen, from the command line and from a script.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/headless/headless_recorder.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "engine/engine_fixtures.hpp"
#include "engine/render/renderer.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace tilltime::test {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessRecorder, CountsWhatEachFrameWouldDraw) {
    World w;
    HeadlessRecorder recorder;
    w.service<Renderer>().setPainter(&recorder);
    Object& canvas = w.createObject("Canvas");
    canvas.add<Canvas>();
    // The images have no sprite and still count, one command each.
    for (int i = 0; i < 3; ++i) canvas.createChild("Box").add<Image>();
    stepFrames(w, 2);
    EXPECT_EQ(recorder.frames(), 2);
    // The count is that of the latest frame, 3 after two frames and not a running total of 6.
    EXPECT_EQ(recorder.lastCount(), 3u);
    canvas.child(0)->setActive(false);
    stepFrames(w, 1);
    EXPECT_EQ(recorder.lastCount(), 2u);
    EXPECT_EQ(recorder.frames(), 3);
    // The recorder is declared after the world and so is destroyed before it; detaching it keeps
    // the renderer from holding a dangling pointer.
    w.service<Renderer>().setPainter(nullptr);
}

class Screenshots : public ::testing::Test {
  protected:
    // Runs the program with its preferences in this test's folder; its exit status, or -1.
    int run(std::vector<std::string> args) {
        // Added to each run, so the program keeps its preferences in the temporary folder and not
        // in those of the user running the tests.
        args.insert(args.end(), {"--data-dir", (dir / "data").string()});
        return runTillTime(args).status;
    }

    void expectPicture(const fs::path& file) {
        sdl::SurfacePtr picture(IMG_Load(file.c_str()));
        // ASSERT leaves just this helper, not the calling test, but it does keep a null picture
        // from being read below.
        ASSERT_NE(picture, nullptr) << file << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 1280);
        EXPECT_EQ(picture->h, 720);
    }

    const TempDir dir{"screenshots"};
};

TEST_F(Screenshots, FromTheCommandLine) {
    const fs::path file = dir / "frame.png";
    ASSERT_EQ(run({"--headless", "--frames", "3", "--screenshot", file.string()}), 0);
    expectPicture(file);
    // The folder is never created, so the picture cannot be written, and that has to show in the
    // exit status.
    EXPECT_NE(
        run({"--headless", "--frames", "1", "--screenshot", (dir / "no/such/dir.png").string()}),
        0);
}

TEST_F(Screenshots, FromAScript) {
    const fs::path file = dir / "scripted.png", script = dir / "shot.txt";
    // The stream is a temporary, closed and flushed at the end of this statement, so the script is
    // complete on disk before the program opens it.
    std::ofstream(script) << "frames 2\nscreenshot " << file.string() << "\n";
    ASSERT_EQ(
        run({"--headless", "--script", script.string(), "--trace", (dir / "trace.txt").string()}),
        0);
    expectPicture(file);
}

}  // namespace
}  // namespace tilltime::test
