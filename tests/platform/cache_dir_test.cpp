// Where the game keeps what it can make again: the XDG cache folder, else ~/.cache.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/os/data_dir.hpp"
#include "support/scoped_env.hpp"

namespace tilltime::os {
namespace {

// One environment and the folder expected from it. `home` may be null as well, meaning unset.
struct Case {
    const char* name;
    const char* xdgCache;  // nullptr: unset
    const char* home;
    const char* expected;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

using test::ScopedEnv;

class CacheDir : public ::testing::TestWithParam<Case> {};

TEST_P(CacheDir, FollowsTheXdgRules) {
    // Both variables are set or unset for each case, so the result does not depend on the
    // machine's own environment.
    const ScopedEnv xdg("XDG_CACHE_HOME", GetParam().xdgCache);
    const ScopedEnv home("HOME", GetParam().home);
    EXPECT_EQ(cacheDir().string(), GetParam().expected);
}

// A relative or empty XDG value falls back to the home folder, and with neither variable the path
// is empty, meaning there is no cache folder.
INSTANTIATE_TEST_SUITE_P(
    Os, CacheDir,
    ::testing::Values(Case{"XdgCacheHome", "/var/cache/me", "/home/me", "/var/cache/me/tilltime"},
                      Case{"HomeWithoutXdg", nullptr, "/home/me", "/home/me/.cache/tilltime"},
                      Case{"EmptyXdgIsUnset", "", "/home/me", "/home/me/.cache/tilltime"},
                      Case{"RelativeXdgIsIgnored", "cache", "/home/me", "/home/me/.cache/tilltime"},
                      Case{"NeitherKeepsNothing", nullptr, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilltime::os
