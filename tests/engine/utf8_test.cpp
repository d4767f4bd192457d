// Text that leaves the game: JSON strings always valid UTF-8, terminal messages without
// controls, whatever bytes a script or a key brought in.
#include <gtest/gtest.h>

#include "engine/json.hpp"
#include "engine/utf8.hpp"

namespace tilltime {
namespace {

struct Case {
    const char* what;
    std::string in;
    std::string json;      // what Json::quote writes between its quotes
    std::string terminal;  // what terminalSafe writes
};

TEST(OutgoingText, BadBytesAndControlsAreWrittenOutAndGoodTextKept) {
    const Case cases[] = {
        {"plain text", "Level Time  1500", "Level Time  1500", "Level Time  1500"},
        {"two- three- and four-byte letters", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x8e",
         "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x8e", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x8e"},
        {"an escape sequence", "\x1b[31mred", "\\u001b[31mred", "\\x1b[31mred"},
        {"a line break and a tab", "a\nb\tc", "a\\nb\\tc", "a\\x0ab\\x09c"},
        {"DEL and a C1 control", "x\x7fy\xc2\x9bz", "x\\u007fy\\u009bz", "x\\x7fy\\u009bz"},
        {"a stray continuation byte", "a\x80z", "a\\ufffdz", "a\\x80z"},
        {"an overlong NUL", "a\xc0\x80z", "a\\ufffd\\ufffdz", "a\\xc0\\x80z"},
        {"a surrogate", "\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd",
         "\\xf4\\x90\\x80\\x80"},
        {"a sequence cut short at the end", "ok\xe2\x82", "ok\\ufffd\\ufffd", "ok\\xe2\\x82"},
        {"quotes and backslashes", "say \"hi\" \\", "say \\\"hi\\\" \\\\", "say \"hi\" \\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Json::quote(c.in), "\"" + c.json + "\"");
        EXPECT_EQ(terminalSafe(c.in), c.terminal);
    }
}

}  // namespace
}  // namespace tilltime
