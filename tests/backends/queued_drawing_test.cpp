// A frame's drawings queued, then drawn in bands of rows shared with helper threads; and the
// run-by-run copies of pictures they blit.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include "backends/sdl/queued_drawing.hpp"
#include "backends/sdl/surface_ops.hpp"
#include "support/pixel_noise.hpp"

namespace tilltime::test {
namespace {

// Noise in runs: see-through, opaque and in between, each a few pixels long, as in a picture
// with soft edges.
sdl::SurfacePtr runsOfNoise(int w, int h, std::uint32_t seed) {
    sdl::SurfacePtr s = surface(w, h);
    for (int y = 0; y < h; ++y) {
        Uint32 alpha = 0;
        for (int x = 0; x < w; ++x) {
            if (nextRandom(seed) % 5 == 0) {
                const Uint32 kind = nextRandom(seed) % 3;
                alpha = kind == 0 ? 0 : kind == 1 ? 255 : 1 + nextRandom(seed) % 254;
            }
            pixel(s.get(), x, y) = alpha << 24 | (nextRandom(seed) & 0xffffff);
        }
    }
    return s;
}

bool inside(const SDL_Rect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// Each pixel the blit reaches is the picture's over what was there by its alpha, within a step
// of the exact blend in every channel; none beyond the part and the clip changes.
TEST(RunPicture, ABlitIsThePictureOverWhatWasThereWithinAStepAndOnlyWithinTheClip) {
    const sdl::SurfacePtr picture = runsOfNoise(90, 40, 3);
    const sdl::RunPicture runs(picture.get());
    const sdl::SurfacePtr target = noisyTarget(120, 60, 8);
    const sdl::SurfacePtr before(SDL_DuplicateSurface(target.get()));
    const SDL_Rect part{7, 3, 70, 30}, clip{15, 9, 80, 40};
    const int x = 12, y = 6;  // where the part's top left lands
    runs.blit(target.get(), &part, x, y, clip);
    const SDL_Rect landed{x, y, part.w, part.h};
    int blended = 0;
    for (int ty = 0; ty < target->h; ++ty)
        for (int tx = 0; tx < target->w; ++tx) {
            const Uint32 was = pixel(before.get(), tx, ty), now = pixel(target.get(), tx, ty);
            if (!inside(landed, tx, ty) || !inside(clip, tx, ty)) {
                ASSERT_EQ(now, was) << tx << "," << ty;
                continue;
            }
            const Uint32 p = pixel(picture.get(), tx - x + part.x, ty - y + part.y);
            const Uint32 a = p >> 24;
            for (const int shift : {0, 8, 16}) {
                const double want =
                    (((p >> shift) & 0xff) * a + ((was >> shift) & 0xff) * (255.0 - a)) / 255;
                ASSERT_NEAR(static_cast<double>((now >> shift) & 0xff), want, 1.0)
                    << tx << "," << ty << " alpha " << a;
            }
            blended += a > 0 && a < 255;
        }
    EXPECT_GT(blended, 500);  // the blended runs were met, not only copies and gaps
}

// However the clip cuts it (across runs, at a picture's edges, beyond the target), a blit
// leaves within the clip the pixels of a blit of the whole, and nothing outside it.
TEST(RunPicture, ClippedAnywhereItLeavesThePixelsOfAWholeBlitWithinTheClip) {
    const sdl::SurfacePtr picture = runsOfNoise(70, 50, 21);
    const sdl::RunPicture runs(picture.get());
    const sdl::SurfacePtr whole = noisyTarget(100, 80, 2);
    const SDL_Rect all{0, 0, 100, 80};
    runs.blit(whole.get(), nullptr, -5, 20, all);  // half a row and more beyond the edges
    const SDL_Rect clips[] = {{0, 0, 100, 80},  {10, 25, 1, 1},    {3, 30, 40, 7},
                              {30, 21, 17, 60}, {-20, 50, 300, 9}, {64, 0, 5, 80}};
    for (const SDL_Rect& clip : clips) {
        SCOPED_TRACE(std::to_string(clip.x) + "," + std::to_string(clip.y) + " " +
                     std::to_string(clip.w) + "x" + std::to_string(clip.h));
        const sdl::SurfacePtr cut = noisyTarget(100, 80, 2);
        const sdl::SurfacePtr untouched = noisyTarget(100, 80, 2);
        runs.blit(cut.get(), nullptr, -5, 20, clip);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(pixel(cut.get(), x, y),
                          pixel(inside(clip, x, y) ? whole.get() : untouched.get(), x, y))
                    << x << "," << y;
    }
}

// A queue of every kind of drawing, overlapping one another and clipped, drawn in bands shared
// with helpers leaves the pixels of the same drawings made one after the other on one thread,
// in the target and in what it kept of it halfway; and what they draw from is held by the
// queue until it is drawn.
TEST(QueuedDrawing, DrawnInBandsOnHelpersItLeavesThePixelsOfTheDrawingsMadeInTurn) {
    const sdl::SurfacePtr backdrop = noisyTarget(400, 300, 4);
    const sdl::SurfacePtr noise = runsOfNoise(260, 180, 9);
    const SDL_Rect view{0, 0, 640, 360}, left{0, 0, 330, 360}, middle{100, 40, 400, 260};
    const SDL_Rect part{30, 20, 300, 200}, cutOut{40, 30, 200, 120};
    const sdl::Placement turned{320, 180, 380, 260, 23.5f, false, true};
    const SDL_Color tint{250, 210, 160, 220};
    const std::vector<SDL_Rect> pieces = {
        {0, 0, 640, 100}, {0, 100, 200, 260}, {400, 150, 240, 210}};

    // In turn, straight onto the target.
    const SDL_Rect keptArea{50, 60, 300, 200};  // kept halfway, as a veiled beginning is
    const sdl::SurfacePtr inTurn = noisyTarget(640, 360, 1);
    const sdl::SurfacePtr keptInTurn = noisyTarget(640, 360, 6);
    {
        const sdl::SampledPicture sampled(noise.get(), cutOut);
        const sdl::RunPicture runs(noise.get());
        sdl::fillRect(inTurn.get(), {-10, 50, 500, 200}, {20, 40, 200, 255}, left);
        sdl::copyRows(backdrop.get(), &part, inTurn.get(), 200, 100, middle);
        sdl::fillRect(inTurn.get(), {0, 0, 640, 360}, {0, 0, 0, 140}, view);
        sdl::copyRows(inTurn.get(), &keptArea, keptInTurn.get(), keptArea.x, keptArea.y);
        runs.blit(inTurn.get(), nullptr, 250, 90, middle);
        sdl::drawTransformed(inTurn.get(), sampled, turned, tint, nullptr, pieces);
        sdl::fillTurnedRect(inTurn.get(), 300, 200, 260, 40, -31, {255, 200, 0, 180}, view);
        runs.blit(inTurn.get(), &cutOut, 420, 10, left);
    }

    for (const int helpers : {0, 3}) {
        SCOPED_TRACE(std::to_string(helpers) + " helpers");
        sdl::RowWorkers workers(helpers);
        sdl::QueuedDrawing queue;
        const sdl::SharedSurface kept = sdl::shared(noisyTarget(640, 360, 6));
        {
            sdl::SharedSurface copied =
                sdl::shared(sdl::SurfacePtr(SDL_DuplicateSurface(backdrop.get())));
            auto sampled = std::make_shared<const sdl::SampledPicture>(noise.get(), cutOut);
            auto runs = std::make_shared<const sdl::RunPicture>(noise.get());
            queue.fill({-10, 50, 500, 200}, {20, 40, 200, 255}, left);
            queue.copy(copied, &part, 200, 100, middle);
            queue.fill({0, 0, 640, 360}, {0, 0, 0, 140}, view);
            queue.keep(kept, keptArea);
            queue.blit(runs, nullptr, 250, 90, middle);
            queue.transformed(sampled, turned, tint, pieces);
            queue.fillTurned(300, 200, 260, 40, -31, {255, 200, 0, 180}, view);
            queue.blit(runs, &cutOut, 420, 10, left);
        }  // the queue's are the last holds on what it draws from
        EXPECT_TRUE(queue.worthSharing());
        const sdl::SurfacePtr banded = noisyTarget(640, 360, 1);
        queue.drawOnto(banded.get(), &workers);
        EXPECT_EQ(pixelsDiffering(banded.get(), inTurn.get()), 0);
        EXPECT_EQ(pixelsDiffering(kept.get(), keptInTurn.get()), 0);
        EXPECT_TRUE(queue.empty());
    }
}

// Helpers roused for a drawing that does not come go back to sleep, and still share the
// next: every row drawn once, whether they were roused just before, a while before, or not.
TEST(RowWorkers, RousedForADrawingThatDoesNotComeTheyStillShareTheNext) {
    sdl::RowWorkers workers(3);
    for (const int wait : {0, 1, 5}) {
        SCOPED_TRACE(std::to_string(wait) + " ms after being roused");
        workers.rouse();
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        workers.rouse();
        std::vector<std::atomic<int>> drawn(720);
        workers.forEachBand(0, 720, [&](int from, int to) {
            for (int y = from; y < to; ++y) ++drawn[static_cast<std::size_t>(y)];
        });
        for (std::size_t y = 0; y < drawn.size(); ++y) ASSERT_EQ(drawn[y].load(), 1) << y;
    }
}

#if defined(__linux__)
// Held to two cores of the machine's, a drawing has one helper at most, however many cores the
// machine has.
TEST(RowWorkers, HelpersAreCountedFromTheCoresTheGameMayRunOn) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    if (CPU_COUNT(&before) < 2) GTEST_SKIP() << "fewer than two cores to run on";
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, chosen = 0; cpu < CPU_SETSIZE && chosen < 2; ++cpu)
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &two);
            ++chosen;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const int helpers = sdl::RowWorkers::helpersHere(7);
    sched_setaffinity(0, sizeof before, &before);
    EXPECT_EQ(helpers, 1);
    EXPECT_EQ(sdl::RowWorkers::helpersHere(7), std::min(7, CPU_COUNT(&before) - 1));
}
#endif

// The threads that drew a drawing's bands: each band waits, a while at most, until `until`
// threads have drawn one, so that every helper let in has the time to wake and take one.
struct ThreadsThatDrew {
    std::mutex mutex;
    std::set<std::thread::id> ids;
    std::vector<std::atomic<int>> drawn = std::vector<std::atomic<int>>(720);

    void band(int from, int to, std::size_t until, std::chrono::milliseconds most) {
        {
            const std::lock_guard lock(mutex);
            ids.insert(std::this_thread::get_id());
        }
        const auto end = std::chrono::steady_clock::now() + most;
        while (std::chrono::steady_clock::now() < end) {
            {
                const std::lock_guard lock(mutex);
                if (ids.size() >= until) break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        for (int y = from; y < to; ++y) ++drawn[static_cast<std::size_t>(y)];
    }
    bool everyRowOnce() const {
        return std::all_of(drawn.begin(), drawn.end(), [](const auto& n) { return n == 1; });
    }
};

// The extra helpers draw bands only of drawings shared widely, and then with the others; a
// drawing not shared widely is drawn by the others alone, and the extra ones stay out of it
// even just after a wide one, awake.
TEST(RowWorkers, ExtraHelpersShareOnlyTheDrawingsSharedWidely) {
    constexpr int kHelpers = 1, kExtra = 3;
    sdl::RowWorkers workers(kHelpers, kExtra);
    ASSERT_EQ(workers.helpers(), kHelpers);
    ASSERT_EQ(workers.extra(), kExtra);
    for (const bool widely : {true, false, true, false}) {
        SCOPED_TRACE(widely ? "shared widely" : "shared");
        ThreadsThatDrew threads;
        // Waited for: all of them when widely, else one more than may come, a few milliseconds.
        const std::size_t all = 1 + kHelpers + kExtra, allowed = 1 + kHelpers;
        workers.forEachBand(
            0, 720,
            [&](int from, int to) {
                threads.band(from, to, widely ? all : allowed + 1,
                             std::chrono::milliseconds(widely ? 5000 : 5));
            },
            widely);
        EXPECT_TRUE(threads.everyRowOnce());
        if (widely) {
            EXPECT_EQ(threads.ids.size(), all);
        } else {
            EXPECT_LE(threads.ids.size(), allowed);
        }
    }
}

}  // namespace
}  // namespace tilltime::test
