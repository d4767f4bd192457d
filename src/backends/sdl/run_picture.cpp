/*
 * Turns a straight-alpha picture into runs of premultiplied pixels and draws them over a target.
 * The constructor reads the rows in order, appending runs, their pixels and the index where each
 * row's runs begin. blit() cuts the wanted part to the picture, the clip and the target, then uses
 * that index to visit just the runs of the rows it needs. Opaque runs are copied and the others go
 * through blendRun().
 */
#include "backends/sdl/run_picture.hpp"

#include <algorithm>
#include <cstring>

#include "backends/sdl/premultiplied.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tilltime::sdl {

namespace {

std::uint32_t* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

// `count` premultiplied colours over as many pixels.
void blendRun(std::uint32_t* out, const std::uint32_t* from, int count) {
    // Both loops advance i, so the plain one finishes what the vector one leaves: of 7 pixels, 4
    // go at once and 3 singly. Without SSE2 it does them all.
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255),
                  half = _mm_set1_epi16(128);
    // x * m / 255, rounded, lane by lane.
    const auto scale = [&](__m128i x, __m128i m) {
        // The largest sum, 255 * 255 + 128 = 65153, still fits an unsigned 16-bit lane. For 128 *
        // 127, t is 16384 and the result (16384 + 64) >> 8 = 64, for 63.75.
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, m), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const auto rest = [&](__m128i s) {  // 255 - alpha, in each of a pixel's lanes
        return _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i sLow = _mm_unpacklo_epi8(s, zero), sHigh = _mm_unpackhi_epi8(s, zero);
        const __m128i low = _mm_add_epi16(sLow, scale(_mm_unpacklo_epi8(d, zero), rest(sLow)));
        const __m128i high = _mm_add_epi16(sHigh, scale(_mm_unpackhi_epi8(d, zero), rest(sHigh)));
        // Low half first, to keep the pixels in their order.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) out[i] = over(from[i], out[i]);
}

}  // namespace

RunPicture::RunPicture(SDL_Surface* picture) {
    // A picture refused here leaves width_ at 0, on which blit() returns before it reads the empty
    // rowStarts_.
    if (!picture || picture->format->format != kPixelFormat || picture->w <= 0 || picture->h <= 0)
        return;
    width_ = picture->w;
    height_ = picture->h;
    rowStarts_.reserve(static_cast<std::size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        // Pushed even for a row without runs: rows of 2, 0 and 1 runs give 0, 2, 2, 3, the last
        // pushed after the loop. Row y's runs lie between entries y and y + 1.
        rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const std::uint32_t* p = rowOf(picture, y);
        for (int x = 0; x < width_;) {
            const std::uint32_t a = p[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            const bool opaque = a == 255;
            Run run{x, 0, static_cast<std::uint32_t>(pixels_.size()), opaque};
            // A run ends at a see-through pixel or where opaque turns to blended or back. Alphas
            // 0, 255, 255, 128 give an opaque run at x 1 of 2 pixels and a blended one at x 3 of
            // 1.
            for (; x < width_ && (p[x] >> 24) != 0 && ((p[x] >> 24) == 255) == opaque; ++x) {
                pixels_.push_back(premultiplied(p[x]));
            }
            run.count = x - run.x;
            runs_.push_back(run);
        }
    }
    rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
    runs_.shrink_to_fit();
    pixels_.shrink_to_fit();
}

std::size_t RunPicture::bytes() const {
    return runs_.capacity() * sizeof(Run) + rowStarts_.capacity() * sizeof(std::uint32_t) +
           pixels_.capacity() * sizeof(std::uint32_t);
}

void RunPicture::blit(SDL_Surface* target, const SDL_Rect* part, int x, int y,
                      const SDL_Rect& clip) const {
    if (!target || width_ == 0) return;
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_Rect source;
    if (!SDL_IntersectRect(part ? part : &whole, &whole, &source)) return;
    // Where the part lands, cut to the clip and the target; the source cut alike.
    const SDL_Rect landing{x + source.x - (part ? part->x : 0), y + source.y - (part ? part->y : 0),
                           source.w, source.h};
    const SDL_Rect bounds{0, 0, target->w, target->h};
    SDL_Rect within, area;
    if (!SDL_IntersectRect(&clip, &bounds, &within) || !SDL_IntersectRect(&landing, &within, &area))
        return;
    // Back in the picture's coordinates: a whole picture 10 wide drawn at x = -3 has area.x 0 and
    // area.w 7, so left is 3 and right 10.
    const int left = source.x + area.x - landing.x, top = source.y + area.y - landing.y;
    const int right = left + area.w;
    for (int r = 0; r < area.h; ++r) {
        // The target's pixel under the picture's column sx is out[sx].
        std::uint32_t* out = rowOf(target, area.y + r) + (area.x - left);
        const auto sy = static_cast<std::size_t>(top + r);
        for (std::uint32_t k = rowStarts_[sy]; k < rowStarts_[sy + 1]; ++k) {
            const Run& run = runs_[k];
            const int from = std::max(left, run.x), to = std::min(right, run.x + run.count);
            if (from >= to) {
                // Runs go left to right, so none after this one can reach the area; one that ends
                // before left is merely passed over.
                if (run.x >= right) break;
                continue;
            }
            const std::uint32_t* pixels = pixels_.data() + run.first + (from - run.x);
            if (run.opaque)
                std::memcpy(out + from, pixels, static_cast<std::size_t>(to - from) * 4);
            else
                blendRun(out + from, pixels, to - from);
        }
    }
}

}  // namespace tilltime::sdl
