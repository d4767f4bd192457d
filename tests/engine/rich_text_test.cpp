// Rich text: link markup, line layout, and a click on a link reporting its name.
#include <gtest/gtest.h>

#include "engine/pointer_fixtures.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"

namespace tilltime::test {
namespace {

using Span = RichText::Span;

// Follows rich text from markup to click. Parsing turns markup into shown text plus link spans,
// layout breaks that text into lines measured in pixels, and linkAt joins the two by finding the
// span under a screen point, which a tap then reports through onLinkClicked. Fixed text metrics,
// set on the world before any layout, let the expected positions be worked out by hand.
struct MarkupCase {
    const char* markup;
    const char* shown;
    // Each span is a name with begin and end offsets into the shown text, the end excluded. "Read
    // our " is 9 bytes and "Privacy Policy" 14, which gives 9 to 23.
    std::vector<Span> spans;
};

TEST(RichTextMarkup, ParsesLinksAndDropsFormatting) {
    // Formatting tags vanish, while an unknown tag or a lone "<" stays as text. A closing tag with
    // no open link is dropped, and a second link that opens inside a first ends the first one
    // there instead of nesting.
    const MarkupCase table[] = {
        {R"(Read our <link="privacy">Privacy Policy</link> and <link=terms>Terms</link>.)",
         "Read our Privacy Policy and Terms.",
         {{"privacy", 9, 23}, {"terms", 28, 33}}},
        {R"(<b>Bold</b> <link="a"><u>x</u></link>)", "Bold x", {{"a", 5, 6}}},
        {"1 < 2 <link='q'>open", "1 < 2 open", {{"q", 6, 10}}},  // a link left open
        {"<color=#ff0000>red</color><unknown> </link>", "red<unknown> ", {}},
        {R"(<link="a">one<link="b">two</link>)", "onetwo", {{"a", 0, 3}, {"b", 3, 6}}},
        {"plain", "plain", {}},
        {"a <b", "a <b", {}},
    };
    for (const MarkupCase& c : table) {
        const RichText::Parsed parsed = RichText::parse(c.markup);
        EXPECT_EQ(parsed.text, c.shown) << c.markup;
        EXPECT_EQ(parsed.spans, c.spans) << c.markup;
    }
}

// Every byte 10 pixels wide, lines 20 high.
void useFixedMetrics(World& w) {
    TextMetrics& m = w.service<TextMetrics>();
    m.setMeasure(
        [](std::string_view s, const Text&) { return 10.0f * static_cast<float>(s.size()); });
    m.setLineHeight([](const Text&) { return 20.0f; });
}

struct LayoutCase {
    const char* text;
    TextAlign align;
    bool wrap;
    // Positions are measured from the box's centre with y going up, so a box 200 wide runs from
    // -100 to 100. The end offset is excluded.
    std::vector<TextLine> lines;  // begin, end, left, width, top, bottom
};

TEST(TextLayout, BreaksAlignsAndCentresTheBlock) {
    World w;
    useFixedMetrics(w);
    // "abc" is 30 wide: centred it starts at -15, on the right at 100 - 30 = 70. Two lines make a
    // block 40 high, from 20 down to -20, and the newline between them belongs to neither. A word
    // wider than the box is not split but runs over on a line of its own.
    const LayoutCase table[] = {
        {"abc", TextAlign::Center, true, {{0, 3, -15, 30, 10, -10}}},
        {"abc", TextAlign::Left, true, {{0, 3, -100, 30, 10, -10}}},
        {"abc", TextAlign::Right, true, {{0, 3, 70, 30, 10, -10}}},
        {"ab\ncd", TextAlign::Left, false, {{0, 2, -100, 20, 20, 0}, {3, 5, -100, 20, 0, -20}}},
        // 200 pixels hold 20 bytes: the space at the break belongs to neither line.
        {"twelve chars and more words",
         TextAlign::Left,
         true,
         {{0, 16, -100, 160, 20, 0}, {17, 27, -100, 100, 0, -20}}},
        {"twelve chars and more words", TextAlign::Left, false, {{0, 27, -100, 270, 10, -10}}},
        {"averyveryverylongwordthatfitsnowhere x",
         TextAlign::Left,
         true,
         {{0, 36, -100, 360, 20, 0}, {37, 38, -100, 10, 0, -20}}},
    };
    for (const LayoutCase& c : table) {
        Object& o = w.createObject("T");
        Text& t = o.add<Text>();
        t.text = c.text;
        t.align = c.align;
        t.wrap = c.wrap;
        t.size = {200, 60};
        const auto lines = layoutText(t, w.service<TextMetrics>());
        // A differing count ends the test here, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TextLine& got = lines[i];
            const TextLine& want = c.lines[i];
            EXPECT_EQ(got.begin, want.begin) << c.text << " line " << i;
            EXPECT_EQ(got.end, want.end) << c.text << " line " << i;
            EXPECT_FLOAT_EQ(got.left, want.left) << c.text << " line " << i;
            EXPECT_FLOAT_EQ(got.width, want.width) << c.text << " line " << i;
            EXPECT_FLOAT_EQ(got.top, want.top) << c.text << " line " << i;
            EXPECT_FLOAT_EQ(got.bottom, want.bottom) << c.text << " line " << i;
        }
    }
}

class RichTextTest : public ::testing::Test {
  protected:
    // "Read our Privacy" on the first line, "Policy and Terms." on the second, left aligned in
    // a 200×60 box at the canvas point (100, 50), under a holder of `scale`.
    void build(float scale = 1) {
        useFixedMetrics(w);
        loadScene(w, [&](World& w) {
            Object& holder = addCanvas(w, "Canvas").object().createChild("Holder");
            holder.transform.scale = {scale, scale, 1};
            Object& label = holder.createChild("Label");
            // The position is scaled by the holder, so it is divided first: at scale 2 the label
            // sits at (50, 25), which lands on canvas point (100, 50) again.
            label.transform.position = {100 / scale, 50 / scale, 0};
            Text& t = label.add<Text>();
            t.size = {200, 60};
            t.align = TextAlign::Left;
            rich = &label.add<RichText>();
            rich->setMarkup(
                R"(Read our <link="privacy">Privacy Policy</link> and <link=terms>Terms</link>.)");
            rich->onLinkClicked = [this](const std::string& link) { clicked.push_back(link); };
        });
    }
    // A point of the label's own layout on the screen.
    Vec2 onScreen(Vec2 local, float scale = 1) const {
        // The offset grows with the scale but the label's centre does not: at scale 2, (15, -10)
        // becomes (130, 30) on the canvas.
        return canvasPointOnScreen(Vec2{100, 50} + local * scale);
    }

    World w;
    RichText* rich = nullptr;
    std::vector<std::string> clicked;
};

struct LinkProbe {
    Vec2 local;
    const char* link;
};

// The first line starts at byte 0 and the second at byte 17, both at x = -100. "Privacy", bytes 9
// to 16, covers -10 to 60, and "Terms", bytes 28 to 33, covers 10 to 60 on its line. The second
// line is 17 bytes long and ends at 70, so 75 misses it.
const LinkProbe kLinkProbes[] = {
    {{-5, 10}, "privacy"},                     // "Privacy", first line
    {{-95, -10}, "privacy"},                   // "Policy", second line
    {{15, -10}, "terms"},    {{-95, 10}, ""},  // "Read"
    {{75, -10}, ""},                           // past the end of the second line
    {{-5, 25}, ""},                            // above the block
};

TEST_F(RichTextTest, LinkAtFindsTheSpanUnderAPoint) {
    build();
    for (const LinkProbe& p : kLinkProbes)
        EXPECT_EQ(rich->linkAt(onScreen(p.local)), p.link) << p.local.x << "," << p.local.y;
}

TEST_F(RichTextTest, LinkAtFollowsTheLabelsScale) {
    build(2);
    for (const LinkProbe& p : kLinkProbes)
        EXPECT_EQ(rich->linkAt(onScreen(p.local, 2)), p.link) << p.local.x << "," << p.local.y;
}

TEST_F(RichTextTest, ATapOnALinkReportsItsNameOnce) {
    build();
    // setMarkup puts the shown text into the Text on the same object, which is what gets laid out.
    EXPECT_EQ(rich->getComponent<Text>()->text, "Read our Privacy Policy and Terms.");
    tap(w, onScreen({15, -10}));
    tap(w, onScreen({-95, 10}));  // on the text, but not on a link
    tap(w, onScreen({-5, 10}));
    // Comparing the whole list also catches a link reported twice and a report from the middle
    // tap.
    EXPECT_EQ(clicked, (std::vector<std::string>{"terms", "privacy"}));
}

}  // namespace
}  // namespace tilltime::test
