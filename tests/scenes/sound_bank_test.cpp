#include "scenes/sound/sound_bank.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>
#include "support/case_name.hpp"

namespace tilltime::sound {
namespace {

constexpr int kFullScale = 32767;

// Made once for the whole file: the bank is deterministic, and a sanitizer build is slow.
const std::vector<PcmClip>& bank() {
    static const std::vector<PcmClip> clips = synthesizeSounds();
    return clips;
}

const PcmClip* find(const std::string& name) {
    for (const PcmClip& clip : bank()) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

double seconds(const PcmClip& clip) {
    return static_cast<double>(clip.samples.size()) / clip.sampleRate;
}

int peak(const PcmClip& clip) {
    int top = 0;
    for (const std::int16_t s : clip.samples) top = std::max(top, std::abs(static_cast<int>(s)));
    return top;
}

struct Expected {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loops;
};

constexpr Expected kExpected[] = {
    {"click", 0.04, 0.1, false},     {"popup", 0.15, 0.3, false},
    {"item_done", 0.2, 0.35, false}, {"item_tap", 0.08, 0.18, false},
    {"coin", 0.2, 0.4, false},       {"cash_register", 0.5, 0.9, false},
    {"key", 0.04, 0.1, false},       {"success", 1.2, 1.8, false},
    {"fail", 1.0, 1.5, false},       {"scan", 0.2, 0.35, false},
    {"star", 0.2, 0.35, false},      {"nope", 0.2, 0.35, false},
    {"walk_out", 0.4, 0.6, false},   {"music_gameplay", 8.0, 16.0, true},
    {"music_menu", 8.0, 16.0, true},
};

TEST(SoundBank, HasEveryNamedClipOnce) {
    std::set<std::string> names;
    for (const PcmClip& clip : bank()) {
        EXPECT_TRUE(names.insert(clip.name).second) << "duplicate " << clip.name;
    }
    EXPECT_EQ(names.size(), std::size(kExpected));
    for (const Expected& e : kExpected) EXPECT_EQ(names.count(e.name), 1u) << e.name;
}

class EachClip : public ::testing::TestWithParam<Expected> {};

TEST_P(EachClip, LastsAsLongAsItShould) {
    const Expected& e = GetParam();
    const PcmClip* clip = find(e.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_GE(seconds(*clip), e.minSeconds);
    EXPECT_LE(seconds(*clip), e.maxSeconds);
}

TEST_P(EachClip, IsAudibleWithoutClippingOrOffset) {
    const Expected& e = GetParam();
    const PcmClip* clip = find(e.name);
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->samples.empty());
    const int top = peak(*clip);
    // Effects sit near 70 % of full scale, the music loops under 40 % so effects carry over them.
    const double ceiling = e.loops ? 0.4 : 0.75;
    EXPECT_LT(top, kFullScale);
    EXPECT_LE(top, ceiling * kFullScale);
    EXPECT_GE(top, (e.loops ? 0.3 : 0.6) * kFullScale);
    double sum = 0.0;
    for (const std::int16_t s : clip->samples) sum += s;
    EXPECT_LT(std::abs(sum / static_cast<double>(clip->samples.size())), 0.002 * kFullScale);
}

TEST_P(EachClip, StartsAndEndsNearSilence) {
    const Expected& e = GetParam();
    const PcmClip* clip = find(e.name);
    ASSERT_NE(clip, nullptr);
    const double nearZero = (e.loops ? 0.02 : 0.005) * kFullScale;
    EXPECT_LE(std::abs(clip->samples.front()), nearZero);
    EXPECT_LE(std::abs(clip->samples.back()), nearZero);
}

INSTANTIATE_TEST_SUITE_P(SoundBank, EachClip, ::testing::ValuesIn(kExpected), test::NameEachCase());

TEST(SoundBank, MusicLoopsJoinTheirStartWithoutAJump) {
    for (const char* name : {"music_gameplay", "music_menu"}) {
        const PcmClip* clip = find(name);
        ASSERT_NE(clip, nullptr) << name;
        const std::vector<std::int16_t>& s = clip->samples;
        ASSERT_GT(s.size(), 3u);
        const std::size_t n = s.size();
        // Played on repeat, the last sample is followed by the first: that step, and the change
        // of slope around it, must be as small as a step inside the music.
        const int before = s[n - 1] - s[n - 2];
        const int across = s[0] - s[n - 1];
        const int after = s[1] - s[0];
        EXPECT_LE(std::abs(across), 0.02 * kFullScale) << name;
        EXPECT_LE(std::abs(across - before), 0.01 * kFullScale) << name;
        EXPECT_LE(std::abs(after - across), 0.01 * kFullScale) << name;
    }
}

TEST(SoundBank, GivesTheSameSamplesEveryTime) {
    const std::vector<PcmClip> again = synthesizeSounds();
    ASSERT_EQ(again.size(), bank().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].name, bank()[i].name);
        EXPECT_TRUE(again[i].samples == bank()[i].samples) << again[i].name;
    }
}

// The game makes its sounds in batches on threads of their own, by these recipes: each names
// the clip it makes, and together they make the bank, in its order.
TEST(SoundBank, EachRecipeMakesTheClipItNames) {
    std::size_t i = 0;
    for (const auto& batch : soundBatches())
        for (const SoundRecipe& recipe : batch) {
            ASSERT_LT(i, bank().size());
            EXPECT_EQ(recipe.name, bank()[i].name);
            EXPECT_EQ(recipe.make().name, recipe.name);
            ++i;
        }
    EXPECT_EQ(i, bank().size());
}

}  // namespace
}  // namespace tilltime::sound
