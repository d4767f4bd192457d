// Sprites sized by pixels: their natural size, a chosen size, and the free operations that go
// through the sizing component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/pointer_fixtures.hpp"
#include "game/presentation/custom_sprite.hpp"
#include "game/presentation/extension_methods.hpp"

namespace tilltime::test {
namespace {

// Only the two sizes are set, because the scales expected below depend on nothing else in the
// sprite.
SpritePtr picture(int width, int height) {
    auto s = std::make_shared<Sprite>();
    s->width = width;
    s->height = height;
    return s;
}

class SpriteSizing : public ::testing::Test {
  protected:
    SpriteSizing() {
        w.log().addSink([this](LogLevel level, const std::string& m) {
            if (level == LogLevel::Error) errors.push_back(m);
        });
    }
    // A 4 x 1 unit sprite (400 x 100 pixels), drawn at scale (3, 2), with a sizing component.
    void build(bool sizing = true) {
        // No operation in these tests yields the scale (3, 2), so finding it afterwards proves
        // that the object was left alone.
        loadScene(w, [this, sizing](World& world) {
            Object& o = world.createObject("Sprite");
            o.transform.scale = {3, 2, 1};
            renderer = &o.add<SpriteRenderer>();
            renderer->sprite = picture(400, 100);
            if (sizing) custom = &o.add<CustomSprite>();
        });
    }
    Vec3 scale() const { return renderer->object().transform.scale; }

    World w;
    SpriteRenderer* renderer = nullptr;
    CustomSprite* custom = nullptr;
    std::vector<std::string> errors;
};

TEST_F(SpriteSizing, PixelPerfectDrawsTheSpriteAtItsNaturalSizeAndRecordsIt) {
    build();
    stepFrames(w, 1);
    custom->PixelPerfect();
    EXPECT_EQ(scale(), (Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(custom->width, 400);
    EXPECT_FLOAT_EQ(custom->height, 100);
    EXPECT_EQ(custom->customPixelVector, (Vec2{400, 100}));
}

TEST_F(SpriteSizing, CustomPixelScalesTheSpriteToTheChosenPixels) {
    build();
    stepFrames(w, 1);
    // Each axis is the chosen size over the measured one: 200 / 400 = 0.5 and 100 / 100 = 1. The
    // starting scale (3, 2) does not enter into it.
    custom->customPixelVector = {200, 100};
    custom->CustomPixel();
    EXPECT_EQ(scale(), (Vec3{0.5f, 1, 1}));
}

TEST_F(SpriteSizing, ASwappedSpriteIsMeasuredOnTheNextFrame) {
    build();
    stepFrames(w, 1);
    // The component keeps the size it measured last, so the first call still divides by 400 and
    // gives 0.5. After one more frame it divides by the new width, 200 / 100 = 2.
    renderer->sprite = picture(100, 100);
    custom->customPixelVector = {200, 100};
    custom->CustomPixel();
    EXPECT_EQ(scale(), (Vec3{0.5f, 1, 1})) << "still the old measurement";
    stepFrames(w, 1);
    custom->CustomPixel();
    EXPECT_EQ(scale(), (Vec3{2, 1, 1}));
}

TEST_F(SpriteSizing, BeforeTheFirstFrameTheSpriteIsMeasuredOnTheSpotAndNoSizeChangesNothing) {
    build();
    // No frame has been stepped since the scene was built, yet the result already rests on the
    // real size: 800 / 400 = 2 and 50 / 100 = 0.5.
    ExtensionMethods::MakeCustomPixel(*renderer, 800, 50);
    EXPECT_EQ(scale(), (Vec3{2, 0.5f, 1}));
    renderer->sprite = nullptr;
    stepFrames(w, 1);
    custom->CustomPixel();
    custom->PixelPerfect();
    EXPECT_EQ(scale(), (Vec3{2, 0.5f, 1})) << "no sprite: no division by zero, no change";
}

TEST_F(SpriteSizing, TheFreeOperationsGoThroughTheSizingComponent) {
    build();
    stepFrames(w, 1);
    // The free operation stores the size in the component before scaling by it: 100 / 400 = 0.25
    // and 200 / 100 = 2.
    ExtensionMethods::MakeCustomPixel(*renderer, 100, 200);
    EXPECT_EQ(custom->customPixelVector, (Vec2{100, 200}));
    EXPECT_EQ(scale(), (Vec3{0.25f, 2, 1}));
    ExtensionMethods::MakePixelPerfect(*renderer);
    EXPECT_EQ(scale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteSizing, WithoutAnEnabledSizingComponentTheFreeOperationsOnlyReportIt) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "disabled" : "missing");
        errors.clear();
        // A build without the component does not assign this pointer, so it is cleared here to
        // keep the check below from reaching a component of an earlier scene.
        custom = nullptr;
        build(present);
        if (custom) custom->setEnabled(false);
        stepFrames(w, 1);
        ExtensionMethods::MakePixelPerfect(*renderer);
        ExtensionMethods::MakeCustomPixel(*renderer, 10, 10);
        EXPECT_EQ(scale(), (Vec3{3, 2, 1}));
        // One message from each of the two calls. The list is cleared at the start of each pass,
        // so the count does not carry over.
        EXPECT_EQ(errors, (std::vector<std::string>(2, "No Custom Sprite Component Found..")));
    }
}

}  // namespace
}  // namespace tilltime::test
