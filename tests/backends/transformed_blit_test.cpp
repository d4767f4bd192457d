// Drawing a picture straight onto the target at any size and turn: what a swinging sign, a logo
// popping in and turning rays are drawn with.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/transformed_blit.hpp"
#include "support/case_name.hpp"
#include "support/pixel_noise.hpp"

namespace tilltime::test {
namespace {

int channel(Uint32 v, int shift) {
    return static_cast<int>((v >> shift) & 0xff);
}

// The colour `c` (straight alpha, tinted by `tint`) over `d`, as SDL blends, in doubles.
Uint32 expectedOver(Uint32 c, Uint32 d, SDL_Color tint) {
    const double a = channel(c, 24) * tint.a / 255.0 / 255.0;
    const int tints[4] = {tint.b, tint.g, tint.r, 255};
    Uint32 out = 0;
    for (int i = 0; i < 3; ++i) {
        const double colour = channel(c, 8 * i) * tints[i] / 255.0;
        out |= static_cast<Uint32>(std::lround(colour * a + channel(d, 8 * i) * (1 - a)))
               << (8 * i);
    }
    return out | static_cast<Uint32>(std::lround(255 * a + channel(d, 24) * (1 - a))) << 24;
}

void expectWithinOne(Uint32 got, Uint32 want, int x, int y) {
    for (int shift = 0; shift < 32; shift += 8)
        ASSERT_LE(std::abs(channel(got, shift) - channel(want, shift)), 1)
            << "at " << x << "," << y << " channel " << shift / 8;
}

// Drawn unturned, at its own size, on whole pixels, a picture lands pixel for pixel where a
// blit would put it, blended by its alpha and tint as SDL blends; around it nothing changes.
// Runs of every length take both the four-channel path and the pixel-by-pixel one.
TEST(TransformedBlit, UnturnedAtItsOwnSizeItBlendsEachPixelAsABlitWould) {
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 128, 30, 160}}) {
        SCOPED_TRACE(std::to_string(tint.g));
        sdl::SurfacePtr picture = noisyPicture(37, 23, 7);
        sdl::SurfacePtr target = noisyTarget(64, 48, 11);
        sdl::SurfacePtr before(SDL_DuplicateSurface(target.get()));
        const sdl::SampledPicture sampled(picture.get(), {0, 0, 37, 23});
        // Its top left corner at (10, 12): the centre half a pixel off the grid, as 37 is odd.
        sdl::drawTransformed(target.get(), sampled, {10 + 18.5f, 12 + 11.5f, 37, 23}, tint);
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) {
                const Uint32 was = pixel(before.get(), x, y), now = pixel(target.get(), x, y);
                if (x < 10 || x >= 47 || y < 12 || y >= 35)
                    ASSERT_EQ(now, was) << "outside, at " << x << "," << y;
                else
                    expectWithinOne(
                        now, expectedOver(pixel(picture.get(), x - 10, y - 12), was, tint), x, y);
            }
    }
}

struct QuarterTurn {
    const char* name;
    float angle;
    bool flipX, flipY;
    // Where the picture's pixel (x, y) of a w x h picture lands, from the drawn box's corner.
    int (*toX)(int x, int y, int w, int h);
    int (*toY)(int x, int y, int w, int h);
};

class TransformedBlitQuarterTurns : public ::testing::TestWithParam<QuarterTurn> {};

// Turned by quarter turns, mirrored or not, every pixel of an opaque picture lands whole on one
// pixel of the target: none is blurred into its neighbours.
TEST_P(TransformedBlitQuarterTurns, EveryPixelLandsWholeWhereTheTurnTakesIt) {
    const QuarterTurn& turn = GetParam();
    constexpr int kW = 9, kH = 6;
    sdl::SurfacePtr picture = noisyPicture(kW, kH, 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) pixel(picture.get(), x, y) |= 0xff000000u;
    sdl::SurfacePtr target = noisyTarget(32, 32, 5);
    const sdl::SampledPicture sampled(picture.get(), {0, 0, kW, kH});
    const bool across = std::fmod(std::abs(turn.angle), 180.0f) == 90;
    const int boxW = across ? kH : kW, boxH = across ? kW : kH;
    constexpr int kLeft = 12, kTop = 10;
    sdl::drawTransformed(
        target.get(), sampled,
        {kLeft + boxW / 2.0f, kTop + boxH / 2.0f, kW, kH, turn.angle, turn.flipX, turn.flipY},
        {255, 255, 255, 255});
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(
                pixel(target.get(), kLeft + turn.toX(x, y, kW, kH), kTop + turn.toY(x, y, kW, kH)),
                pixel(picture.get(), x, y))
                << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TransformedBlitQuarterTurns,
    ::testing::Values(QuarterTurn{"AsItIs", 0, false, false, [](int x, int, int, int) { return x; },
                                  [](int, int y, int, int) { return y; }},
                      QuarterTurn{"MirroredAcross", 0, true, false,
                                  [](int x, int, int w, int) { return w - 1 - x; },
                                  [](int, int y, int, int) { return y; }},
                      QuarterTurn{"MirroredUpsideDown", 0, false, true,
                                  [](int x, int, int, int) { return x; },
                                  [](int, int y, int, int h) { return h - 1 - y; }},
                      QuarterTurn{"AQuarterTurnClockwise", 90, false, false,
                                  [](int, int y, int, int h) { return h - 1 - y; },
                                  [](int x, int, int, int) { return x; }},
                      QuarterTurn{"AHalfTurn", 180, false, false,
                                  [](int x, int, int w, int) { return w - 1 - x; },
                                  [](int, int y, int, int h) { return h - 1 - y; }},
                      QuarterTurn{"AQuarterTurnBack", -90, false, false,
                                  [](int, int y, int, int) { return y; },
                                  [](int x, int, int w, int) { return w - 1 - x; }},
                      QuarterTurn{"MirroredThenAQuarterTurn", 90, true, false,
                                  [](int, int y, int, int h) { return h - 1 - y; },
                                  [](int x, int, int w, int) { return w - 1 - x; }}),
    NameEachCase());

// Turned any way and resized, a picture of one colour is that colour all over its middle,
// whichever way each pixel was worked; its edges fade over about a pixel into what was there;
// and what lies a few pixels beyond it is untouched.
TEST(TransformedBlit, TurnedAndResizedAPlainPictureIsItsColourInsideAndSoftAtTheEdges) {
    sdl::SurfacePtr picture = surface(40, 20);
    SDL_FillRect(picture.get(), nullptr, 0xff2060a0u);
    const sdl::SampledPicture sampled(picture.get(), {0, 0, 40, 20});
    for (const float angle : {0.0f, 2.5f, -17.0f, 33.3f, 135.0f}) {
        SCOPED_TRACE(angle);
        sdl::SurfacePtr target = surface(160, 160);
        SDL_FillRect(target.get(), nullptr, 0xffffffffu);
        const float w = 96.4f, h = 41.7f;
        sdl::drawTransformed(target.get(), sampled, {80.3f, 79.6f, w, h, angle},
                             {255, 255, 255, 255});
        const double turn = angle * 3.14159265358979 / 180, c = std::cos(turn), s = std::sin(turn);
        int inside = 0, edges = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                // The pixel's centre in the picture's own frame, in target pixels.
                const double dx = x + 0.5 - 80.3, dy = y + 0.5 - 79.6;
                const double along = std::abs(dx * c + dy * s) - w / 2;
                const double down = std::abs(-dx * s + dy * c) - h / 2;
                const Uint32 now = pixel(target.get(), x, y);
                if (along < -3 && down < -3) {
                    ASSERT_EQ(now, 0xff2060a0u) << x << "," << y;
                    ++inside;
                } else if (along > 3 || down > 3) {
                    ASSERT_EQ(now, 0xffffffffu) << x << "," << y;
                } else if (std::abs(along) < 0.2 && down < -3) {
                    // On the edge: about half way between the picture and the white.
                    EXPECT_NEAR(channel(now, 16), (0x20 + 0xff) / 2, 60) << x << "," << y;
                    ++edges;
                }
            }
        EXPECT_GT(inside, 2000);
        EXPECT_GT(edges, 0);
    }
}

// Only the target's clip is drawn in, and a picture hanging off the target's sides draws what
// is on it and nothing beyond (the sanitizer builds would see a write past the rows).
TEST(TransformedBlit, ItDrawsOnlyWithinTheClipAndTheTarget) {
    sdl::SurfacePtr picture = surface(50, 50);
    SDL_FillRect(picture.get(), nullptr, 0xff000000u);
    const sdl::SampledPicture sampled(picture.get(), {0, 0, 50, 50});
    sdl::SurfacePtr target = surface(100, 80);
    SDL_FillRect(target.get(), nullptr, 0xffffffffu);
    const SDL_Rect clip{20, 10, 30, 40};
    SDL_SetClipRect(target.get(), &clip);
    sdl::drawTransformed(target.get(), sampled, {35, 30, 120, 120, 20}, {255, 255, 255, 255});
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const SDL_Point p{x, y};
            ASSERT_EQ(pixel(target.get(), x, y),
                      SDL_PointInRect(&p, &clip) ? 0xff000000u : 0xffffffffu)
                << x << "," << y;
        }
    SDL_SetClipRect(target.get(), nullptr);
    for (const SDL_FPoint corner : {SDL_FPoint{-10, -10}, SDL_FPoint{105, 85}, SDL_FPoint{98, -3}})
        sdl::drawTransformed(target.get(), sampled, {corner.x, corner.y, 60, 30, 37},
                             {255, 255, 255, 255});
    EXPECT_EQ(pixel(target.get(), 0, 0), 0xff000000u);
    EXPECT_EQ(pixel(target.get(), 99, 79), 0xff000000u);
}

// Part of a picture is drawn without a trace of what lies beside it in the picture.
TEST(TransformedBlit, APartOfAPictureShowsNothingOfItsNeighbours) {
    sdl::SurfacePtr picture = surface(30, 10);
    SDL_FillRect(picture.get(), nullptr, 0xffff0000u);
    const SDL_Rect middle{10, 0, 10, 10};
    SDL_FillRect(picture.get(), &middle, 0xff0000ffu);
    const sdl::SampledPicture sampled(picture.get(), middle);
    sdl::SurfacePtr target = surface(60, 60);
    SDL_FillRect(target.get(), nullptr, 0xff000000u);
    sdl::drawTransformed(target.get(), sampled, {30.2f, 29.7f, 31, 29, 12}, {255, 255, 255, 255});
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(channel(pixel(target.get(), x, y), 16), 0);
}

// A big drawing shared with helper threads, row bands to each, leaves the very pixels one
// thread leaves: turned, resized, tinted, mirrored, clipped.
TEST(TransformedBlit, SharedWithHelpersItLeavesThePixelsOneThreadLeaves) {
    const sdl::SurfacePtr picture = noisyPicture(300, 200, 11);
    const sdl::SampledPicture sampled(picture.get(), {0, 0, 300, 200});
    const sdl::Placement placements[] = {
        {320, 240, 450, 300, 17.5f, false, false},
        {300, 250, 600, 500, -93.0f, true, false},
        {100, 90, 320, 210, 0.0f, false, true},
    };
    for (const int helpers : {1, 3}) {
        sdl::RowWorkers workers(helpers);
        for (const sdl::Placement& at : placements) {
            SCOPED_TRACE(std::to_string(helpers) + " helpers, angle " + std::to_string(at.angle));
            const sdl::SurfacePtr alone = noisyTarget(640, 480, 5);
            const sdl::SurfacePtr shared = noisyTarget(640, 480, 5);
            const SDL_Rect clip{20, 10, 600, 440};
            SDL_SetClipRect(alone.get(), &clip);
            SDL_SetClipRect(shared.get(), &clip);
            const SDL_Color tint{250, 200, 120, 230};
            sdl::drawTransformed(alone.get(), sampled, at, tint);
            sdl::drawTransformed(shared.get(), sampled, at, tint, &workers);
            EXPECT_EQ(pixelsDiffering(alone.get(), shared.get()), 0);
        }
    }
}

// Drawn in strips, each clipped to its own part of the target, a turned and resized picture
// leaves the pixels it leaves drawn whole: a frame drawn only where it changed shows no seams.
TEST(TransformedBlit, DrawnInClippedStripsItLeavesThePixelsOfOneWholeDrawing) {
    const sdl::SurfacePtr picture = noisyPicture(300, 200, 17);
    const sdl::SampledPicture sampled(picture.get(), {0, 0, 300, 200});
    const sdl::Placement placements[] = {
        {320.3f, 240.7f, 500, 333, 52.8f, false, false},
        {300, 250, 180, 120, -7.3f, true, false},
        {310.5f, 230, 600, 420, 179.9f, false, true},
    };
    const SDL_Color tint{250, 200, 120, 230};
    for (const sdl::Placement& at : placements) {
        SCOPED_TRACE("angle " + std::to_string(at.angle));
        const sdl::SurfacePtr whole = noisyTarget(640, 480, 9);
        const sdl::SurfacePtr strips = noisyTarget(640, 480, 9);
        sdl::drawTransformed(whole.get(), sampled, at, tint);
        for (int x = 0, width = 7; x < 640; x += width, width = width * 3 % 61 + 5) {
            const SDL_Rect strip{x, 0, width, 480};
            SDL_SetClipRect(strips.get(), &strip);
            sdl::drawTransformed(strips.get(), sampled, at, tint);
        }
        EXPECT_EQ(pixelsDiffering(whole.get(), strips.get()), 0);
    }
}

// Drawn once over several pieces of the target, its rows shared with helpers, a picture leaves
// within each piece the pixels of one whole drawing, and nothing outside them.
TEST(TransformedBlit, DrawnOverPiecesItLeavesThePixelsOfAWholeDrawingInThemOnly) {
    const sdl::SurfacePtr picture = noisyPicture(300, 200, 23);
    const sdl::SampledPicture sampled(picture.get(), {0, 0, 300, 200});
    const sdl::Placement at{320.3f, 240.7f, 500, 333, 52.8f, false, false};
    const SDL_Color tint{250, 200, 120, 230};
    // Side by side on the same rows, one beyond the picture, one beyond the target.
    const std::vector<SDL_Rect> pieces = {{0, 0, 640, 40},
                                          {10, 60, 200, 300},
                                          {400, 60, 230, 300},
                                          {0, 470, 40, 10},
                                          {600, 400, 90, 90}};
    const sdl::SurfacePtr whole = noisyTarget(640, 480, 9);
    const sdl::SurfacePtr untouched = noisyTarget(640, 480, 9);
    sdl::drawTransformed(whole.get(), sampled, at, tint);
    for (const int helpers : {0, 3}) {
        SCOPED_TRACE(std::to_string(helpers) + " helpers");
        sdl::RowWorkers workers(helpers);
        const sdl::SurfacePtr inPieces = noisyTarget(640, 480, 9);
        sdl::drawTransformed(inPieces.get(), sampled, at, tint, &workers, pieces);
        int differing = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const SDL_Point p{x, y};
                const bool inside =
                    std::any_of(pieces.begin(), pieces.end(),
                                [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); });
                const Uint32 want =
                    inside ? pixel(whole.get(), x, y) : pixel(untouched.get(), x, y);
                differing += pixel(inPieces.get(), x, y) != want;
            }
        EXPECT_EQ(differing, 0);
    }
}

// Pictures of patches of one colour, as rays, signs and badges are, for comparing the drawing
// that blends a patch's colour over a run of pixels with the one that samples every pixel.
struct PatchedPicture {
    const char* name;
    sdl::SurfacePtr (*make)();
};

// Wedges of opaque, half-clear and clear colour about the middle, over a faint disc, edges
// smoothed (`soft`, four by four points a pixel) or hard.
sdl::SurfacePtr wedges(int size, bool soft) {
    sdl::SurfacePtr s = surface(size, size);
    const int points = soft ? 4 : 1;
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double sum[4] = {0, 0, 0, 0};  // premultiplied blue, green, red, alpha
            for (int k = 0; k < points * points; ++k) {
                const double dx = x + (k % points + 0.5) / points - r;
                const double dy = y + (k / points + 0.5) / points - r;
                const double d = std::hypot(dx, dy);
                const int wedge = static_cast<int>((std::atan2(dy, dx) + 3.14159265358979) /
                                                   (3.14159265358979 / 8));
                double c[4] = {0, 0, 0, 0};
                if (d < r) c[0] = c[1] = c[2] = c[3] = 0.2;
                if (d < r && wedge % 2 == 0) {
                    const double alpha = wedge % 4 == 0 ? 1.0 : 0.55;
                    const double colour[3] = {0.1, 0.72, 0.98};
                    for (int i = 0; i < 3; ++i) c[i] = colour[i] * alpha + c[i] * (1 - alpha);
                    c[3] = alpha + c[3] * (1 - alpha);
                }
                for (int i = 0; i < 4; ++i) sum[i] += c[i] / (points * points);
            }
            const auto byte = [](double v) {
                return static_cast<Uint32>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            const double a = sum[3];
            pixel(s.get(), x, y) = a <= 0 ? 0
                                          : byte(a) << 24 | byte(sum[2] / a) << 16 |
                                                byte(sum[1] / a) << 8 | byte(sum[0] / a);
        }
    return s;
}

// Bands of colour whose edges fall on the edges of the squares a drawing looks at whole (eight
// pixels a side, counted with the see-through border) and one pixel to either side of them:
// where a sample's reach just takes in the next colour, and where it just does not.
sdl::SurfacePtr bandsAtSquareEdges() {
    constexpr int kSize = 70;
    const Uint32 colours[] = {0xff2060a0u, 0x80ffd070u, 0x00000000u, 0xffffffffu, 0x40102030u};
    const auto band = [](int at) {
        // Edges at picture pixels 7, 15 + 1, 23 - 1, ... (the border makes 7 the eighth).
        const int edges[] = {7, 16, 22, 31, 39, 48, 54, 63};
        int k = 0;
        while (k < 8 && at >= edges[k]) ++k;
        return k;
    };
    sdl::SurfacePtr s = surface(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) pixel(s.get(), x, y) = colours[(band(x) + 2 * band(y)) % 5];
    return s;
}

const PatchedPicture kPatchedPictures[] = {
    {"SoftWedges", [] { return wedges(120, true); }},
    {"HardWedges", [] { return wedges(97, false); }},
    {"BandsAtSquareEdges", bandsAtSquareEdges},
    {"OneColour",
     [] {
         sdl::SurfacePtr s = surface(50, 33);
         SDL_FillRect(s.get(), nullptr, 0x9070c0e0u);
         return s;
     }},
    {"Noise", [] { return noisyPicture(64, 40, 31); }},
};

class TransformedBlitPatches : public ::testing::TestWithParam<PatchedPicture> {};

// Drawn by runs of one colour where it is one colour, a picture leaves the very pixels it leaves
// sampled pixel by pixel: turned, resized up and down, mirrored, tinted, clipped, in pieces,
// with helpers or not.
TEST_P(TransformedBlitPatches, RunsOfOneColourLeaveThePixelsOfSamplingEachPixel) {
    const sdl::SurfacePtr picture = GetParam().make();
    const SDL_Rect whole{0, 0, picture->w, picture->h};
    const sdl::SampledPicture patched(picture.get(), whole);
    const sdl::SampledPicture sampled(picture.get(), whole, sdl::SampledPicture::Patches::Ignored);
    ASSERT_NE(patched.corners(), nullptr);
    ASSERT_EQ(sampled.corners(), nullptr);
    const float w = static_cast<float>(picture->w), h = static_cast<float>(picture->h);
    const sdl::Placement placements[] = {
        {100, 90, w, h, 0},
        {100.5f, 90.25f, w, h, 0.25f},
        {101, 89, w * 1.67f, h * 1.67f, -17.3f},
        {99.3f, 91.8f, w * 3.1f, h * 2.2f, 45, true, false},
        {100, 90, w * 0.37f, h * 0.41f, 93.7f},
        {100.7f, 90.1f, w * 1.5f, h * 1.5f, 180, false, true},
        {60, 40, w * 2.5f, h * 2.5f, 251.25f, true, true},
        {100.2f, 90.6f, w * 0.6f, h * 0.7f, 30, false, true},
        {120, 70, w * 6, h * 5, 3},
    };
    const SDL_Color tints[] = {{255, 255, 255, 255}, {250, 200, 120, 230}, {255, 255, 255, 128}};
    const SDL_Rect clips[] = {{0, 0, 200, 180}, {37, 11, 61, 150}, {0, 89, 200, 3}};
    sdl::RowWorkers helpers(3);
    for (const sdl::Placement& at : placements)
        for (const SDL_Color& tint : tints)
            for (const SDL_Rect& clip : clips) {
                SCOPED_TRACE("angle " + std::to_string(at.angle) + ", tint alpha " +
                             std::to_string(tint.a) + ", clip x " + std::to_string(clip.x));
                const sdl::SurfacePtr byRuns = noisyTarget(200, 180, 3);
                const sdl::SurfacePtr byPixels = noisyTarget(200, 180, 3);
                SDL_SetClipRect(byRuns.get(), &clip);
                SDL_SetClipRect(byPixels.get(), &clip);
                sdl::drawTransformed(byRuns.get(), patched, at, tint, &helpers);
                sdl::drawTransformed(byPixels.get(), sampled, at, tint);
                ASSERT_EQ(pixelsDiffering(byRuns.get(), byPixels.get()), 0);
            }
}

// What the picture says of its squares holds of every sample in them: a square of one colour
// has every corner in it one colour, that one; a mixed square's masks tell which corners are
// one colour and which colour.
TEST_P(TransformedBlitPatches, ItsSquaresTellTheTruthOfEverySampleInThem) {
    const sdl::SurfacePtr picture = GetParam().make();
    const sdl::SampledPicture patched(picture.get(), {0, 0, picture->w, picture->h});
    constexpr int kSide = 1 << sdl::SampledPicture::kBlockShift;
    const int stride = picture->w + 2;
    int wholeSquares = 0;
    for (int y = 0; y <= picture->h; ++y)
        for (int x = 0; x <= picture->w; ++x) {
            const std::uint32_t* top = patched.row(y);
            const std::uint32_t* below = patched.row(y + 1);
            const bool one = top[x] == top[x + 1] && top[x] == below[x] && top[x] == below[x + 1];
            ASSERT_EQ(patched.corners()[y * stride + x] != 0, one) << x << "," << y;
            const int at = (y / kSide) * patched.blocksAcross() + x / kSide;
            const std::uint32_t colour = patched.blocks()[at];
            if (colour != sdl::SampledPicture::kMixed) {
                ASSERT_TRUE(one) << x << "," << y;
                ASSERT_EQ(top[x], colour) << x << "," << y;
                wholeSquares += x % kSide == 0 && y % kSide == 0;
                continue;
            }
            const sdl::SampledPicture::MixedBlock& m = patched.mixed()[at];
            if (m.colour == sdl::SampledPicture::kMixed) continue;  // look at the corners
            const int bit = (y % kSide) * kSide + x % kSide;
            ASSERT_EQ(((m.flat >> bit) & 1) != 0, one) << x << "," << y;
            if (one) {
                ASSERT_EQ((m.ofOther >> bit) & 1 ? m.other : m.colour, top[x]) << x << "," << y;
            }
        }
    // Pictures of patches have squares of one colour (noise has none).
    if (std::string(GetParam().name) != "Noise") {
        EXPECT_GT(wholeSquares, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, TransformedBlitPatches, ::testing::ValuesIn(kPatchedPictures),
                         NameEachCase());

// Bands cover the rows asked for once each, however few or many, and a drawing of no rows
// calls nothing.
TEST(RowWorkers, BandsCoverEveryRowOnceEach) {
    sdl::RowWorkers workers(3);
    for (const auto& [top, bottom] : {std::pair{0, 1}, {5, 9}, {0, 720}, {-40, 1001}}) {
        std::vector<std::atomic<int>> times(static_cast<std::size_t>(bottom - top));
        workers.forEachBand(top, bottom, [&](int from, int to) {
            ASSERT_TRUE(top <= from && from < to && to <= bottom) << from << ".." << to;
            for (int y = from; y < to; ++y) ++times[static_cast<std::size_t>(y - top)];
        });
        for (int y = top; y < bottom; ++y)
            ASSERT_EQ(times[static_cast<std::size_t>(y - top)].load(), 1) << "row " << y;
    }
    bool called = false;
    workers.forEachBand(10, 10, [&](int, int) { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tilltime::test
