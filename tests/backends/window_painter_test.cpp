// The game's window under SDL's dummy video driver draws a frame only when it would show
// something new: a changed draw list, or a window exposed or resized since.
#include <gtest/gtest.h>

#include "backends/backend_fixtures.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "backends/sdl/surface_source.hpp"
#include "backends/sdl/window_painter.hpp"
#include "engine/log.hpp"

namespace tilltime::test {
namespace {

DrawList boxAt(float x) {
    DrawList list;
    list.background = Color::hex(0xFFF4E0);
    DrawCommand box;
    box.center = {x, 300};
    box.size = {100, 80};
    box.color = Color::hex(0x2BB3A3);
    list.commands.push_back(box);
    return list;
}

class WindowPainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        std::string error;
        window = sdl::SdlWindow::open(log, {}, error);
        ASSERT_NE(window, nullptr) << error;
        painter = std::make_unique<sdl::WindowPainter>(*window, source);
        window->pollEvents([](const sdl::InputEvent&) {});
    }

    Log log;
    sdl::FontBook fonts{log};
    sdl::SurfaceSource source{fonts, log};
    std::unique_ptr<sdl::SdlWindow> window;
    std::unique_ptr<sdl::WindowPainter> painter;
};

TEST_F(WindowPainterTest, AFrameLikeTheLastIsNotDrawnAgain) {
    painter->paint(boxAt(200));
    painter->paint(boxAt(200));
    painter->paint(boxAt(200));
    EXPECT_EQ(painter->framesShown(), 1);
    painter->paint(boxAt(201));
    EXPECT_EQ(painter->framesShown(), 2);
    painter->paint(boxAt(200));
    EXPECT_EQ(painter->framesShown(), 3);
}

// At the view's own size a frame goes straight into the window's pixels; in a bigger window
// it is drawn apart and scaled up; back at the view's size, straight in again.
TEST_F(WindowPainterTest, AResizedWindowIsDrawnAgainUnchangedAndScaled) {
    painter->paint(boxAt(200));
    EXPECT_TRUE(painter->drewIntoTheWindow());
    SDL_SetWindowSize(window->window(), 1600, 900);
    window->pollEvents([](const sdl::InputEvent&) {});
    painter->paint(boxAt(200));
    EXPECT_EQ(painter->framesShown(), 2);
    EXPECT_FALSE(painter->drewIntoTheWindow());
    painter->paint(boxAt(200));
    EXPECT_EQ(painter->framesShown(), 2);
    SDL_SetWindowSize(window->window(), 1280, 720);
    window->pollEvents([](const sdl::InputEvent&) {});
    painter->paint(boxAt(200));
    EXPECT_EQ(painter->framesShown(), 3);
    EXPECT_TRUE(painter->drewIntoTheWindow());
    const SDL_Surface* pixels = SDL_GetWindowSurface(window->window());
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + 300 * pixels->pitch;
    EXPECT_EQ(reinterpret_cast<const Uint32*>(row)[200] & 0xFFFFFF, 0x2BB3A3u)
        << "the box, in the window's own pixels";
}

// The box, and a badge drawn over 90 x 60 about (600, 300), turned by `angle`.
DrawList withBadge(int badge, float angle = 0) {
    DrawList list = boxAt(200);
    list.commands.push_back(pictureCommand(badge, {600, 300}, {90, 60}, angle));
    return list;
}

// Frames not drawn (nothing changed) still count as time in which the plain picture behind a
// copy was not needed: a still screen holds each picture once.
TEST_F(WindowPainterTest, AStillScreenLetsGoOfThePicturesBehindItsCopies) {
    const int badge = addSvgPicture(source, "badge", svgBadge("#F2A541"));
    painter->paint(withBadge(badge));
    EXPECT_TRUE(source.holds(badge));
    for (int i = 0; i < 120; ++i) painter->paint(withBadge(badge));
    EXPECT_EQ(painter->framesShown(), 1);
    EXPECT_FALSE(source.holds(badge));
}

// A picture turning is drawn straight from the picture; once it rests, the frame after is drawn
// once more, unchanged, to show it as its copy shows it; then no more.
TEST_F(WindowPainterTest, APictureComingToRestIsDrawnOnceMoreThenLeft) {
    const int badge = addSvgPicture(source, "badge", svgBadge("#F2A541"));
    for (int f = 1; f <= 5; ++f) painter->paint(withBadge(badge, 3.0f * f));
    EXPECT_EQ(painter->framesShown(), 5);
    for (int i = 0; i < 5; ++i) painter->paint(withBadge(badge, 15));
    EXPECT_EQ(painter->framesShown(), 6);
}

}  // namespace
}  // namespace tilltime::test
