// The camera's zoom: a glide onto a point and size and back, driven by the free operations,
// with the quirks the game lives with (a new zoom glides from (0, 0), only the size's progress
// restarts on a turn, a resting place off z -10 is never reached).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pointer_fixtures.hpp"
#include "game/presentation/camera_zoom.hpp"
#include "game/presentation/extension_methods.hpp"

namespace tilltime::test {
namespace {

constexpr const char* kGliding = "++++++++++";
constexpr const char* kResting = "***********";

class CameraZoomTest : public ::testing::Test {
  protected:
    CameraZoomTest() {
        w.log().addSink([this](LogLevel, const std::string& m) { lines.push_back(m); });
    }
    // A camera resting at `at` with the orthographic size 3.6, and a world-space and a
    // screen-space canvas.
    void build(Vec3 at = {0, 0, -10}) {
        loadScene(w, [this, at](World& world) {
            camera = &addMainCamera(world);
            camera->object().transform.position = at;
            addCanvas(world, "Screen");
            addCanvas(world, "World").renderMode = RenderMode::WorldSpace;
        });
    }
    Vec3 position() const { return camera->object().transform.position; }
    // Where the camera is, within the engine's vector equality (1e-5 apart).
    void expectAt(Vec3 where) const {
        EXPECT_NEAR(position().x, where.x, 1e-5f);
        EXPECT_NEAR(position().y, where.y, 1e-5f);
        EXPECT_EQ(position().z, where.z);
    }
    CameraZoom* zoom() const { return camera->object().get<CameraZoom>(); }
    int count(const char* line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }

    World w;
    Camera* camera = nullptr;
    std::vector<std::string> lines;
};

TEST_F(CameraZoomTest, ANewZoomGlidesFromTheOriginAndArrivesWithItsSizeAfterOneAndAQuarterSeconds) {
    build({3, 2, -10});
    ExtensionMethods::ZoomIn(*camera, {5, 1, 7}, 1.8f);
    stepFrames(w, 1);
    EXPECT_EQ(position(), (Vec3{0, 0, -10})) << "the first frame starts from (0, 0)";
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.6f);
    stepFrames(w, 30);
    EXPECT_GT(position().x, 0.5f);
    EXPECT_LT(position().x, 5.0f);
    EXPECT_LT(camera->orthographicSize, 3.6f);
    stepFrames(w, 77 - 31);  // 1.25 s of glide after the first frame, and a frame to spare
    expectAt({5, 1, -10});
    EXPECT_NEAR(camera->orthographicSize, 1.8f, 1e-5f);
    lines.clear();
    stepFrames(w, 3);
    EXPECT_EQ(count(kResting), 3) << "a zoom at rest takes the arrival branch every frame";
    EXPECT_EQ(count(kGliding), 0);
    ASSERT_NE(zoom(), nullptr) << "a zoom-in stays on the camera";
}

TEST_F(CameraZoomTest, BothOperationsPutEveryCanvasInWorldSpace) {
    build();
    ExtensionMethods::ZoomIn(*camera, {1, 1, 0}, 2);
    for (const char* name : {"Screen", "World"})
        EXPECT_EQ(w.find(name)->get<Canvas>()->renderMode, RenderMode::WorldSpace) << name;
    w.find("Screen")->get<Canvas>()->renderMode = RenderMode::ScreenSpace;
    ExtensionMethods::ZoomOut(*camera);
    EXPECT_EQ(w.find("Screen")->get<Canvas>()->renderMode, RenderMode::WorldSpace);
}

TEST_F(CameraZoomTest, AFinishedZoomOutReturnsToTheFirstViewAndTakesTheZoomOffTheCamera) {
    build();
    ExtensionMethods::ZoomIn(*camera, {2, -1, 0}, 2.4f);
    stepFrames(w, 90);
    ExtensionMethods::ZoomOut(*camera);
    stepFrames(w, 77);
    expectAt({0, 0, -10});
    EXPECT_NEAR(camera->orthographicSize, 3.6f, 1e-5f);
    EXPECT_EQ(zoom(), nullptr);
    EXPECT_FALSE(ExtensionMethods::ZoomOut(*camera)) << "nothing to zoom out once it has gone";
}

TEST_F(CameraZoomTest, AZoomOutTargetOffZMinusTenIsNeverReachedAndTheGlideGoesOnForEver) {
    build({0, 0, -5});
    ExtensionMethods::ZoomIn(*camera, {2, 1, 0}, 2);
    stepFrames(w, 120);
    ExtensionMethods::ZoomOut(*camera);
    stepFrames(w, 180);
    expectAt({0, 0, -10});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.6f);
    lines.clear();
    stepFrames(w, 2);
    EXPECT_EQ(count(kGliding), 2);
    EXPECT_NE(zoom(), nullptr);
}

TEST_F(CameraZoomTest, TurningMidGlideRestartsOnlyTheSizeFromWhereTheInterruptedGlideBegan) {
    build();
    ExtensionMethods::ZoomIn(*camera, {4, 2, 0}, 2);
    stepFrames(w, 90);  // at rest on (4, 2), size 2
    ExtensionMethods::ZoomIn(*camera, {-2, 1, 0}, 3);
    stepFrames(w, 30);
    ExtensionMethods::ZoomOut(*camera);
    stepFrames(w, 1);
    // The position keeps its progress (30 frames of 0.8/s) and goes from (4, 2), where the
    // interrupted glide began, towards the first view; the size begins again from the 2 it had
    // there.
    const float progress = 30 * static_cast<float>(kFrame) * 0.8f;
    EXPECT_NEAR(position().x, 4 * (1 - progress), 1e-3f);
    EXPECT_NEAR(position().y, 2 * (1 - progress), 1e-3f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2);
}

TEST_F(CameraZoomTest, AZoomOutDuringTheFirstZoomInPutsTheSizeBackAtOnce) {
    build();
    ExtensionMethods::ZoomIn(*camera, {4, 2, 0}, 1.8f);
    stepFrames(w, 30);
    ASSERT_LT(camera->orthographicSize, 3.3f);
    ExtensionMethods::ZoomOut(*camera);
    stepFrames(w, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.6f);
}

TEST_F(CameraZoomTest, AtTimeScaleZeroNothingMovesAndTheGlideStillLogsEveryFrame) {
    build();
    ExtensionMethods::ZoomIn(*camera, {4, 2, 0}, 2);
    stepFrames(w, 20);
    w.time().timeScale = 0;
    stepFrames(w, 1);  // the write of the progress made before the freeze
    const Vec3 before = position();
    const float size = camera->orthographicSize;
    lines.clear();
    stepFrames(w, 10);
    EXPECT_EQ(position(), before);
    EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    EXPECT_EQ(count(kGliding), 10);
    w.time().timeScale = 1;
}

TEST_F(CameraZoomTest, ASecondZoomInReusesTheZoomAndKeepsTheFirstView) {
    build({1, 1, -10});
    CameraZoom& first = ExtensionMethods::ZoomIn(*camera, {4, 2, 0}, 2);
    stepFrames(w, 100);
    CameraZoom& second = ExtensionMethods::ZoomIn(*camera, {-3, 0, 0}, 3);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.initialPos, (Vec3{1, 1, -10}));
    EXPECT_FLOAT_EQ(second.initialvalue, 3.6f);
    EXPECT_EQ(second.toPosition, (Vec3{-3, 0, -10}));
}

TEST_F(CameraZoomTest, AZoomPlacedOnTheCameraWithNothingAskedGoesOnItsFirstFrame) {
    loadScene(w, [this](World& world) {
        camera = &addMainCamera(world);
        camera->object().transform.position = {0, 0, -10};
        camera->object().add<CameraZoom>();
    });
    stepFrames(w, 1);
    EXPECT_EQ(zoom(), nullptr);
    EXPECT_EQ(count(kResting), 1);
}

TEST_F(CameraZoomTest, GlidesLeaveTheCanvasesAsTheyAre) {
    build();
    ExtensionMethods::GlideIn(*camera, {1, 0, 0}, 2);
    stepFrames(w, 80);
    EXPECT_EQ(w.find("Screen")->get<Canvas>()->renderMode, RenderMode::ScreenSpace);
    expectAt({1, 0, -10});
    EXPECT_TRUE(ExtensionMethods::GlideOut(*camera));
    EXPECT_EQ(w.find("Screen")->get<Canvas>()->renderMode, RenderMode::ScreenSpace);
}

}  // namespace
}  // namespace tilltime::test
