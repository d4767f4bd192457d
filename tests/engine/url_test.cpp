// Web addresses: which ones the world opens, and that refused ones never reach the opener.
#include <gtest/gtest.h>

#include "engine/world.hpp"

namespace tilltime {
namespace {

TEST(UrlTest, OnlyWebAddressesReachTheOpener) {
    struct Case {
        std::string url;
        bool web;
    };
    // The scheme counts in either case, needs both slashes and must be followed by something.
    // Spaces and control characters rule an address out wherever they stand. The last row gives
    // its length, 24, because the NUL after the first 18 characters would otherwise end the string
    // there.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://play.example.com/store?id=till&x=1#top", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"hTtP://example.com", true},
        {"http://x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"mailto:shop@example.com", false},
        {"ftp://example.com", false},
        {"http:/example.com", false},
        {"httpx://example.com", false},
        {"http://", false},
        {"https://", false},
        {"HTTP://", false},
        {"", false},
        {" http://example.com", false},
        {"http:// example.com", false},
        {"http://example.com/a b", false},
        {"http://example.com\n", false},
        {"http://example.com\tx", false},
        {"http://example.com\x7f", false},
        {std::string("http://example.com\0.evil", 24), false},
    };
    for (const Case& c : cases) {
        // Printed with escapes, so a control character in the address stays readable in the
        // output.
        SCOPED_TRACE(testing::PrintToString(c.url));
        EXPECT_EQ(World::isWebUrl(c.url), c.web);

        // The captures are declared before the world so that they outlive it, as its sinks and
        // opener refer to them.
        LogCapture log;
        std::vector<std::string> opened, traced;
        World w;
        w.log().addSink(log.sink());
        w.setUrlOpener([&](const std::string& url) { opened.push_back(url); });
        w.trace().addSink([&](std::string_view kind, const Json& fields) {
            // Keeps one kind, so other traces do not disturb the comparison.
            if (kind == "url") traced.push_back(fields.str());
        });
        w.openUrl(c.url);
        if (c.web) {
            EXPECT_EQ(opened, std::vector<std::string>{c.url});
            EXPECT_EQ(traced, std::vector<std::string>{Json().field("url", c.url).str()});
            EXPECT_EQ(log.count(LogLevel::Error), 0);
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(traced.empty());
            // A refusal leaves one error and neither a call nor a trace.
            EXPECT_EQ(log.count(LogLevel::Error), 1);
        }
    }
}

}  // namespace
}  // namespace tilltime
