// The picture store: sizes without a backend, one texture per content, clear messages.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine_fixtures.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/svg_size.hpp"

namespace tilltime::test {
namespace {

// svgSize looks at the root svg tag alone, so the 10 by 10 rect inside the third picture does not
// count. Plain and px lengths are taken first and rounded to whole pixels: 20.6 by 9.4 gives 21 by
// 9. Percent lengths, or none at all, fall back to the viewBox, whose numbers may be parted by
// spaces or commas. Centimetres with no viewBox, another root element and an empty text are
// refused. The stroke-width case shows that an attribute's name must match as a whole.
TEST(SvgSize, ReadsTheRootElement) {
    struct Case {
        const char* svg;
        bool ok;
        int w, h;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="96"></svg>)", true, 320,
         96},
        {R"(<?xml version="1.0"?><svg width='64px' height='48px'/>)", true, 64, 48},
        {R"(<svg viewBox="0 0 120 140"><rect width="10" height="10"/></svg>)", true, 120, 140},
        {R"(<svg stroke-width="3" width="20.6" height="9.4"/>)", true, 21, 9},
        {R"(<svg width="50%" height="50%" viewBox="0,0,30,40"/>)", true, 30, 40},
        {R"(<svg width="10cm" height="4cm"/>)", false, 0, 0},
        {R"(<rect width="10" height="10"/>)", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(svgSize(c.svg, w, h), c.ok) << c.svg;
        // The sizes count only on success. What a refused text leaves in w and h is not fixed by
        // this test.
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.svg;
            EXPECT_EQ(h, c.h) << c.svg;
        }
    }
}

// Hands out ids and remembers what it was asked.
struct FakeSource : TextureSource {
    std::vector<std::string> made;
    std::vector<int> released;
    // The reported size is a fixed 10 by 20, unlike the 1 by 1 written in the test's SVGs, so a
    // sprite that shows 10 by 20 must have taken its size from the source.
    int fromSvg(const std::string& name, std::string_view, int& w, int& h, std::string&) override {
        made.push_back(name);
        w = 10;
        h = 20;
        // Ids are positions in made, shared by SVG and emoji pictures: the first picture gets 0,
        // the next 1.
        return static_cast<int>(made.size()) - 1;
    }
    // PNGs fail here by design: the reason goes into error, -1 stands for no texture, and made
    // stays as it was.
    int fromPng(const std::string&, const std::string& path, int&, int&,
                std::string& error) override {
        error = "no such file " + path;
        return -1;
    }
    int fromEmoji(const std::string& name, std::string_view, int px, int& w, int& h,
                  std::string&) override {
        made.push_back(name);
        // The width is two pixels more than the height, so a test can tell the two apart.
        w = px + 2;
        h = px;
        return static_cast<int>(made.size()) - 1;
    }
    void release(int texture) override { released.push_back(texture); }
};

class AssetsTest : public ::testing::Test {
  protected:
    AssetsTest() { w.log().addSink(log.sink()); }
    World w;
    LogCapture log;
    Assets& assets = w.service<Assets>();
};

// A store with no source still serves code that needs only sizes. An SVG's size comes from its
// text, an emoji is a square of the asked pixels, and none of this counts as an error or a
// warning.
TEST_F(AssetsTest, WithoutASourcePicturesAreEmptySpritesOfTheirSize) {
    SpritePtr svg = assets.addSvg("panel", R"(<svg width="720" height="520"></svg>)");
    EXPECT_EQ(svg->texture, -1);
    EXPECT_EQ(svg->width, 720);
    EXPECT_EQ(svg->height, 520);
    // A hundred pixels make one world unit, so 720 by 520 becomes 7.2 by 5.2.
    EXPECT_EQ(svg->unitSize(), (Vec2{7.2f, 5.2f}));
    SpritePtr emoji = assets.addEmoji("apple", "🍎", 64);
    EXPECT_EQ(emoji->width, 64);
    EXPECT_EQ(emoji->height, 64);
    SpritePtr blank = assets.addBlank("box", 30, 40);
    EXPECT_EQ(blank->width, 30);
    EXPECT_EQ(assets.sprite("panel"), svg);
    EXPECT_TRUE(assets.has("box"));
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST_F(AssetsTest, MakesOneTexturePerContentAndReplacesChangedOnes) {
    FakeSource source;
    assets.setSource(&source);
    const std::string a = R"(<svg width="1" height="1"><rect/></svg>)";
    const std::string b = R"(<svg width="1" height="1"><circle/></svg>)";
    SpritePtr first = assets.addSvg("shape", a);
    // The same pointer comes back, not just an equal sprite.
    EXPECT_EQ(assets.addSvg("shape", a), first);  // the same picture again: nothing made
    EXPECT_EQ(source.made.size(), 1u);
    EXPECT_EQ(first->width, 10);
    EXPECT_EQ(first->height, 20);

    // The id is noted now because the next line gives up the pointer it is read from.
    const int oldTexture = first->texture;
    first.reset();  // nobody else holds it: its texture can go
    SpritePtr second = assets.addSvg("shape", b);
    EXPECT_EQ(source.made.size(), 2u);
    // Exactly the old texture is given back, once, when the changed picture takes over the name.
    EXPECT_EQ(source.released, (std::vector<int>{oldTexture}));
    EXPECT_EQ(assets.sprite("shape"), second);

    SpritePtr held = assets.addEmoji("e", "🍞", 32);
    SpritePtr bigger = assets.addEmoji("e", "🍞", 48);  // another size is another picture
    EXPECT_NE(held, bigger);
    EXPECT_EQ(bigger->height, 48);
    EXPECT_EQ(held->height, 32);  // still whole for whoever holds it
    // The count is still the one from the shape above: the 32 pixel emoji was replaced under its
    // name, but held keeps it in use, so its texture is not released.
    EXPECT_EQ(source.released.size(), 1u);
    // The store only points at the source, which is a local of this test, while the store lives on
    // in the fixture's world. It has to let go before the source is destroyed.
    assets.setSource(nullptr);
}

TEST_F(AssetsTest, PicturesThatCannotBeMadeAreMessagesAndEmptySprites) {
    FakeSource source;
    assets.setSource(&source);
    SpritePtr photo = assets.addPng("photo", "/nowhere/photo.png");
    // A failed load still gives a sprite, so callers can use it without a check. The assertion is
    // fatal because the next line reads through the pointer.
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->texture, -1);
    EXPECT_TRUE(
        log.contains("Cannot load the picture 'photo' from /nowhere/photo.png: no such file "
                     "/nowhere/photo.png"));
    // Asking for a name that was never added is different from a failed load: it gives a null
    // pointer, along with its own error.
    EXPECT_EQ(assets.sprite("missing"), nullptr);
    EXPECT_TRUE(log.contains("There is no picture named 'missing'"));
    // One error for the failed load and one for the unknown name.
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    assets.setSource(nullptr);
}

}  // namespace
}  // namespace tilltime::test
