#include <cstring>

#include "backends/sdl/transformed_blit.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where a sampled picture is one colour: found once, when it is made.
namespace tilltime::sdl {

static_assert(SampledPicture::kBlockShift == 3, "a square's row of corners in a 64-bit word");

std::uint64_t SampledPicture::cornersOfRow(int x, int y) const {
    std::uint64_t eight;
    std::memcpy(&eight, corners_.data() + static_cast<std::ptrdiff_t>(y) * (width_ + 2) + x,
                sizeof eight);
    return eight;
}

void SampledPicture::findPatches() {
    const int stride = width_ + 2;
    // A sample's top left pixel is one of 0 to width_ of rows 0 to height_; the last of each
    // row never is.
    corners_.assign(static_cast<std::size_t>(stride) * (height_ + 1), 0);
    for (int y = 0; y <= height_; ++y) {
        const std::uint32_t* top = row(y);
        const std::uint32_t* below = row(y + 1);
        std::uint8_t* out = corners_.data() + static_cast<std::ptrdiff_t>(y) * stride;
        int x = 0;
#if defined(__SSE2__)
        // Sixteen corners at a time, each pixel compared with its three neighbours.
        const auto sameFour = [&](int at) {
            const auto load = [](const std::uint32_t* p) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            };
            const __m128i here = load(top + at);
            return _mm_and_si128(_mm_cmpeq_epi32(here, load(top + at + 1)),
                                 _mm_and_si128(_mm_cmpeq_epi32(here, load(below + at)),
                                               _mm_cmpeq_epi32(here, load(below + at + 1))));
        };
        for (; x + 16 <= width_ + 1; x += 16) {
            const __m128i low = _mm_packs_epi32(sameFour(x), sameFour(x + 4));
            const __m128i high = _mm_packs_epi32(sameFour(x + 8), sameFour(x + 12));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packs_epi16(low, high));
        }
#endif
        for (; x <= width_; ++x)
            out[x] =
                top[x] == top[x + 1] && top[x] == below[x] && top[x] == below[x + 1] ? 0xff : 0;
    }
    // A square is one colour where all its corners are: each joins its pixel to the next
    // across and down, up to the pixel past the square's last, which samples in it reach.
    constexpr int kSide = 1 << kBlockShift;
    blocksAcross_ = (width_ >> kBlockShift) + 1;
    const int blocksDown = (height_ >> kBlockShift) + 1;
    blocks_.assign(static_cast<std::size_t>(blocksAcross_) * blocksDown, kMixed);
    mixed_.assign(blocks_.size(), MixedBlock{});
    for (int by = 0; (by + 1) * kSide <= height_ + 1; ++by)
        for (int bx = 0; (bx + 1) * kSide <= width_ + 1; ++bx) {
            const int x = bx * kSide, y = by * kSide;
            bool one = true;
            for (int k = 0; k < kSide && one; ++k)
                one = cornersOfRow(x, y + k) == ~std::uint64_t{0};
            if (one)
                blocks_[static_cast<std::size_t>(by) * blocksAcross_ + bx] = row(y)[x];
            else
                mixed_[static_cast<std::size_t>(by) * blocksAcross_ + bx] = mixedBlock(x, y);
        }
}

SampledPicture::MixedBlock SampledPicture::mixedBlock(int x, int y) const {
    constexpr int kSide = 1 << kBlockShift;
    MixedBlock m;
    // Which corners of each row are one colour, and which of those are `c`'s.
    const auto rowsOf = [&](auto eachRow) {
        std::uint64_t bits = 0;
        for (int k = 0; k < kSide; ++k)
            bits |= static_cast<std::uint64_t>(eachRow(k)) << (k * kSide);
        return bits;
    };
    m.flat = rowsOf([&](int k) {
        const std::uint64_t eight = cornersOfRow(x, y + k);
#if defined(__SSE2__)
        return static_cast<unsigned>(
                   _mm_movemask_epi8(_mm_cvtsi64_si128(static_cast<long long>(eight)))) &
               0xff;
#else
        unsigned bits = 0;
        for (int j = 0; j < kSide; ++j) bits |= ((eight >> (8 * j)) & 1) << j;
        return bits;
#endif
    });
    const auto colourOf = [&](std::uint64_t bits) {
        const int b = __builtin_ctzll(bits);
        return row(y + b / kSide)[x + b % kSide];
    };
    const auto ofColour = [&](std::uint32_t c) {
        return m.flat & rowsOf([&](int k) {
                   const std::uint32_t* pixels = row(y + k) + x;
#if defined(__SSE2__)
                   const __m128i four = _mm_set1_epi32(static_cast<int>(c));
                   const auto same = [&](int at) {
                       return static_cast<unsigned>(
                           _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(
                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + at)),
                               four))));
                   };
                   return same(0) | same(4) << 4;
#else
                   unsigned bits = 0;
                   for (int j = 0; j < kSide; ++j) bits |= unsigned{pixels[j] == c} << j;
                   return bits;
#endif
               });
    };
    if (m.flat == 0) {
        m.colour = m.other = 0;
        return m;
    }
    m.colour = colourOf(m.flat);
    const std::uint64_t rest = m.flat & ~ofColour(m.colour);
    if (rest == 0) {
        m.other = m.colour;
        return m;
    }
    m.other = colourOf(rest);
    m.ofOther = ofColour(m.other);
    if ((rest & ~m.ofOther) != 0) m.colour = kMixed;  // three colours or more
    return m;
}

}  // namespace tilltime::sdl
