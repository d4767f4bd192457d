// What a panel hides is not drawn: the picture left is the one drawing everything would leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "backends/backend_fixtures.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/rect_pieces.hpp"
#include "backends/sdl/surface_ops.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/log.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// A card: rounded, outlined, with a soft shadow under it.
std::string svgCard(int w, int h) {
    const std::string W = std::to_string(w), H = std::to_string(h);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H + "\">" +
           "<rect x=\"6\" y=\"14\" width=\"" + std::to_string(w - 12) + "\" height=\"" +
           std::to_string(h - 16) + "\" rx=\"30\" fill=\"#000\" fill-opacity=\"0.3\"/>" +
           "<rect x=\"4\" y=\"4\" width=\"" + std::to_string(w - 8) + "\" height=\"" +
           std::to_string(h - 16) + "\" rx=\"28\" fill=\"#FFF8EC\" stroke=\"#34383F\" " +
           "stroke-width=\"6\"/></svg>";
}

SDL_Surface* drawn(sdl::Offscreen& o, const DrawList& list) {
    o.invalidate();
    return o.draw(list);
}

// The opaque inside of a card is found within its rounded corners, outline and shadow: every
// pixel of it opaque, and most of the card.
TEST(OpaqueCore, APanelsInsideIsFoundWithinItsCornersAndShadow) {
    Log log;
    sdl::FontBook fonts{log};
    sdl::SurfaceSource source{fonts, log};
    const int card = addSvgPicture(source, "card", svgCard(400, 300));
    SDL_Surface* s = source.surface(card, 1);
    ASSERT_NE(s, nullptr);
    const SDL_Rect core = sdl::opaqueCore(s);
    ASSERT_GT(core.w, 0);
    for (int y = core.y; y < core.y + core.h; ++y)
        for (int x = core.x; x < core.x + core.w; ++x)
            ASSERT_EQ(sdl::pixelAt(s, x, y).a, 255) << x << "," << y;
    EXPECT_GT(core.w * core.h, 400 * 300 / 2);
    // A ring has no opaque middle.
    sdl::SurfacePtr ring(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, sdl::kPixelFormat));
    SDL_FillRect(ring.get(), nullptr, 0xff000000u);
    const SDL_Rect hole{16, 16, 32, 32};
    SDL_FillRect(ring.get(), &hole, 0);
    EXPECT_EQ(sdl::opaqueCore(ring.get()).w, 0);
}

struct Around {
    const char* name;
    SDL_Rect whole, hole;
    int pieces;
};

class PiecesAround : public ::testing::TestWithParam<Around> {};

// The pieces around a hole cover the rest of the rectangle once each, and nothing of the hole.
TEST_P(PiecesAround, CoverWhatTheHoleLeavesOnceEach) {
    const Around& c = GetParam();
    std::vector<int> covered(static_cast<std::size_t>(c.whole.w * c.whole.h), 0);
    int pieces = 0;
    sdl::forEachPieceAround(c.whole, c.hole, [&](const SDL_Rect& r) {
        ++pieces;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                ASSERT_TRUE(x >= c.whole.x && x < c.whole.x + c.whole.w && y >= c.whole.y &&
                            y < c.whole.y + c.whole.h);
                ++covered[static_cast<std::size_t>((y - c.whole.y) * c.whole.w + x - c.whole.x)];
            }
    });
    EXPECT_EQ(pieces, c.pieces);
    for (int y = c.whole.y; y < c.whole.y + c.whole.h; ++y)
        for (int x = c.whole.x; x < c.whole.x + c.whole.w; ++x) {
            const SDL_Point p{x, y};
            const int times =
                covered[static_cast<std::size_t>((y - c.whole.y) * c.whole.w + x - c.whole.x)];
            ASSERT_EQ(times, SDL_PointInRect(&p, &c.hole) ? 0 : 1) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Holes, PiecesAround,
                         ::testing::Values(Around{"InTheMiddle", {0, 0, 20, 16}, {5, 4, 6, 5}, 4},
                                           Around{"OverACorner", {0, 0, 20, 16}, {-3, -2, 8, 6}, 2},
                                           Around{"AcrossIt", {0, 0, 20, 16}, {-5, 6, 40, 3}, 2},
                                           Around{"OverAll", {2, 2, 10, 10}, {0, 0, 20, 20}, 0},
                                           Around{"Apart", {0, 0, 10, 10}, {30, 30, 5, 5}, 1}),
                         NameEachCase());

struct AreasAdded {
    const char* name;
    std::vector<SDL_Rect> added;
    long slack;
    std::size_t areas;  // left once all are added
};

class DisjointAreas : public ::testing::TestWithParam<AreasAdded> {};

// The areas cover every pixel of what was added once each, and more only where two became
// their box.
TEST_P(DisjointAreas, CoverWhatWasAddedOnceEach) {
    const AreasAdded& c = GetParam();
    std::vector<SDL_Rect> areas;
    for (const SDL_Rect& r : c.added) sdl::addDisjoint(areas, r, c.slack);
    EXPECT_EQ(areas.size(), c.areas);
    constexpr int kSide = 64;
    std::vector<int> times(kSide * kSide, 0);
    for (const SDL_Rect& r : areas)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                ASSERT_TRUE(x >= 0 && y >= 0 && x < kSide && y < kSide) << x << "," << y;
                ++times[static_cast<std::size_t>(y * kSide + x)];
            }
    long extra = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const SDL_Point p{x, y};
            const bool added = std::any_of(c.added.begin(), c.added.end(), [&](const SDL_Rect& r) {
                return SDL_PointInRect(&p, &r);
            });
            const int n = times[static_cast<std::size_t>(y * kSide + x)];
            ASSERT_LE(n, 1) << x << "," << y;
            if (added) {
                ASSERT_EQ(n, 1) << x << "," << y;
            }
            extra += n - (added ? 1 : 0);
        }
    EXPECT_LE(extra, c.slack * static_cast<long>(c.added.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Areas, DisjointAreas,
    ::testing::Values(
        AreasAdded{"ApartStayApart", {{0, 0, 10, 10}, {20, 20, 10, 10}}, 0, 2},
        AreasAdded{"OneInsideAnotherIsOne", {{0, 0, 30, 30}, {5, 5, 10, 10}}, 0, 1},
        AreasAdded{"AnotherInsideOneIsOne", {{5, 5, 10, 10}, {0, 0, 30, 30}}, 0, 1},
        AreasAdded{"NearlyOneBoxBecomeIt", {{0, 0, 20, 20}, {2, 2, 20, 20}}, 16, 1},
        // A tall thin one across a wide flat one: their box would be mostly neither.
        AreasAdded{"ACrossIsCutNotBoxed", {{20, 0, 8, 60}, {0, 30, 60, 8}}, 16, 3},
        AreasAdded{
            "ManyOverlapping",
            {{0, 0, 20, 20}, {10, 10, 20, 20}, {25, 0, 10, 40}, {5, 35, 50, 5}, {40, 40, 20, 20}},
            0,
            8},
        // Side by side, edge to edge: one when their box is no more than the two.
        AreasAdded{
            "TouchingInLineBecomeOne", {{0, 0, 10, 10}, {10, 0, 10, 10}, {0, 10, 20, 5}}, 0, 1},
        AreasAdded{"TouchingOutOfLineStayApart", {{0, 0, 10, 10}, {10, 5, 10, 10}}, 0, 2},
        AreasAdded{"TouchingNearlyInLineBecomeTheirBox", {{0, 0, 10, 20}, {10, 0, 10, 18}}, 20, 1},
        // Their box would take in a third that touches neither: they stay apart.
        AreasAdded{"TouchingWhoseBoxOverlapsAnotherStayApart",
                   {{0, 0, 10, 20}, {15, 19, 10, 10}, {10, 0, 10, 18}},
                   20,
                   3}),
    NameEachCase());

// Frame `f`: things move, turn and fade under a veil and a card that slides over them (or
// stays, unless `slides`), with a badge sliding over the card. `hideable` false puts the card
// in a clip over the whole view, which draws it alike but keeps it from hiding anything.
DrawList cardOver(int f, int badge, int card, bool hideable, bool slides = true) {
    DrawList list;
    list.background = Color::hex(0xFFF4E0);
    list.clips.push_back({0, 0, 1280, 720});
    list.commands.push_back(pictureCommand(badge, {300.0f + 15 * f, 330}, {240, 160}));
    list.commands.push_back(pictureCommand(badge, {640, 360}, {300, 200}, 9.0f * f));
    list.commands.back().color = Color::white().withAlpha(0.6f);
    list.commands.push_back(veilCommand(Color::black().withAlpha(0.4f)));
    list.commands.push_back(pictureCommand(card, {600.0f + (slides ? 7 * f : 0), 380}, {500, 375}));
    if (!hideable) list.commands.back().clip = 0;
    list.commands.push_back(pictureCommand(badge, {600.0f + 7 * f, 330}, {120, 80}));
    return list;
}

// Rays of 300 x 300: a faint disc with wedges over it, nothing beyond the disc.
std::string svgRays() {
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\">"
        "<circle cx=\"150\" cy=\"150\" r=\"150\" fill=\"#FFD23F\" fill-opacity=\"0.3\"/>";
    for (int i = 0; i < 8; ++i) {
        const double a0 = i * 3.14159265 / 4, a1 = a0 + 3.14159265 / 8;
        const auto at = [](double a, const char* sep) {
            return std::to_string(150 + 150 * std::cos(a)) + sep +
                   std::to_string(150 + 150 * std::sin(a));
        };
        svg += "<path d=\"M150,150 L" + at(a0, ",") + " L" + at(a1, ",") +
               " Z\" fill=\"#FFFFFF\" fill-opacity=\"0.6\"/>";
    }
    return svg + "</svg>";
}

// A badge, a card and rays, made ready to be drawn.
class PainterHiding : public ::testing::Test {
  protected:
    Log log;
    sdl::FontBook fonts{log};
    sdl::SurfaceSource source{fonts, log};
    const int badge = addSvgPicture(source, "badge", svgBadge("#F2A541"));
    const int card = addSvgPicture(source, "card", svgCard(400, 300));
    const int rays = addSvgPicture(source, "rays", svgRays());
};

TEST_F(PainterHiding, WhatACardHidesIsNotDrawnAndThePixelsAreAsIfItWere) {
    for (const bool slides : {true, false}) {
        sdl::Offscreen hiding(source), drawingAll(source), changed(source);
        ASSERT_TRUE(hiding.ok() && drawingAll.ok() && changed.ok());
        for (int f = 0; f < 12; ++f) {
            SCOPED_TRACE(std::string(slides ? "sliding" : "still") + " card, frame " +
                         std::to_string(f));
            SDL_Surface* want = drawn(drawingAll, cardOver(f, badge, card, false, slides));
            EXPECT_EQ(drawingAll.painter().hidersLastFrame(), 0u);
            EXPECT_EQ(rowsDiffering(drawn(hiding, cardOver(f, badge, card, true, slides)), want),
                      0);
            EXPECT_EQ(hiding.painter().hidersLastFrame(), 1u);
            // Drawn where it changed, around the card too; under a still card, not at all.
            EXPECT_EQ(rowsDiffering(changed.draw(cardOver(f, badge, card, true, slides)), want), 0);
        }
    }
}

// Frame `f`: a badge walking, rays turning until frame 8 and then at rest, a still card over the
// rays' middle.
DrawList raysBehindACard(int f, int badge, int rays, int card) {
    DrawList list;
    list.background = Color::hex(0xFFF4E0);
    list.commands.push_back(pictureCommand(badge, {200.0f + 12 * f, 600}, {240, 160}));
    list.commands.push_back(pictureCommand(rays, {640, 360}, {700, 700}, 3.0f * std::min(f, 8)));
    list.commands.push_back(pictureCommand(card, {640, 360}, {500, 375}));
    return list;
}

// Rays turning behind a still card are drawn again only where they show, and once more when
// they come to rest: each frame drawn where it changed leaves the pixels of a whole frame.
TEST_F(PainterHiding, RaysTurningBehindAStillCardAndComingToRestLeaveThePixelsOfWholeFrames) {
    sdl::Offscreen changed(source), whole(source);
    ASSERT_TRUE(changed.ok() && whole.ok());
    for (int f = 0; f < 12; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const DrawList list = raysBehindACard(f, badge, rays, card);
        SDL_Surface* got = changed.draw(list);
        EXPECT_EQ(rowsDiffering(got, drawn(whole, list)), 0);
        EXPECT_EQ(changed.painter().settling(), f >= 1 && f <= 8) << "drawn straight while turning";
    }
}

// The rays change only within their disc: a mark in a corner of their turned box, beyond the
// disc, is not drawn over.
TEST_F(PainterHiding, TurningRaysChangeOnlyWithinTheirDisc) {
    sdl::Offscreen changed(source);
    ASSERT_TRUE(changed.ok());
    changed.draw(raysBehindACard(1, badge, rays, card));
    // Turned 45 degrees, the box reaches 495 pixels from the middle; the disc, 350.
    SDL_Surface* s = changed.draw(raysBehindACard(2, badge, rays, card));
    const SDL_Color mark{255, 0, 255, 255};
    sdl::fillRect(s, {640 - 400, 360 - 300, 4, 4}, mark);
    s = changed.draw(raysBehindACard(3, badge, rays, card));
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 641 - 400, 361 - 300), Color::hex(0xFF00FF)));
    EXPECT_FALSE(sameColor(sdl::pixelAt(s, 640 - 200, 360 - 200), Color::hex(0xFFF4E0)))
        << "the rays show within the disc";
}

}  // namespace
}  // namespace tilltime::test
