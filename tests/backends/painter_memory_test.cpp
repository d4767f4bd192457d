// What the software painter keeps between frames: turned pictures copied once they stay turned,
// plain pictures let go once their copies are made, and backdrops kept once out of view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "backends/backend_fixtures.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/log.hpp"
#include "engine/render/draw_list.hpp"

namespace tilltime::test {
namespace {

constexpr Color kCream = Color::hex(0xFFF4E0);
// Enough frames for a picture not needed since to be let go.
constexpr int kAWhile = 120;

std::string svgRect(int w, int h, const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>";
}

DrawCommand quad(int texture, Vec2 center, Vec2 size, float angle = 0) {
    return pictureCommand(texture, center, size, angle);
}

DrawList listOf(std::initializer_list<DrawCommand> commands) {
    DrawList list;
    list.background = kCream;
    list.commands = commands;
    return list;
}

class PainterMemory : public ::testing::Test {
  protected:
    int picture(const std::string& name, int w, int h, const char* fill) {
        return addSvgPicture(source, name, svgRect(w, h, fill));
    }
    // Whole frames, as when everything on screen moves.
    SDL_Surface* draw(const DrawList& list, int frames = 1) {
        SDL_Surface* s = nullptr;
        for (int i = 0; i < frames; ++i) {
            view.invalidate();
            s = view.draw(list);
        }
        return s;
    }
    // Where a picture drew in a rectangle: how many pixels are not the background, and the
    // box around them.
    struct Ink {
        int pixels = 0;
        SDL_Rect box{};
    };
    static Ink inkIn(SDL_Surface* s, SDL_Rect area) {
        Ink ink;
        int x0 = area.x + area.w, y0 = area.y + area.h, x1 = area.x, y1 = area.y;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                if (sameColor(sdl::pixelAt(s, x, y), kCream, 40)) continue;
                ++ink.pixels;
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
        ink.box = {x0, y0, x1 - x0, y1 - y0};
        return ink;
    }

    Log log;
    sdl::FontBook fonts{log};
    sdl::SurfaceSource source{fonts, log};
    sdl::Offscreen view{source};
};

// Turned in two frames running, a picture is blitted from a turned copy: it lands where the
// renderer drew it, mirrored pictures too, and a picture that keeps turning gets no copy.
TEST_F(PainterMemory, APictureThatStaysTurnedIsCopiedOnceAndLooksAsTheRendererDrewIt) {
    ASSERT_TRUE(view.ok()) << view.error();
    const int bar = picture("bar", 100, 20, "#0000FF");
    const int flag = picture("flag", 60, 40, "#FF0000");
    DrawCommand mirrored = quad(flag, {900, 300}, {120, 80}, -20);
    mirrored.flipX = true;
    const DrawList list = listOf({quad(bar, {400, 300}, {200, 40}, 30), mirrored});

    const SDL_Rect around[] = {{270, 220, 260, 160}, {800, 220, 200, 160}};
    Ink drawn[2];
    SDL_Surface* s = draw(list);
    EXPECT_EQ(view.painter().turnedCopiesMade(), 0) << "seen once: drawn by the renderer";
    for (int i = 0; i < 2; ++i) drawn[i] = inkIn(s, around[i]);
    s = draw(list);
    EXPECT_EQ(view.painter().turnedCopiesMade(), 2);
    for (int i = 0; i < 2; ++i) {
        const Ink copied = inkIn(s, around[i]);
        EXPECT_NEAR(copied.pixels, drawn[i].pixels, drawn[i].pixels / 25) << "picture " << i;
        EXPECT_NEAR(copied.box.x, drawn[i].box.x, 2) << "picture " << i;
        EXPECT_NEAR(copied.box.y, drawn[i].box.y, 2) << "picture " << i;
        EXPECT_NEAR(copied.box.w, drawn[i].box.w, 3) << "picture " << i;
        EXPECT_NEAR(copied.box.h, drawn[i].box.h, 3) << "picture " << i;
    }
    for (const auto& [x, y] : {std::pair{400, 300}, {330, 260}, {470, 340}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), Color::hex(0x0000FF))) << x << "," << y;
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 900, 300), Color::hex(0xFF0000)));
    // The flag is wider than high, so mirrored and turned back it tilts the other way.
    for (const auto& [x, y] : {std::pair{400, 250}, {300, 300}, {900, 230}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), kCream)) << x << "," << y;

    for (int angle = 0; angle < 40; ++angle)
        draw(listOf({quad(bar, {400, 300}, {200, 40}, static_cast<float>(angle) + 0.5f)}));
    EXPECT_EQ(view.painter().turnedCopiesMade(), 2) << "no copy for a picture turning all the time";
}

// A picture turning and shrunk to less than half (a wobbling icon, a twinkle) is drawn from a
// smooth smaller picture of it: fine stripes show as their average, not as stripes and gaps.
TEST_F(PainterMemory, APictureTurningShrunkToLessThanHalfShowsSmooth) {
    ASSERT_TRUE(view.ok()) << view.error();
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"240\">";
    svg += "<rect width=\"240\" height=\"240\" fill=\"#000000\"/>";
    for (int x = 0; x < 240; x += 2)
        svg +=
            "<rect x=\"" + std::to_string(x) + "\" width=\"1\" height=\"240\" fill=\"#FFFFFF\"/>";
    svg += "</svg>";
    const int stripes = addSvgPicture(source, "stripes", svg);
    for (const float angle : {5.0f, 5.5f, -3.0f}) {  // a new turn each frame: no turned copy
        SCOPED_TRACE("turned " + std::to_string(angle));
        SDL_Surface* s = draw(listOf({quad(stripes, {400, 300}, {54, 54}, angle)}));
        int least = 255, most = 0;
        for (int y = 285; y < 315; ++y)
            for (int x = 385; x < 415; ++x) {
                const SDL_Color c = sdl::pixelAt(s, x, y);
                least = std::min<int>(least, c.g);
                most = std::max<int>(most, c.g);
            }
        EXPECT_GE(least, 96);
        EXPECT_LE(most, 160);
    }
    EXPECT_EQ(view.painter().turnedCopiesMade(), 0);
}

// A picture pulsing (a good on a shelf, a button asking to be pressed) is drawn straight while
// its size changes, though it holds its widest and narrowest sizes for a frame or two; once it
// keeps a size for a few frames it gets its resized copy, and shows as its colour all over.
TEST_F(PainterMemory, APicturePulsingIsDrawnStraightAndCopiedOnceItKeepsASize) {
    ASSERT_TRUE(view.ok()) << view.error();
    const int box = picture("box", 80, 60, "#0000FF");
    const float pulse[] = {80, 84, 88, 90, 90, 90, 88, 84, 80, 76, 72, 70, 70, 70, 72, 76};
    for (int round = 0; round < 2; ++round)
        for (const float width : pulse)
            draw(listOf({quad(box, {400, 300}, {width, width * 0.75f})}));
    EXPECT_EQ(view.painter().resizedCopiesMade(), 0) << "no copy while it pulses";
    SDL_Surface* s = nullptr;
    for (int frame = 0; frame < 6; ++frame) s = draw(listOf({quad(box, {400, 300}, {100, 75})}));
    EXPECT_EQ(view.painter().resizedCopiesMade(), 1) << "one copy once it keeps its size";
    for (const auto& [x, y] : {std::pair{400, 300}, {351, 263}, {448, 336}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), Color::hex(0x0000FF))) << x << "," << y;
    for (const auto& [x, y] : {std::pair{348, 300}, {400, 260}, {452, 300}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), kCream)) << x << "," << y;
}

// One picture turning at two sizes at once (an icon wobbling on a card and, shrunk, in a tip
// below it) is made ready to be drawn straight once for each size, not again every frame.
TEST_F(PainterMemory, APictureTurningAtTwoSizesAtOnceIsMadeReadyOnceForEach) {
    ASSERT_TRUE(view.ok()) << view.error();
    const int icon = addSvgPicture(source, "icon",
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" "
                                   "height=\"240\"><circle cx=\"120\" cy=\"120\" r=\"110\" "
                                   "fill=\"#3A7D44\"/></svg>");
    for (int frame = 0; frame < 12; ++frame) {
        const float angle = 3.0f * static_cast<float>(frame % 5) - 6.0f + 0.25f * frame;
        SDL_Surface* s = draw(listOf(
            {quad(icon, {400, 300}, {240, 240}, angle), quad(icon, {900, 600}, {54, 54}, -angle)}));
        ASSERT_TRUE(sameColor(sdl::pixelAt(s, 400, 300), Color::hex(0x3A7D44))) << frame;
        ASSERT_TRUE(sameColor(sdl::pixelAt(s, 900, 600), Color::hex(0x3A7D44))) << frame;
    }
    EXPECT_EQ(view.painter().turnedCopiesMade(), 0) << "a new turn each frame";
    EXPECT_EQ(view.painter().sampledPicturesMade(), 2);
}

// A turning text with an outline is drawn straight as one picture, its fill over its outline,
// and leaves what drawing the outline and then the fill leaves; faded even a step, or at
// rest, the two are drawn one over the other.
TEST_F(PainterMemory, ATurningOutlinedTextIsDrawnStraightAsOnePicture) {
    ASSERT_TRUE(view.ok()) << view.error();
    const auto title = [](float angle, float alpha) {
        DrawList list = listOf({});
        TextRun run;
        run.text = "Till Time";
        run.pixelSize = 64;
        run.outline = Color::hex(0x34383F);
        run.outlineWidth = 4;
        list.commands.push_back(textCommand(list, std::move(run), {640, 360}, {480, 120},
                                            Color::white().withAlpha(alpha), angle));
        return list;
    };
    constexpr float kAStepFaded = 254.0f / 255;
    const std::int64_t before = view.painter().straightDrawings();
    sdl::SurfacePtr together(SDL_DuplicateSurface(draw(title(-2.3f, 1))));
    EXPECT_EQ(view.painter().straightDrawings(), before + 1) << "one picture";
    SDL_Surface* apart = draw(title(-2.3f, kAStepFaded));
    EXPECT_EQ(view.painter().straightDrawings(), before + 3) << "the outline, then the fill";
    const SDL_Rect around{340, 220, 600, 280};
    const Ink ink = inkIn(together.get(), around);
    ASSERT_GT(ink.pixels, 5000);
    EXPECT_LE(mostChannelDifference(together.get(), apart, around), 6)
        << "the most a channel differs";
    draw(title(-2.3f, kAStepFaded));
    EXPECT_EQ(view.painter().straightDrawings(), before + 3) << "at rest: blitted from copies";
}

// Once a picture has the copy it is drawn from, its plain picture is let go; a new tint needs
// it again, and it is made afresh.
TEST_F(PainterMemory, APlainPictureIsLetGoOnceCopiedAndMadeAgainWhenNeeded) {
    ASSERT_TRUE(view.ok()) << view.error();
    const int box = picture("box", 80, 60, "#FF0000");
    const DrawList red = listOf({quad(box, {340, 260}, {80, 60})});
    draw(red);
    EXPECT_TRUE(source.holds(box));
    EXPECT_EQ(source.rasterised(), 1);
    SDL_Surface* s = draw(red, kAWhile);
    EXPECT_FALSE(source.holds(box));
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 340, 260), Color::hex(0xFF0000)));

    DrawList faded = red;
    faded.commands[0].color = Color::white().withAlpha(0.5f);
    s = draw(faded);
    EXPECT_EQ(source.rasterised(), 2);
    const Color half = Color::hex(0xFF7A70);  // red at half over cream
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 340, 260), half, 4));
}

// Out of view for a while, an opaque backdrop keeps its one copy and comes back without being
// made again; any other picture is let go whole and made again.
TEST_F(PainterMemory, ABackdropOutOfViewKeepsItsCopyAndOtherPicturesAreMadeAgain) {
    ASSERT_TRUE(view.ok()) << view.error();
    const int backdrop = picture("backdrop", 1280, 720, "#2BB3A3");
    const int box = picture("box", 80, 60, "#FF0000");
    const DrawList both =
        listOf({quad(backdrop, {640, 360}, {1280, 720}), quad(box, {340, 260}, {80, 60})});
    draw(both, kAWhile);
    EXPECT_FALSE(source.holds(backdrop));
    EXPECT_EQ(source.rasterised(), 2);
    draw(listOf({}), kAWhile);
    SDL_Surface* s = draw(both);
    EXPECT_EQ(source.rasterised(), 3) << "the box made again, the backdrop not";
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 10, 10), Color::hex(0x2BB3A3)));
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 340, 260), Color::hex(0xFF0000)));
}

// A picture on screen that is not drawn again, because nothing changes over it, keeps its copy:
// when something does change over it, it is drawn again without being made again.
TEST_F(PainterMemory, APictureLeftOnScreenKeepsItsCopyForWhenItIsDrawnAgain) {
    ASSERT_TRUE(view.ok()) << view.error();
    const int under = picture("under", 200, 150, "#2BB3A3");
    const int over = picture("over", 80, 60, "#FF0000");
    const auto frame = [&](float overAt) {
        return listOf({quad(under, {300, 300}, {200, 150}), quad(over, {overAt, 400}, {80, 60})});
    };
    for (int f = 0; f < 3 * kAWhile; ++f) view.draw(frame(700.0f + 2 * (f % 100)));
    const int made = source.rasterised();
    SDL_Surface* s = view.draw(frame(300));  // over it
    EXPECT_EQ(source.rasterised(), made) << "made again";
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 230, 260), Color::hex(0x2BB3A3)));
    EXPECT_FALSE(source.holds(under)) << "its plain picture let go all the same";
}

}  // namespace
}  // namespace tilltime::test
