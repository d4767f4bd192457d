#include "backends/sdl/transformed_blit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backends/sdl/premultiplied.hpp"
#include "backends/sdl/rect_pieces.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tilltime::sdl {

namespace {

// a + (b - a) * f / 256 on each channel, for f from 0 to 256: two channels a multiply.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & kRedBlue) * g + (b & kRedBlue) * f) >> 8) & kRedBlue;
    const std::uint32_t ag = (((a >> 8) & kRedBlue) * g + ((b >> 8) & kRedBlue) * f) & ~kRedBlue;
    return rb | ag;
}

// The tint on a premultiplied colour: each colour channel by its tint and the alpha's, the
// alpha by the alpha's.
struct Tint {
    explicit Tint(SDL_Color c)
        : plain(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255),
          r((c.r * c.a + 127) / 255u),
          g((c.g * c.a + 127) / 255u),
          b((c.b * c.a + 127) / 255u),
          a(c.a) {}
    std::uint32_t operator()(std::uint32_t p) const {
        const auto by = [](std::uint32_t v, std::uint32_t m) {
            const std::uint32_t t = v * m + 128;
            return (t + (t >> 8)) >> 8;
        };
        return (by(p >> 24, a) << 24) | (by((p >> 16) & 0xff, r) << 16) |
               (by((p >> 8) & 0xff, g) << 8) | by(p & 0xff, b);
    }
    bool plain;
    std::uint32_t r, g, b, a;
};

// Narrows the x range [from, to) of a row to where `start + step * x` stays within
// [0, limit): every such x, and a few more at the ends; only such x when `inward`.
void keepWithin(double start, double step, double limit, double& from, double& to,
                bool inward = false) {
    if (step == 0) {
        if (start < 0 || start >= limit) to = from;
        return;
    }
    double a = -start / step, b = (limit - start) / step;
    if (a > b) std::swap(a, b);
    // Kept within the range it was: a step near nought puts a and b far out either way.
    const double lowest = from, highest = to;
    from = std::clamp(inward ? std::ceil(a) : std::floor(a), lowest, highest);
    to = std::clamp(inward ? std::floor(b) : std::ceil(b), from, highest);
}

// In texels: more than the drift of the fixed-point steps from a row's anchor to its ends.
constexpr double kMargin = 1.0 / 64;
constexpr double kOne = 65536;  // fixed point: 16 bits of fraction
// Pixels a drawing covers that make sharing its rows with helper threads worth waking them.
constexpr long kWorthSharing = 160 * 160;

#if defined(__SSE2__)
// A pixel's four channels in 16-bit lanes, twice: [first | second].
inline __m128i lanesOf(const std::uint32_t* two) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(two)),
                             _mm_setzero_si128());
}
// x * m / 255, rounded, lane by lane, as scaleTwo does.
inline __m128i scaleLanes(__m128i x, __m128i m) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, m), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
// [256 - f four times | f four times], for each f from 0 to 255: a pixel's two weights. Made
// when compiled: a table made on first use would be asked whether it is made at every sample.
struct WeightTable {
    alignas(16) std::uint16_t lanes[256][8];
};
constexpr WeightTable weightTable() {
    WeightTable table{};
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 8; ++k)
            table.lanes[i][k] = static_cast<std::uint16_t>(k < 4 ? 256 - i : i);
    return table;
}
constexpr WeightTable kWeights = weightTable();
inline __m128i weights(std::uint32_t f) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(kWeights.lanes[f]));
}
#endif

// The four pixels of a picture around a sample point, and the point's place between them.
struct Sample {
    const std::uint32_t* top;     // the upper pair
    const std::uint32_t* bottom;  // the lower pair
    std::uint32_t across, down;   // 0 to 255
    std::uint32_t any;            // zero when all four are see-through black
    bool flat() const { return top[0] == top[1] && top[0] == bottom[0] && top[0] == bottom[1]; }
};

// The sample at (u, v) of a bordered picture whose rows of pixels lie `stride` apart.
inline Sample sampleIn(const std::uint32_t* pixels, std::ptrdiff_t stride, std::int32_t u,
                       std::int32_t v) {
    const std::uint32_t* top = pixels + (v >> 16) * stride + (u >> 16);
    const std::uint32_t* bottom = top + stride;
    return {top, bottom, (static_cast<std::uint32_t>(u) >> 8) & 0xff,
            (static_cast<std::uint32_t>(v) >> 8) & 0xff, top[0] | top[1] | bottom[0] | bottom[1]};
}

// One premultiplied colour, tinted, over a pixel.
inline void tintedOver(const Tint& tint, std::uint32_t& out, std::uint32_t p) {
    if (!tint.plain) p = tint(p);
    const std::uint32_t alpha = p >> 24;
    if (alpha == 255)
        out = p;
    else if (alpha != 0)
        out = over(p, out);
}

#if defined(__SSE2__)
// Two samples mixed from their four pixels each: [first | second], a channel a 16-bit lane.
inline __m128i mixed(const Sample& one, const Sample& two) {
    // Across each row: [left * (256 - f) | right * f] for each pixel, the halves summed into
    // [first | second].
    const __m128i top1 = _mm_mullo_epi16(lanesOf(one.top), weights(one.across));
    const __m128i top2 = _mm_mullo_epi16(lanesOf(two.top), weights(two.across));
    const __m128i bottom1 = _mm_mullo_epi16(lanesOf(one.bottom), weights(one.across));
    const __m128i bottom2 = _mm_mullo_epi16(lanesOf(two.bottom), weights(two.across));
    const __m128i top = _mm_srli_epi16(
        _mm_add_epi16(_mm_unpacklo_epi64(top1, top2), _mm_unpackhi_epi64(top1, top2)), 8);
    const __m128i bottom = _mm_srli_epi16(
        _mm_add_epi16(_mm_unpacklo_epi64(bottom1, bottom2), _mm_unpackhi_epi64(bottom1, bottom2)),
        8);
    // Then down, each pixel by its own weight.
    const __m128i down1 = weights(one.down), down2 = weights(two.down);
    const __m128i keep = _mm_unpacklo_epi64(down1, down2);
    const __m128i take = _mm_unpackhi_epi64(down1, down2);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, keep), _mm_mullo_epi16(bottom, take)),
                          8);
}

// Two premultiplied colours in lanes, tinted, over two pixels: the sums of tintedOver.
inline void blendTwo(std::uint32_t* out, __m128i p, const Tint& tint, __m128i tintLanes) {
    if (!tint.plain) p = scaleLanes(p, tintLanes);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xff), 0xff);
    p = _mm_add_epi16(p, scaleLanes(lanesOf(out), _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(p, p));
}
#endif

// How many more steps of `step` (fixed point) a sample takes within the square of the
// picture it is in, along one axis: never more than it can (a reciprocal that rounds down),
// perhaps one less.
class StepsWithin {
  public:
    static constexpr std::int32_t kSide = std::int32_t{1} << (16 + SampledPicture::kBlockShift);

    explicit StepsWithin(std::int32_t step)
        : towardEnd_(step > 0 ? kSide - 1 : 0),
          still_(step == 0 ? kSide : 0),
          reciprocal_(step == 0 ? 0
                                : (std::uint64_t{1} << 32) /
                                      static_cast<std::uint32_t>(std::abs(std::int64_t{step}))) {}
    std::int32_t operator()(std::int32_t at) const {
        // What is left of the square ahead: to its end going forward, its start going back.
        const auto room = static_cast<std::uint32_t>((at ^ towardEnd_) & (kSide - 1));
        return static_cast<std::int32_t>((room * reciprocal_) >> 32) | still_;
    }

  private:
    std::int32_t towardEnd_, still_;
    std::uint64_t reciprocal_;
};

// What a run of samples goes on over: samples in a patch of one colour, that colour, or samples
// in none. Told of one sample by whether its four pixels are one colour and which; of a mixed
// square of two colours at most, by the mask of its corners it holds of.
struct OfColour {
    std::uint32_t colour;
    bool operator()(bool flat, std::uint32_t c) const { return flat && c == colour; }
    std::uint64_t in(const SampledPicture::MixedBlock& m) const {
        // Without branching: which of the two it is follows no pattern.
        const std::uint64_t isColour = 0 - std::uint64_t{colour == m.colour};
        const std::uint64_t isOther = 0 - std::uint64_t{colour == m.other};
        return m.flat & ((isColour & ~m.ofOther) | (isOther & m.ofOther));
    }
};
struct NotOneColour {
    bool operator()(bool flat, std::uint32_t) const { return !flat; }
    std::uint64_t in(const SampledPicture::MixedBlock& m) const { return ~m.flat; }
};

// The pixels of one row of the target that a picture covers, sampled at fixed-point steps.
struct Run {
    const SampledPicture& picture;
    const Tint& tint;
    std::int32_t du, dv;
    // From a sample of this row to the sample of the same pixel a few rows on, in the picture's
    // pixels: where to fetch ahead what a later row reads.
    std::ptrdiff_t ahead;

    // One pixel, sampled at (u, v) if that falls within the picture.
    void checked(std::uint32_t& out, std::int32_t u, std::int32_t v) const {
        if (static_cast<std::uint32_t>(u >> 16) > static_cast<std::uint32_t>(picture.width()) ||
            static_cast<std::uint32_t>(v >> 16) > static_cast<std::uint32_t>(picture.height()))
            return;
        const Sample s = sampleIn(picture.row(0), picture.width() + 2, u, v);
        if (s.any == 0) return;
        tintedOver(tint, out,
                   mix(mix(s.top[0], s.top[1], s.across), mix(s.bottom[0], s.bottom[1], s.across),
                       s.down));
    }

    // `count` pixels from `out` on, every sample within the picture: the same sums as
    // `checked`. Where the picture's patches of one colour are known, the samples are walked
    // a square of the picture at a time: a run of them in patches of one colour blends that
    // colour over its pixels, looking at no pixel of the picture in squares all of it; the
    // rest are sampled.
    void inside(std::uint32_t* out, int count, std::int32_t u, std::int32_t v) const {
        const std::uint8_t* const corners = picture.corners();
        if (!corners) {
            sampled<true>(out, count, u, v);
            return;
        }
        if (count <= 0) return;  // (u, v) need not be within the picture then
        const std::uint32_t* const pixels = picture.row(0);
        const std::uint32_t* const blocks = picture.blocks();
        const std::ptrdiff_t stride = picture.width() + 2, across = picture.blocksAcross();
        const std::ptrdiff_t lastCorner = stride * (picture.height() + 1) - 1;
        const std::int32_t stepU = du, stepV = dv;
        const StepsWithin withinU(stepU), withinV(stepV);
        constexpr int kShift = 16 + SampledPicture::kBlockShift;

        // The sample of pixel x at (u, v), and those up to `blockEnd` with it in a square of
        // the picture whose colour is `blockColour`, or kMixed and then told of by `mixed`.
        int x = 0, blockEnd = 0;
        std::uint32_t blockColour = 0;
        const SampledPicture::MixedBlock* mixed = nullptr;
        const auto corner = [&] { return (v >> 16) * stride + (u >> 16); };
        const auto enterBlock = [&] {
            const int n = 1 + std::min(withinU(u), withinV(v));
            blockEnd = count - x <= n ? count : x + n;
            const std::ptrdiff_t at = (v >> kShift) * across + (u >> kShift);
            blockColour = blocks[at];
            mixed = picture.mixed() + at;
            // A few rows on, the same pixels sample about here: fetched now, should they
            // sample there, what they read is at hand when those rows come. Only from a mixed
            // square: samples in one of one colour read no pixel, nor, most likely, do those
            // a few rows on.
            if (blockColour != SampledPicture::kMixed) return;
            const std::ptrdiff_t i = std::clamp(corner() + ahead, std::ptrdiff_t{0}, lastCorner);
            __builtin_prefetch(pixels + i);
            __builtin_prefetch(pixels + i + stride);
        };
        const auto step = [&] {
            ++x;
            u += stepU;
            v += stepV;
        };
        // In a mixed square: whether the sample's four pixels are one colour, and which.
        constexpr int kSide = 1 << SampledPicture::kBlockShift;
        const auto bit = [&] {
            return (((v >> 16) & (kSide - 1)) << SampledPicture::kBlockShift) |
                   ((u >> 16) & (kSide - 1));
        };
        const auto flatHere = [&] {
            return mixed->colour != SampledPicture::kMixed ? ((mixed->flat >> bit()) & 1) != 0
                                                           : corners[corner()] != 0;
        };
        const auto colourHere = [&] {
            return mixed->colour != SampledPicture::kMixed
                       ? ((mixed->ofOther >> bit()) & 1 ? mixed->other : mixed->colour)
                       : pixels[corner()];
        };
        // On while `more(flat, colour)` holds of each sample: of each sample in mixed
        // squares (looked up in the square's mask of the corners it holds of, `more.in`, where
        // the square tells which are of which colour), and of a square of one colour at once;
        // at the first that fails, or the row's end.
        const auto keepOn = [&](auto more) {
            for (;;) {
                if (blockColour != SampledPicture::kMixed) {
                    if (!more(true, blockColour)) return;
                    const int n = blockEnd - x;
                    x = blockEnd;
                    u += n * stepU;
                    v += n * stepV;
                } else if (mixed->colour != SampledPicture::kMixed) {
                    const std::uint64_t holds = more.in(*mixed);
                    for (; x < blockEnd; step())
                        if (((holds >> bit()) & 1) == 0) return;
                } else {
                    for (; x < blockEnd; step()) {
                        const std::ptrdiff_t i = corner();
                        if (!more(corners[i] != 0, pixels[i])) return;
                    }
                }
                if (x >= count) return;
                enterBlock();
            }
        };
        // On over the samples of one colour from here, which is one: that colour.
        const auto onOverColour = [&] {
            const std::uint32_t colour =
                blockColour != SampledPicture::kMixed ? blockColour : colourHere();
            keepOn(OfColour{colour});
            return colour;
        };
        // Fewer samples of one colour than this between others are sampled with them: cheaper
        // than blending them apart.
        constexpr int kShortest = 4;
        enterBlock();
        while (x < count) {
            const int from = x;
            if (blockColour != SampledPicture::kMixed || flatHere()) {
                const std::uint32_t colour = onOverColour();
                plain(out + from, x - from, colour);
                continue;
            }
            // Sampled up to a long enough run of one colour, or the row's end.
            const std::int32_t uFrom = u, vFrom = v;
            for (;;) {
                keepOn(NotOneColour{});
                const int to = x;
                if (x >= count) {
                    sampled<false>(out + from, to - from, uFrom, vFrom);
                    break;
                }
                const std::uint32_t colour = onOverColour();
                if (x - to < kShortest && x < count) continue;
                sampled<false>(out + from, to - from, uFrom, vFrom);
                plain(out + to, x - to, colour);
                break;
            }
        }
    }

    // `count` pixels from `out` on, sampled at every step, two pixels' channels side by side in
    // one register; a pair of samples each in a patch of one colour taken whole if `lookForFlat`.
    template <bool lookForFlat>
    void sampled(std::uint32_t* out, int count, std::int32_t u, std::int32_t v) const {
#if defined(__SSE2__)
        // All the loop reads, in locals: what it writes to the target could otherwise, for all
        // the compiler knows, change the picture's size or the tint, read again each time.
        const std::uint32_t* const pixels = picture.row(0);
        const std::ptrdiff_t stride = picture.width() + 2;
        const std::int32_t stepU = du, stepV = dv;
        const Tint tinting = tint;
        const __m128i tintLanes =
            _mm_setr_epi16(static_cast<short>(tinting.b), static_cast<short>(tinting.g),
                           static_cast<short>(tinting.r), static_cast<short>(tinting.a),
                           static_cast<short>(tinting.b), static_cast<short>(tinting.g),
                           static_cast<short>(tinting.r), static_cast<short>(tinting.a));
        int x = 0;
        for (; x + 2 <= count; x += 2, u += 2 * stepU, v += 2 * stepV) {
            const Sample one = sampleIn(pixels, stride, u, v);
            const Sample two = sampleIn(pixels, stride, u + stepU, v + stepV);
            if ((one.any | two.any) == 0) continue;
            // Inside a patch of one colour each sample is that colour: nothing to mix.
            const __m128i p =
                lookForFlat && one.flat() && two.flat()
                    ? _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(two.top[0]),
                                                      static_cast<int>(one.top[0])),
                                        _mm_setzero_si128())
                    : mixed(one, two);
            blendTwo(out + x, p, tinting, tintLanes);
        }
        if (x < count) checked(out[x], u, v);
#else
        for (int x = 0; x < count; ++x, u += du, v += dv) checked(out[x], u, v);
#endif
    }

    // One premultiplied colour, tinted, over `count` pixels from `out` on: the sums of
    // tintedOver, four pixels at a time.
    void plain(std::uint32_t* out, int count, std::uint32_t colour) const {
        const std::uint32_t p = tint.plain ? colour : tint(colour);
        const std::uint32_t alpha = p >> 24;
        if (alpha == 0) return;
        if (alpha == 255) {
            std::fill_n(out, count, p);
            return;
        }
        int x = 0;
#if defined(__SSE2__)
        // x * rest / 255, rounded, is (x * rest + 128) * 257 >> 16 for every such x.
        const __m128i zero = _mm_setzero_si128();
        const __m128i add = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(p)), zero);
        const __m128i rest = _mm_set1_epi16(static_cast<short>(255 - alpha));
        const __m128i half = _mm_set1_epi16(128), by257 = _mm_set1_epi16(257);
        const auto blended = [&](__m128i d) {
            return _mm_add_epi16(
                _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(d, rest), half), by257), add);
        };
        for (; x + 4 <= count; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(out + x);
            const __m128i d = _mm_loadu_si128(at);
            _mm_storeu_si128(at, _mm_packus_epi16(blended(_mm_unpacklo_epi8(d, zero)),
                                                  blended(_mm_unpackhi_epi8(d, zero))));
        }
#endif
        for (; x < count; ++x) out[x] = over(p, out[x]);
    }
};

}  // namespace

SampledPicture::SampledPicture(SDL_Surface* picture, const SDL_Rect& part, Patches patches)
    : width_(part.w), height_(part.h) {
    if (!picture || part.w <= 0 || part.h <= 0) return;
    SurfacePtr asKept;
    if (picture->format->format != kPixelFormat) {
        asKept.reset(SDL_ConvertSurfaceFormat(picture, kPixelFormat, 0));
        if (!asKept) return;
        picture = asKept.get();
    }
    // Locals, so that the compiler need not read them again after each pixel it writes.
    const int w = width_, h = height_, stride = w + 2, pitch = picture->pitch;
    const auto* source = static_cast<const Uint8*>(picture->pixels);
    pixels_.assign(static_cast<std::size_t>(stride) * (h + 2), 0);
    for (int y = 0; y < h; ++y) {
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(source + (part.y + y) * pitch) + part.x;
        std::uint32_t* to = pixels_.data() + (y + 1) * stride + 1;
        for (int x = 0; x < w; ++x) to[x] = premultiplied(from[x]);
    }
    if (patches == Patches::Found) findPatches();
}

void drawTransformed(SDL_Surface* target, const SampledPicture& picture, const Placement& at,
                     SDL_Color tint, RowWorkers* workers) {
    if (!target) return;
    SDL_Rect clip;
    SDL_GetClipRect(target, &clip);
    drawTransformed(target, picture, at, tint, workers, std::vector<SDL_Rect>{clip});
}

void drawTransformed(SDL_Surface* target, const SampledPicture& picture, const Placement& at,
                     SDL_Color tint, RowWorkers* workers, const std::vector<SDL_Rect>& pieces) {
    if (!target || picture.empty() || at.width <= 0 || at.height <= 0 || tint.a == 0) return;
    const double turn = at.angle * std::numbers::pi / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    const double halfW = at.width / 2.0, halfH = at.height / 2.0;
    const double reachX = std::abs(halfW * c) + std::abs(halfH * s);
    const double reachY = std::abs(halfW * s) + std::abs(halfH * c);
    // The picture's turned box, a pixel more, within the target.
    const SDL_Rect box = [&] {
        const int x0 = std::max(0, static_cast<int>(std::floor(at.centerX - reachX)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(at.centerY - reachY)) - 1);
        const int x1 = std::min(target->w, static_cast<int>(std::ceil(at.centerX + reachX)) + 1);
        const int y1 = std::min(target->h, static_cast<int>(std::ceil(at.centerY + reachY)) + 1);
        return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }();
    // What of the box each piece holds, and the rows of them all, one after the other.
    std::vector<SDL_Rect> parts;
    int rows = 0;
    for (const SDL_Rect& piece : pieces) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&piece, &box, &part)) continue;
        parts.push_back(part);
        rows += part.h;
    }
    if (parts.empty()) return;

    // From a target pixel's centre back to the picture: unturn, unmirror, and scale to its
    // pixels, whose centres sit at i + 0.5 of the part, i + 1 of the bordered picture.
    const double perX = picture.width() / static_cast<double>(at.width) * (at.flipX ? -1 : 1);
    const double perY = picture.height() / static_cast<double>(at.height) * (at.flipY ? -1 : 1);
    const double uPerX = c * perX, uPerY = s * perX;
    const double vPerX = -s * perY, vPerY = c * perY;
    const double u0 = picture.width() / 2.0 + 0.5, v0 = picture.height() / 2.0 + 0.5;
    const double limitU = picture.width() + 1, limitV = picture.height() + 1;
    const auto du = static_cast<std::int32_t>(std::lround(uPerX * kOne));
    const auto dv = static_cast<std::int32_t>(std::lround(vPerX * kOne));
    const Tint tinted(tint);
    constexpr int kRowsAhead = 6;
    const std::ptrdiff_t ahead =
        std::lround(kRowsAhead * uPerY) + std::lround(kRowsAhead * vPerY) * (picture.width() + 2);

    // Each row's samples step on in fixed point from the pixel under the centre, whatever part
    // of the row is drawn: a drawing clipped anywhere leaves the pixels a whole one leaves.
    const int anchor = static_cast<int>(std::floor(at.centerX));
    const auto drawRow = [&](int y, int left, int right) {
        const double dy = y + 0.5 - at.centerY, dx = anchor + 0.5 - at.centerX;
        const double uStart = u0 + dx * uPerX + dy * uPerY;
        const double vStart = v0 + dx * vPerX + dy * vPerY;
        double from = left - anchor, to = right - anchor;  // in pixels from the anchor
        keepWithin(uStart, uPerX, limitU, from, to);
        keepWithin(vStart, vPerX, limitV, from, to);
        if (from >= to) return;
        // Within this part of the row every sample is surely inside: no need to look.
        double safeFrom = from, safeTo = to;
        keepWithin(uStart - kMargin, uPerX, limitU - 2 * kMargin, safeFrom, safeTo, true);
        keepWithin(vStart - kMargin, vPerX, limitV - 2 * kMargin, safeFrom, safeTo, true);
        const int first = static_cast<int>(from), last = static_cast<int>(to);
        const int safeFirst = std::clamp(static_cast<int>(safeFrom), first, last);
        const int safeLast = std::clamp(static_cast<int>(safeTo), safeFirst, last);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target->pixels) +
                                                     y * target->pitch);
        const std::int64_t uFixed = std::llround(uStart * kOne),
                           vFixed = std::llround(vStart * kOne);
        const auto fixedAt = [](int x, std::int64_t start, std::int32_t step) {
            return static_cast<std::int32_t>(start + static_cast<std::int64_t>(x) * step);
        };
        Run run{picture, tinted, du, dv, ahead};
        for (int x = first; x < safeFirst; ++x)
            run.checked(out[anchor + x], fixedAt(x, uFixed, du), fixedAt(x, vFixed, dv));
        run.inside(out + anchor + safeFirst, safeLast - safeFirst, fixedAt(safeFirst, uFixed, du),
                   fixedAt(safeFirst, vFixed, dv));
        for (int x = safeLast; x < last; ++x)
            run.checked(out[anchor + x], fixedAt(x, uFixed, du), fixedAt(x, vFixed, dv));
    };
    // Rows `from` to `to` of the parts, counted one part after the other.
    const auto drawRows = [&](int from, int to) {
        int first = 0;  // of the part at hand
        for (const SDL_Rect& part : parts) {
            for (int k = std::max(from, first); k < std::min(to, first + part.h); ++k)
                drawRow(part.y + k - first, part.x, part.x + part.w);
            first += part.h;
            if (first >= to) break;
        }
    };
    if (workers && areaOf(parts) >= kWorthSharing)
        workers->forEachBand(0, rows, drawRows);
    else
        drawRows(0, rows);
}

}  // namespace tilltime::sdl
