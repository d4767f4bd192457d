// Offscreen drawing through SDL's software renderer: pictures, tints, text, emoji, clipping,
// and what happens when a font or a picture is missing.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "backends/backend_fixtures.hpp"
#include "backends/sdl/font_book.hpp"
#include "backends/sdl/offscreen.hpp"
#include "backends/sdl/surface_source.hpp"
#include "engine/engine_fixtures.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/draw_list.hpp"

namespace tilltime::test {
namespace {

// The camera's background, so a pixel of this colour means that nothing was drawn there.
constexpr Color kCream = Color::hex(0xFFF4E0);

// One flat colour from edge to edge with no margin, so the picture's size is exactly the area that
// should change colour on screen.
std::string svgRect(int w, int h, const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/></svg>";
}

// A world with the backend's pictures and fonts, and its log kept.
class Offscreen : public ::testing::Test {
  protected:
    // Members are initialised in the order of their declaration, whatever the order here: the
    // world and the log first, then the sink, the fonts and the source, which uses the fonts.
    explicit Offscreen(sdl::FontBook::Files files = {})
        : sink(w.log().addSink(log.sink())), fonts(w.log(), files), source(fonts, w.log()) {
        w.service<Assets>().setSource(&source);
        Object& cam = w.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform.position = {0, 0, -10};
        cam.add<Camera>().background = kCream;
        ui = &w.createObject("Canvas");
        ui->add<Canvas>();
    }
    // The source is destroyed before the world, being declared after it, so the assets must let go
    // of their pointer first.
    ~Offscreen() override { w.service<Assets>().setSource(nullptr); }

    // `at` counts from the screen centre with y upwards: {200, 100} lands at screen (840, 260).
    Object& uiChild(const char* name, Vec2 at) {
        Object& o = ui->createChild(name);
        o.transform.position = {at.x, at.y, 0};
        return o;
    }
    Text& text(const char* words, Vec2 at, Vec2 size) {
        Text& t = uiChild("Text", at).add<Text>();
        t.text = words;
        t.fontSize = 48;
        t.size = size;
        t.color = Color::hex(0x34383F);
        return t;
    }
    // Each call makes a new offscreen picture with nothing cached. It is kept in `picture` so that
    // a test can afterwards ask its painter, save it, or draw on it again.
    SDL_Surface* draw() {
        picture = std::make_unique<sdl::Offscreen>(source);
        EXPECT_TRUE(picture->ok()) << picture->error();
        return picture->draw(buildDrawList(w));
    }

    World w;
    LogCapture log;
    int sink;  // before the fonts, which speak as they are made
    sdl::FontBook fonts;
    sdl::SurfaceSource source;
    Object* ui = nullptr;
    std::unique_ptr<sdl::Offscreen> picture;
};

TEST_F(Offscreen, DrawsASpriteOfKnownColourWhereItStands) {
    Object& box = w.createObject("Box");
    box.transform.position = {-3, 1, 0};  // screen centre (340, 260)
    box.add<SpriteRenderer>().sprite =
        w.service<Assets>().addSvg("box", svgRect(80, 60, "#FF0000"));
    // Adding an SVG costs no rasterising; the count moves to 1 when the first draw needs its
    // pixels.
    EXPECT_EQ(source.rasterised(), 0);  // not until it is drawn
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(source.rasterised(), 1);
    const Color red = Color::hex(0xFF0000);
    // An 80 x 60 box around (340, 260) covers 300 to 380 by 230 to 290. These points lie 2 or 3
    // pixels inside its corners, and the next loop takes points about 3 pixels outside each edge.
    for (const auto& [x, y] : {std::pair{302, 232}, {340, 260}, {377, 287}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), red)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{297, 260}, {383, 260}, {340, 227}, {340, 293}, {10, 10}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), kCream)) << x << "," << y;
}

// Turned, mirrored or resized pictures go through the renderer, the rest are blitted: both
// land where the draw list says.
TEST_F(Offscreen, TurnedAndScaledSpritesCoverTheirPlace) {
    SpritePtr bar = w.service<Assets>().addSvg("bar", svgRect(100, 20, "#0000FF"));
    Object& turned = w.createObject("Turned");
    turned.transform.position = {-3, 0, 0};  // screen (340, 360), 20 wide and 100 high
    // A quarter turn swaps the sides: 100 x 20 becomes 330 to 350 across and 310 to 410 down.
    turned.transform.euler.z = 90;
    turned.add<SpriteRenderer>().sprite = bar;
    Object& big = w.createObject("Big");
    big.transform.position = {3, 0, 0};  // screen (940, 360), 200 x 40
    big.transform.scale = {2, 2, 1};
    auto& r = big.add<SpriteRenderer>();
    r.sprite = bar;
    // Channel by channel, (0, 0, 1) times (1, 0, 1) is (0, 0, 1), so the bar has to stay blue; a
    // tint that replaced the colour would show magenta.
    r.color = Color::hex(0xFF00FF);  // white-free tint: multiplies blue by magenta
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    const Color blue = Color::hex(0x0000FF);
    for (const auto& [x, y] : {std::pair{340, 315}, {340, 405}, {335, 360}, {345, 360}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), blue)) << x << "," << y;
    // The two points at y = 360 would be blue if the bar had not been turned, as it would then
    // reach from 290 to 390.
    for (const auto& [x, y] : {std::pair{340, 300}, {300, 360}, {380, 360}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), kCream)) << x << "," << y;
    // Doubled, the bar covers 840 to 1040 by 340 to 380. The first two points lie 5 pixels inside
    // opposite corners.
    for (const auto& [x, y] : {std::pair{845, 345}, {1035, 375}, {940, 360}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), blue)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{830, 360}, {1050, 360}, {940, 330}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), kCream)) << x << "," << y;
}

TEST_F(Offscreen, AFilledImageShowsItsPartAtAnySize) {
    // Red on the left half, blue on the right.
    const std::string halves =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40">)"
        R"(<rect width="50" height="40" fill="#FF0000"/><rect x="50" width="50" height="40" fill="#0000FF"/></svg>)";
    // Two colours tell which part of the picture is shown, and not just how much of it.
    SpritePtr sprite = w.service<Assets>().addSvg("halves", halves);
    struct Case {
        Vec2 at;
        float scale;
        int origin;
    } cases[] = {{{-300, 0}, 1, 0}, {{0, 0}, 2, 0}, {{300, 0}, 1, 1}};
    // The three bars are 300 apart and at most 200 wide, so they do not overlap and one drawing
    // serves them all.
    for (const Case& c : cases) {
        Image& i = uiChild("Bar", c.at).add<Image>();
        i.show(sprite);
        i.object().transform.scale = {c.scale, c.scale, 1};
        i.fillMethod = FillMethod::Horizontal;
        // Origin 0 fills from the left and 1 from the right.
        i.fillOrigin = c.origin;
        i.fillAmount = 0.5f;
    }
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    const Color red = Color::hex(0xFF0000), blue = Color::hex(0x0000FF);
    // From the left: the red half only, the right half's place is empty.
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 315, 360), red));
    // The 100 wide picture covers 290 to 390, so at half fill it ends at 340 and the background
    // shows at 365.
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 365, 360), kCream));
    // Twice the size: red from 540 to 640.
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 545, 345), red));
    // Were the whole picture squeezed into the filled half, blue would begin at 590 and this point
    // would not be red.
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 635, 375), red));
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 660, 360), kCream));
    // From the right: the blue half, in its own place.
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 965, 360), blue));
    // The picture spans 890 to 990 and its right half starts at 940, so 915 has to stay empty.
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 915, 360), kCream));
}

TEST_F(Offscreen, TintsAndBlendsWithAlpha) {
    Image& solid = uiChild("Solid", {-400, 0}).add<Image>();
    // With no sprite the image is drawn as a plain rectangle of its colour.
    solid.size = {100, 100};
    solid.color = Color::hex(0x2BB3A3);
    Image& veil = uiChild("Veil", {0, 0}).add<Image>();
    veil.size = {100, 100};
    veil.color = Color::black().withAlpha(0.6f);
    Image& tinted = uiChild("Tinted", {400, 0}).add<Image>();
    // White times a tint gives the tint itself, so the pixel can be compared with the tint
    // directly.
    tinted.sprite = w.service<Assets>().addSvg("white", svgRect(100, 100, "#FFFFFF"));
    tinted.size = {100, 100};
    tinted.color = Color::hex(0xFFC83D);
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 240, 360), Color::hex(0x2BB3A3)));
    // Black at alpha 0.6 leaves 0.4 of what is behind it: the red channel goes from 255 to 102.
    const Color veiled{kCream.r * 0.4f, kCream.g * 0.4f, kCream.b * 0.4f, 1};
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 640, 360), veiled, 3));
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 1040, 360), Color::hex(0xFFC83D)));
}

// A small picture of one colour stretched over a big area (how panels dim what is behind
// them) lands as a blended fill: the tinted colour over what is there, edge to edge, whatever
// the stretch or the mirror.
TEST_F(Offscreen, AOneColourPictureStretchedIsItsColourOverWhatIsThere) {
    // Sixteen pixels are stretched to 600 by 400, where smoothing at the border would show as a
    // faded edge.
    const SpritePtr pixel = w.service<Assets>().addSvg("pixel", svgRect(16, 16, "#FFFFFF"));
    Image& veil = uiChild("Veil", {-200, 0}).add<Image>();
    veil.sprite = pixel;
    veil.size = {600, 400};  // screen (140, 160) to (740, 560)
    veil.color = Color::hex(0x1E2A3A).withAlpha(0.6f);
    Object& flag = w.createObject("Flag");
    flag.transform.position = {3, 0, 0};  // screen (940, 360)
    // The negative x scale mirrors the picture; its width is still 5 x 16 = 80, so it covers 900
    // to 980 by 336 to 384.
    flag.transform.scale = {-5, 3, 1};    // mirrored, 80 x 48
    flag.add<SpriteRenderer>().sprite =
        w.service<Assets>().addSvg("blue pixel", svgRect(16, 16, "#40A0FF"));
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    // Tint at 0.6 over 0.4 of the background: red is 255 x 0.4 + 30 x 0.6 = 120.
    const Color veiled{kCream.r * 0.4f + 0x1E / 255.0f * 0.6f,
                       kCream.g * 0.4f + 0x2A / 255.0f * 0.6f,
                       kCream.b * 0.4f + 0x3A / 255.0f * 0.6f, 1};
    // The first and the last pixel of the area. Right and bottom edges are exclusive, so 739 and
    // 559 are covered while 740 and 560, checked next, are not.
    for (const auto& [x, y] : {std::pair{140, 160}, {440, 360}, {739, 559}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), veiled, 2)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{139, 360}, {740, 360}, {440, 159}, {440, 560}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), kCream)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{901, 337}, {979, 383}})
        EXPECT_TRUE(sameColor(sdl::pixelAt(s, x, y), Color::hex(0x40A0FF))) << x << "," << y;
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 898, 360), kCream));
}

TEST_F(Offscreen, DrawsTextAndColourEmojiInTheirBoxes) {
    text("Till Time", {200, 100}, {300, 80});
    Image& apple = uiChild("Apple", {-200, -200}).add<Image>();
    apple.show(w.service<Assets>().addEmoji("apple", "🍎", 64));
    // The height is the 64 asked for; the width comes from the glyph, so it is only given a lower
    // bound.
    EXPECT_EQ(apple.size.y, 64);
    EXPECT_GT(apple.size.x, 40);
    EXPECT_EQ(log.count(LogLevel::Error), 0);

    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    // The text box: screen (690..990, 220..300).
    const PixelCount words = countPixels(s, 690, 220, 990, 300, kCream);
    // A low bound and not an exact count, since the number of inked pixels depends on the font.
    EXPECT_GT(words.differing, 400);
    EXPECT_EQ(countPixels(s, 690, 320, 990, 400, kCream).differing, 0);
    // The emoji: screen around (440, 560).
    const PixelCount emoji = countPixels(s, 400, 528, 480, 592, kCream);
    // Colourful means that the channels differ by more than 80, so an emoji drawn as a grey or
    // black outline would fail here.
    EXPECT_GT(emoji.colourful, 800);
    EXPECT_EQ(countPixels(s, 400, 600, 480, 700, kCream).differing, 0);
}

// The rounded face's figures are proportional, its 4 wide with a deep left bearing: in a line
// every digit takes the same advance, its ink centred in it, so "1/4" and "24:54" read evenly.
TEST_F(Offscreen, DigitsTakeEvenPlacesWithTheirInkCentred) {
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        // The width of "1/0" is the reference that each other digit has to match exactly, in
        // regular and in bold.
        const float zero = fonts.textWidth("1/0", 96, bold);
        for (char d = '1'; d <= '9'; ++d) {
            SCOPED_TRACE(std::string("digit ") + d);
            EXPECT_EQ(fonts.textWidth(std::string("1/") + d, 96, bold), zero);
            sdl::SurfacePtr glyph =
                fonts.renderText(std::string(1, d), 96, bold, 0, TextAlign::Center, 0);
            ASSERT_NE(glyph, nullptr);
            // Starting with left past the end and right before the beginning means that a glyph
            // without ink leaves them crossed, which the assertion after the loop catches.
            int left = glyph->w, right = -1;
            for (int x = 0; x < glyph->w; ++x)
                for (int y = 0; y < glyph->h; ++y)
                    if (sdl::pixelAt(glyph.get(), x, y).a > 0.5f) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_LT(left, right);
            // Compares the empty columns on both sides: in a glyph 50 wide with ink from 10 to 39,
            // both margins are 10. Two pixels of difference are allowed for rounding.
            EXPECT_NEAR(left, glyph->w - 1 - right, 2) << "the ink sits in the middle";
        }
    }
}

TEST_F(Offscreen, MasksClipThePixels) {
    Object& mask = uiChild("Mask", {0, 0});
    // The mask covers 590 to 690 by 310 to 410, while its child would reach from 490 to 790 by 210
    // to 510. All four points checked lie within the child, so just the mask can decide their
    // colour.
    mask.add<RectMask>().size = {100, 100};
    Object& big = mask.createChild("Big");
    Image& i = big.add<Image>();
    i.size = {300, 300};
    i.color = Color::hex(0xFF4D4D);
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 600, 320), Color::hex(0xFF4D4D)));
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 680, 400), Color::hex(0xFF4D4D)));
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 580, 360), kCream));
    EXPECT_TRUE(sameColor(sdl::pixelAt(s, 640, 420), kCream));
}

TEST_F(Offscreen, KeepsEachTextOnceWhateverItsColour) {
    Text& t = text("Coins 120", {0, 0}, {300, 80});
    draw();
    EXPECT_EQ(picture->painter().cachedTexts(), 1u);
    t.color = Color::hex(0xFF6B5B);  // tinted when drawn, not rendered again
    // Draws on the same picture from here on; the fixture's draw() would make a new one and start
    // the cache again from nothing.
    picture->draw(buildDrawList(w));
    EXPECT_EQ(picture->painter().cachedTexts(), 1u);
    t.text = "Coins 125";
    picture->draw(buildDrawList(w));
    // The earlier words stay cached although nothing shows them any longer, so the count grows to
    // 2.
    EXPECT_EQ(picture->painter().cachedTexts(), 2u);
    t.fontSize = 20;
    picture->draw(buildDrawList(w));
    // Size is part of what identifies a cached text, so the same words at 20 are a further entry.
    EXPECT_EQ(picture->painter().cachedTexts(), 3u);
}

TEST_F(Offscreen, PicturesComeInDetailForAViewScaledUp) {
    SpritePtr box = w.service<Assets>().addSvg("box", svgRect(80, 60, "#FF0000"));
    SpritePtr apple = w.service<Assets>().addEmoji("apple", "🍎", 32);
    SDL_Surface* plain = source.surface(box->texture);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->w, 80);
    // Detail 2 asks for twice the pixels in each direction, 80 x 60 becoming 160 x 120.
    SDL_Surface* detailed = source.surface(box->texture, 2);
    ASSERT_NE(detailed, nullptr);
    EXPECT_EQ(detailed->w, 160);
    EXPECT_EQ(detailed->h, 120);
    // This point is outside the plain size, so it is red only if the picture really fills the
    // larger surface.
    EXPECT_TRUE(sameColor(sdl::pixelAt(detailed, 150, 110), Color::hex(0xFF0000)));
    // An emoji scales in the same way: 32 x 1.5 = 48.
    EXPECT_EQ(source.surface(apple->texture, 1.5f)->h, 48);
    EXPECT_EQ(source.surface(box->texture)->w, 80);  // the plain one stays
}

TEST_F(Offscreen, SavesAPng) {
    // Has to come first, as this is what creates `picture`.
    draw();
    const std::string path = ::testing::TempDir() + "offscreen_test.png";
    std::string error;
    ASSERT_TRUE(picture->savePng(path, error)) << error;
    // Reading the file back shows that it is a complete PNG of the view's size, not just that a
    // file was written.
    sdl::SurfacePtr back(IMG_Load(path.c_str()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 1280);
    EXPECT_EQ(back->h, 720);
    std::remove(path.c_str());
}

TEST_F(Offscreen, AMissingPictureIsALogMessageAndAnEmptySprite) {
    Assets& assets = w.service<Assets>();
    SpritePtr png = assets.addPng("photo", "/nonexistent/photo.png");
    // A failed load still gives a sprite, with texture -1, so callers can use the result without a
    // null check. Asking by an unknown name, further down, gives null.
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->texture, -1);
    // SDL keeps just the latest error text, so this is compared before the next failing load can
    // replace it.
    EXPECT_TRUE(log.contains("Cannot load the picture 'photo' from /nonexistent/photo.png: " +
                             std::string(IMG_GetError())));
    SpritePtr svg = assets.addSvg("broken", "not a picture");
    EXPECT_EQ(svg->texture, -1);
    SpritePtr ghost = assets.addEmoji("ghost", "x", 64);  // a letter, not in the emoji font
    EXPECT_EQ(ghost->texture, -1);
    // The ghost keeps the height that was asked for although it has no picture.
    EXPECT_EQ(ghost->height, 64);
    // One error for each failed load: the PNG, the SVG and the emoji.
    EXPECT_EQ(log.count(LogLevel::Error), 3);
    EXPECT_EQ(assets.sprite("nothing"), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 4);
    uiChild("Photo", {}).add<Image>().show(png);
    EXPECT_NE(draw(), nullptr);  // and drawing goes on
}

class NoFonts : public Offscreen {
  protected:
    // With the last flag false no substitute is found for the three unreadable files, so the test
    // runs without fonts even on a machine that has them installed.
    NoFonts()
        : Offscreen({"/nonexistent/a.ttf", "/nonexistent/b.ttf", "/nonexistent/c.ttf", false}) {}
};

TEST_F(NoFonts, MissingFontsAreLogMessagesNotCrashes) {
    EXPECT_TRUE(log.contains("Cannot read the font file /nonexistent/a.ttf; looking for another"));
    EXPECT_TRUE(log.contains("No font found for text, so it will not be drawn"));
    EXPECT_TRUE(log.contains("No font found for emoji, so it will not be drawn"));
    // The words would fill the box 490 to 790 by 320 to 400, the area counted at the end, so a
    // single changed pixel there means that text was drawn.
    text("Hello", {0, 0}, {300, 80});
    SpritePtr apple = w.service<Assets>().addEmoji("apple", "🍎", 64);
    EXPECT_EQ(apple->texture, -1);
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(countPixels(s, 490, 320, 790, 400, kCream).differing, 0);
}

class FallbackFonts : public Offscreen {
  protected:
    // The flag is true here, so a font installed on the machine can stand in for the unreadable
    // file; the test needs one to be present.
    FallbackFonts() : Offscreen({"/nonexistent/a.ttf", "", "", true}) {}
};

TEST_F(FallbackFonts, AnUnreadableFontFileFallsBackToAFoundOne) {
    EXPECT_TRUE(log.contains("Cannot read the font file /nonexistent/a.ttf; looking for another"));
    // Falling back is logged below the level of an error, and so is leaving the other two paths
    // empty.
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    // Reports the font file found in place of the one that could not be read.
    EXPECT_NE(fonts.file(sdl::FontFace::Regular), "");
    text("Hello", {0, 0}, {300, 80});
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    EXPECT_GT(countPixels(s, 490, 320, 790, 400, kCream).differing, 200);
}

}  // namespace
}  // namespace tilltime::test
