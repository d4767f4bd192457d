// The software painter draws a frame only where it differs from the last one: the picture it
// leaves must be the one a whole redraw would leave, pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/backend_fixtures.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_ops.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/log.hpp"
#include "engine/render/draw_list.hpp"

namespace tilltime::test {
namespace {

constexpr Color kCream = Color::hex(0xFFF4E0);

// Frame `f` of a screen where things move, turn, fade, change their words, come and go, and
// change places in the drawing order, some of them inside a clip.
DrawList frame(int f, int badge, int star) {
    DrawList list;
    list.background = kCream;
    list.clips.push_back({200, 100, 700, 400});
    auto quad = [&](int texture, Vec2 at, Vec2 size, float angle = 0) {
        list.commands.push_back(pictureCommand(texture, at, size, angle));
        return list.commands.size() - 1;
    };
    auto words = [&](const std::string& text, Vec2 at, TextAlign align, float angle = 0) {
        TextRun run;
        run.text = text;
        run.pixelSize = 36;
        run.align = align;
        run.outline = Color::hex(0x34383F);
        run.outlineWidth = f % 4 == 0 ? 3 : 0;
        list.commands.push_back(
            textCommand(list, std::move(run), at, {220, 50}, Color::hex(0x2BB3A3), angle));
    };
    DrawCommand floor;
    floor.center = {640, 600};
    floor.size = {1280, 240};
    floor.color = Color::hex(0xE8C9A0);
    list.commands.push_back(floor);
    quad(badge, {300.0f + 9 * f, 300}, {120, 80});                // walks right
    list.commands[quad(badge, {500, 250}, {150, 100})].clip = 0;  // clipped, still
    quad(star, {640, 200}, {90, 90}, 7.0f * f);                   // turns
    list.commands[quad(star, {420, 180}, {90, 90})].color =       // fades
        Color::white().withAlpha(1.0f - 0.1f * static_cast<float>(f % 10));
    if (f % 3 != 0) quad(badge, {900, 500}, {120 + 4.0f * f, 80});  // comes, goes, grows
    words("Coins " + std::to_string(10 + f), {1000, 120}, TextAlign::Right);
    words("Level " + std::to_string(f / 2), {260, 420}, TextAlign::Left, f % 2 ? -8.0f : 0.0f);
    if (f % 5 == 2) std::swap(list.commands[1], list.commands[2]);  // drawing order
    return list;
}

class PainterDamage : public ::testing::Test {
  protected:
    int picture(const std::string& name, const std::string& svg) {
        return addSvgPicture(source, name, svg);
    }

    Log log;
    sdl::FontBook fonts{log};
    sdl::SurfaceSource source{fonts, log};
    sdl::Offscreen changed{source};  // draws where frames differ
    sdl::Offscreen whole{source};    // draws every frame whole
};

TEST_F(PainterDamage, DrawingOnlyWhatChangedLeavesTheSamePixelsAsDrawingTheWholeFrame) {
    ASSERT_TRUE(changed.ok() && whole.ok());
    const int badge = picture("badge", svgBadge("#F2A541"));
    const int star = picture("star", svgBadge("#E4572E"));
    for (int f = 0; f < 40; ++f) {
        const DrawList list = frame(f, badge, star);
        SDL_Surface* a = changed.draw(list);
        whole.invalidate();
        ASSERT_EQ(rowsDiffering(a, whole.draw(list)), 0) << "rows differ in frame " << f;
    }
}

// Frame `f` of a screen dimmed under a panel that slides: what lies under the veil stays for
// four frames at a time, then a badge there steps on; from frame 12 a star there turns; from
// frame 16 a big badge there grows over most of the view.
DrawList veiled(int f, int badge, int star) {
    DrawList list;
    list.background = kCream;
    list.commands.push_back(pictureCommand(badge, {300.0f + 20 * (f / 4), 300}, {120, 80}));
    list.commands.push_back(pictureCommand(star, {700, 420}, {90, 90}, f < 12 ? 0 : 7.0f * f));
    list.commands.push_back(
        pictureCommand(badge, {1000, 200}, f < 16 ? Vec2{240, 160} : Vec2{900.0f + 10 * f, 600}));
    list.commands.push_back(veilCommand(Color::black().withAlpha(0.5f)));
    list.commands.push_back(pictureCommand(badge, {500.0f + 6 * f, 360}, {300, 200}));
    return list;
}

// Under a veil, what frames begin with alike is kept and copied back in when the frame is drawn
// whole, and mended where a little of it changes: the pixels are those of drawing only what
// changed, which never needs it; and the kept beginning goes when much under the veil changes.
TEST_F(PainterDamage, AFrameBeginningAsTheLastUnderAVeilIsCopiedBackInPixelForPixel) {
    ASSERT_TRUE(changed.ok() && whole.ok());
    const int badge = picture("badge", svgBadge("#F2A541"));
    const int star = picture("star", svgBadge("#E4572E"));
    for (int f = 0; f < 20; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const DrawList list = veiled(f, badge, star);
        SDL_Surface* want = changed.draw(list);
        whole.invalidate();
        ASSERT_EQ(rowsDiffering(whole.draw(list), want), 0);
        // Kept from the second frame on, through the steps and the turning, until the big
        // badge grows.
        const bool littleChangedUnderTheVeil = f > 0 && f < 16;
        EXPECT_EQ(whole.painter().keptCommands(), littleChangedUnderTheVeil ? 4u : 0u);
    }
}

// Frame `f` of a card over rays under a veil, and an ad's black veil and card over that from
// frame `adFrom` on; the rays turn from frame `turnFrom` on. What lies between the veils is
// drawn at its pictures' own size, so that both painters draw it from copies at once.
DrawList adOverRays(int f, int adFrom, int turnFrom, int badge, int star) {
    DrawList list;
    list.background = kCream;
    list.commands.push_back(pictureCommand(badge, {300, 300}, {240, 160}));
    list.commands.push_back(veilCommand(Color::hex(0x20242A).withAlpha(0.6f)));
    list.commands.push_back(pictureCommand(star, {640, 360}, {600, 600},
                                           f < turnFrom ? 0.0f : 3.0f * (f - turnFrom + 1)));
    list.commands.push_back(pictureCommand(badge, {640, 360}, {120, 80}));
    TextRun run;
    run.text = "Well done";
    run.pixelSize = 40;
    run.outline = Color::hex(0xF2A541);
    run.outlineWidth = 3;
    list.commands.push_back(
        textCommand(list, std::move(run), {640, 140}, {300, 60}, Color::hex(0x2BB3A3)));
    if (f >= adFrom) {
        list.commands.push_back(veilCommand(Color::black().withAlpha(0.36f)));
        list.commands.push_back(pictureCommand(badge, {900, 500}, {240, 160}));
    }
    return list;
}

// A black veil staying over another with pictures changing between (an ad over a won level's
// turning rays) is drawn with the first, what lies between darkened: what a painter that draws
// it as it stands leaves, to a rounding. The frames after are kept with both veils in their
// beginning, and drawing only what changed leaves the pixels of whole frames. While nothing
// between changes, frames are kept whole up to the black veil instead.
TEST_F(PainterDamage, ABlackVeilOverAnotherWithPicturesChangingBetweenIsKeptWithIt) {
    ASSERT_TRUE(changed.ok() && whole.ok());
    const int badge = picture("badge", svgBadge("#F2A541"));
    const int star = picture("star", svgBadge("#E4572E"));
    constexpr int kAdFrom = 2, kTurnFrom = 4;
    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const DrawList list = adOverRays(f, kAdFrom, kTurnFrom, badge, star);
        SDL_Surface* want = changed.draw(list);
        whole.invalidate();
        SDL_Surface* got = whole.draw(list);
        ASSERT_EQ(rowsDiffering(got, want), 0);
        if (f == kTurnFrom + 2) {  // folded; a painter new to the list draws it as it stands
            sdl::Offscreen asItStands(source);
            ASSERT_TRUE(asItStands.ok());
            SDL_Surface* unfolded = asItStands.draw(list);
            EXPECT_LE(mostChannelDifference(got, unfolded, {0, 0, got->w, got->h}), 2)
                << "the most a channel differs";
        }
        if (f == kTurnFrom - 1) {
            EXPECT_EQ(whole.painter().keptCommands(), 6u) << "nothing between changes";
        }
        // The first veil's beginning, and from the frame after the rays began to turn both
        // veils'.
        if (f >= kAdFrom) {
            EXPECT_EQ(changed.painter().keptCommands(), f > kTurnFrom ? 3u : 2u);
        }
    }
}

// Pictures coming and going under the veil (a customer's speech bubble popping up and going
// away under a won level's card): the beginning stays kept, mended where they were, and the
// pixels are those of whole frames.
TEST_F(PainterDamage, PicturesComingAndGoingUnderTheVeilKeepTheBeginningKept) {
    ASSERT_TRUE(changed.ok() && whole.ok());
    const int badge = picture("badge", svgBadge("#F2A541"));
    const int star = picture("star", svgBadge("#E4572E"));
    for (int f = 0; f < 14; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        DrawList list;
        list.background = kCream;
        list.commands.push_back(pictureCommand(badge, {640, 360}, {1280, 200}));
        if (f >= 4 && f < 10) {  // comes in growing, then stays, then goes
            const float grown = std::min(1.0f, 0.4f + 0.2f * static_cast<float>(f - 4));
            list.commands.push_back(pictureCommand(star, {300, 250}, {240 * grown, 160 * grown}));
            list.commands.push_back(pictureCommand(badge, {300, 250}, {120, 80}));
        }
        list.commands.push_back(pictureCommand(star, {900, 500}, {240, 160}));
        list.commands.push_back(veilCommand(Color::black().withAlpha(0.5f)));
        list.commands.push_back(pictureCommand(badge, {500.0f + 6 * f, 360}, {300, 200}));
        SDL_Surface* want = changed.draw(list);
        whole.invalidate();
        ASSERT_EQ(rowsDiffering(whole.draw(list), want), 0);
        const std::size_t veiled = list.size() - 1;
        EXPECT_EQ(whole.painter().keptCommands(), f > 0 ? veiled : 0u);
    }
}

// Pictures under the veil that keep being drawn straight from their picture, at rest (more of
// one picture turned each its own way than it keeps turned copies of), are drawn again into
// the kept pixels for a few frames only: then the kept beginning is left as it is.
TEST_F(PainterDamage, PicturesUnderTheVeilWithNoCopyToComeAreNotDrawnAgainAndAgain) {
    ASSERT_TRUE(whole.ok());
    const int badge = picture("badge", svgBadge("#F2A541"));
    const int star = picture("star", svgBadge("#E4572E"));
    std::int64_t before = 0;
    for (int f = 0; f < 30; ++f) {
        DrawList list;
        list.background = kCream;
        list.commands.push_back(pictureCommand(badge, {640, 360}, {1280, 200}));
        for (int k = 0; k < 7; ++k)
            list.commands.push_back(
                pictureCommand(star, {150.0f + 160 * k, 200}, {60, 40}, 10.0f + 7 * k));
        list.commands.push_back(veilCommand(Color::black().withAlpha(0.5f)));
        list.commands.push_back(pictureCommand(badge, {300.0f + 8 * f, 550}, {120, 80}));
        whole.invalidate();  // drawn whole, from the kept beginning
        whole.draw(list);
        if (f == 19) before = whole.painter().straightDrawings();
    }
    EXPECT_EQ(whole.painter().keptCommands(), 9u);
    EXPECT_EQ(whole.painter().straightDrawings(), before) << "drawn straight again";
}

// A big picture under the veil moving a little, where it was and where it is overlapping: the
// beginning stays kept, mended there, and the pixels are those of drawing only what changed.
TEST_F(PainterDamage, ABigPictureMovingALittleUnderTheVeilKeepsTheBeginningKept) {
    ASSERT_TRUE(changed.ok() && whole.ok());
    const int badge = picture("badge", svgBadge("#F2A541"));
    for (int f = 0; f < 12; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        DrawList list;
        list.background = kCream;
        list.commands.push_back(pictureCommand(badge, {640, 360}, {1280, 200}));
        list.commands.push_back(pictureCommand(badge, {400.0f + 3 * f, 300}, {300, 300}));
        list.commands.push_back(veilCommand(Color::black().withAlpha(0.5f)));
        list.commands.push_back(pictureCommand(badge, {500.0f + 6 * f, 360}, {300, 200}));
        SDL_Surface* want = changed.draw(list);
        whole.invalidate();
        ASSERT_EQ(rowsDiffering(whole.draw(list), want), 0);
        EXPECT_EQ(whole.painter().keptCommands(), f > 0 ? 3u : 0u);
    }
}

// What did not change is not drawn again: a mark made on the picture far from the change stays
// until the picture is invalidated.
TEST_F(PainterDamage, OnlyTheChangedAreaIsDrawnAgain) {
    ASSERT_TRUE(changed.ok());
    const int badge = picture("badge", svgBadge("#F2A541"));
    const int star = picture("star", svgBadge("#E4572E"));
    DrawList list = frame(1, badge, star);
    SDL_Surface* s = changed.draw(list);
    const SDL_Color mark{255, 0, 255, 255};
    sdl::fillRect(s, {40, 40, 4, 4}, mark);  // far from everything that moves
    list.commands[1].center.x += 30;         // the walking badge
    s = changed.draw(list);
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 41, 41), Color::hex(0xFF00FF))) << "drawn again";
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 339, 300), Color::hex(0xF2A541)))
        << "the badge where it went";
    changed.invalidate();
    s = changed.draw(list);
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 41, 41), kCream));
}

// Pictures coming and going between others, while one drawn before them moves: only where they
// are, and where the moving one was and is, are drawn again; not the pictures drawn after them.
TEST_F(PainterDamage, PicturesComingAndGoingAmongOthersAreDrawnOnlyWhereTheyAre) {
    ASSERT_TRUE(changed.ok());
    const int badge = picture("badge", svgBadge("#F2A541"));
    const int star = picture("star", svgBadge("#E4572E"));
    const auto list = [&](int f, bool bubble) {
        DrawList l;
        l.background = kCream;
        l.commands.push_back(pictureCommand(badge, {300.0f + 10 * f, 500}, {120, 80}));
        // At their own size: drawn from their copies by both painters.
        for (int k = 0; k < 6; ++k)
            l.commands.push_back(pictureCommand(star, {200.0f + 150 * k, 200}, {120, 80}));
        if (bubble) {
            l.commands.push_back(pictureCommand(badge, {900, 420}, {120, 80}));
            l.commands.push_back(pictureCommand(star, {900, 460}, {120, 80}));
        }
        for (int k = 0; k < 6; ++k)
            l.commands.push_back(pictureCommand(badge, {200.0f + 150 * k, 650}, {120, 80}));
        return l;
    };
    constexpr SDL_Color mark{255, 0, 255, 255};
    for (const bool cameThenWent : {true, false}) {
        SCOPED_TRACE(cameThenWent ? "coming" : "going");
        SDL_Surface* s = changed.draw(list(0, !cameThenWent));
        const sdl::SurfacePtr drawn(SDL_DuplicateSurface(s));
        SDL_Rect marked{890, 200, 4, 4};  // on a still picture drawn after the moving badge
        sdl::fillRect(s, marked, mark);
        s = changed.draw(list(1, cameThenWent));
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, 891, 201), Color::hex(0xFF00FF))) << "drawn again";
        EXPECT_TRUE(
            sameColor(sdl::pixelAt(s, 900, 400), cameThenWent ? Color::hex(0xF2A541) : kCream));
        // The mark taken away, the pixels of a whole frame.
        SDL_BlitSurface(drawn.get(), &marked, s, &marked);
        whole.invalidate();
        EXPECT_EQ(rowsDiffering(s, whole.draw(list(1, cameThenWent))), 0);
        changed.invalidate();
    }
}

}  // namespace
}  // namespace tilltime::test
