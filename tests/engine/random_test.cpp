// The game's random source: seeds, the scripted queue of exact values, and the ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/random.hpp"

namespace tilltime {
namespace {

// Checks the random source through its two range overloads: the int one leaves out its upper end,
// the float one includes it. Values put in with queue are handed out in order by the next draws,
// whichever overload asks, and seed restarts the sequence and empties that queue. A queued value
// that does not fit the draw's range is reported through the onQueueError callback, and the draw
// still returns a value in range.
std::vector<double> draws(Random& r, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.range(0, 1000));
        out.push_back(r.range(-5.0f, 5.0f));
    }
    return out;
}

TEST(RandomTest, SameSeedSameDraws) {
    Random a(42), b(42), c(43);
    const auto fromA = draws(a, 50);
    EXPECT_EQ(fromA, draws(b, 50));
    EXPECT_NE(fromA, draws(c, 50));

    // By now a has given 100 values, two in each of 50 rounds, so a match shows that seeding
    // resets the whole state.
    a.seed(42);
    EXPECT_EQ(draws(a, 50), fromA) << "seeding again starts the same sequence over";
}

TEST(RandomTest, QueuedValuesComeOutExactlyInOrder) {
    Random r(7);
    r.queue(3);
    r.queue(0.25);
    r.queue(-2);
    r.queue(9);
    EXPECT_EQ(r.range(0, 10), 3);
    EXPECT_EQ(r.range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(r.range(-5, 0), -2);
    EXPECT_EQ(r.queued(), 1u);
    r.seed(7);
    EXPECT_EQ(r.queued(), 0u) << "a new seed drops the queue";
}

TEST(RandomTest, QueuedValueAtTheEdgesOfTheRangeIsTaken) {
    Random r;
    std::vector<std::string> errors;
    r.onQueueError([&](const std::string& m) { errors.push_back(m); });
    // One value for each draw below: 0 and 9 for the int range, 1 and 0 for the float range, 3 for
    // the empty one.
    for (double v : {0.0, 9.0, 1.0, 0.0, 3.0}) r.queue(v);
    EXPECT_EQ(r.range(0, 10), 0);
    EXPECT_EQ(r.range(0, 10), 9);
    EXPECT_EQ(r.range(0.0f, 1.0f), 1.0f) << "a float range includes its upper end";
    EXPECT_EQ(r.range(0.0f, 1.0f), 0.0f);
    EXPECT_EQ(r.range(3, 3), 3) << "an empty range takes its lower end";
    EXPECT_TRUE(errors.empty());
}

TEST(RandomTest, QueuedValueOutsideTheDrawsRangeIsReported) {
    struct Case {
        const char* what;
        double queued;
        bool intDraw;
    };
    const Case cases[] = {
        {"the excluded upper end of an int range", 10, true},
        {"below an int range", -1, true},
        {"a fraction for an int draw", 2.5, true},
        {"above a float range", 1.5, false},
        {"below a float range", -0.001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Random r;
        std::vector<std::string> errors;
        r.onQueueError([&](const std::string& m) { errors.push_back(m); });
        r.queue(c.queued);
        if (c.intDraw) {
            const int v = r.range(0, 10);
            EXPECT_TRUE(v >= 0 && v < 10) << "the draw still gives a value of its range";
        } else {
            const float v = r.range(0.0f, 1.0f);
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
        }
        // ASSERT rather than EXPECT, because errors[0] below must not be read from an empty
        // vector.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("outside"), std::string::npos) << errors[0];
    }
}

TEST(RandomTest, IntRangeNeverReturnsItsUpperEnd) {
    Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.range(4, 7));
    // Comparing the whole set checks two things at once: 7 never came up, and 4, 5 and 6 all did.
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(r.range(5, 6), 5);
    EXPECT_EQ(r.range(8, 2), 8) << "an empty range gives its lower end";
}

TEST(RandomTest, FloatRangeStaysInsideItsEnds) {
    Random r(11);
    // A range one float wide is where rounding a wider draw would step past the upper end.
    const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    bool sawHi = false;
    for (int i = 0; i < 1000; ++i) {
        const float v = r.range(lo, hi);
        // No float lies between lo and hi, so a draw has just these two results to choose from.
        ASSERT_TRUE(v == lo || v == hi) << v;
        sawHi = sawHi || v == hi;
    }
    EXPECT_TRUE(sawHi);
    for (int i = 0; i < 1000; ++i) {
        const float v = r.range(-2.0f, 3.0f);
        ASSERT_TRUE(v >= -2.0f && v <= 3.0f) << v;
    }
}

}  // namespace
}  // namespace tilltime
