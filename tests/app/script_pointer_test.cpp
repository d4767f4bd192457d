// The script's pointer and key commands going through the real routing: tap, tap-at, drag,
// key, and the errors for targets that cannot be tapped.
#include <gtest/gtest.h>

#include "app/script_driver.hpp"
#include "app/script_host.hpp"
#include "app/trace_reader.hpp"
#include "engine/pointer_fixtures.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// Follows the pointer in the world while dragged, as the game's draggable payment objects do.
class Follow : public Behaviour<Follow> {
  public:
    static constexpr std::string_view kType = "Follow";
    // The object's centre jumps to the pointer with no grab offset, so a drag leaves it exactly at
    // the world point under the release. Depth is set to 0.
    void onDrag(const PointerEvent& e) override {
        const Vec2 p = Camera::main(world())->screenToWorld(e.position);
        object().setWorldPosition({p.x, p.y, 0});
    }
};

class TriggerNote : public Behaviour<TriggerNote> {
  public:
    static constexpr std::string_view kType = "TriggerNote";
    // Just the object carrying this behaviour writes a line, so one contact between Card and
    // Terminal gives one entry and not two.
    void onTriggerEnter(Collider2D& other) override {
        journal().push_back(object().name() + " met " + other.object().name());
    }
};

class BackKey : public Behaviour<BackKey> {
  public:
    static constexpr std::string_view kType = "BackKey";
    // Writes one entry for each frame in which the key counts as newly pressed, so the journal
    // shows how many frames saw the press.
    void update() override {
        if (world().service<Input>().keyPressed("Escape")) journal().push_back("back");
    }
};

class ScriptPointerTest : public test::ScriptHostTest {
  protected:
    ScriptPointerTest() {
        // The journal lies outside the fixture and outlives it, so it is emptied before and after
        // each test to keep entries from leaking into the next.
        journal().clear();
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "error") errors.push_back(fields.str());
        });
        loadScene(w, [](World& w) {
            addMainCamera(w).object().add<BackKey>();
            Object& c = addCanvas(w, "Canvas").object();
            addButton(c, "Pay", {0, 0}, {200, 80});
            addButton(c, "Hidden", {300, 0}, {100, 80});
            // Added after Hidden at the same centre, and larger, 160 x 160 against 100 x 80, so it
            // covers that button completely and takes its taps.
            addImage(c, "Sheet", {300, 0}, {160, 160});
            addButton(c, "Locked", {-300, 0}, {100, 80}).interactable = false;
            addButton(c, "Away", {0, 200}, {100, 80}).object().setActive(false);
            // The view is 1280 wide and positions count from its centre, so x = 2000 lies far
            // beyond the right edge at 640.
            addButton(c, "Offscreen", {2000, 0}, {100, 80});
            // A Text with no button, for the "has no hit area" error.
            c.createChild("Label").add<Text>();
            // Card and Terminal are one unit wide and six apart, so they can meet only when
            // something moves one of them.
            BoxCollider2D& card = addBox(w, "Card", {-3, -2}, {1, 1});
            card.object().add<Follow>();
            BoxCollider2D& terminal = addBox(w, "Terminal", {3, -2}, {1, 1});
            terminal.object().add<TriggerNote>();
        });
    }
    ~ScriptPointerTest() override { journal().clear(); }

    Lines errors;
};

TEST_F(ScriptPointerTest, TapByPathNameOrPointFiresTheButton) {
    // Pay is 200 x 80 around the screen centre (640, 360), so it spans 540 to 740 by 320 to 400,
    // and the point (690, 370) falls inside it.
    EXPECT_EQ(play("tap /Canvas/Pay\ntap Pay\ntap-at 690 370\n"), 0);
    EXPECT_EQ(takeJournal(), (Lines{"Pay.onClick", "Pay.onClick", "Pay.onClick"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScriptPointerTest, CoveredAndLockedButtonsDoNotFire) {
    // A tap that lands on a cover or a locked button is no script error: the status stays 0 and
    // just the click is missing. Compare the table below, where the target itself cannot be
    // tapped.
    EXPECT_EQ(play("tap Hidden\ntap Locked\n"), 0);
    EXPECT_EQ(takeJournal(), Lines{});
    // With the sheet out of the way the same command fires, which shows that the cover was what
    // stopped it.
    w.find("Sheet")->setActive(false);
    EXPECT_EQ(play("tap Hidden\n"), 0);
    EXPECT_EQ(takeJournal(), (Lines{"Hidden.onClick"}));
}

struct BadTap {
    const char* line;
    const char* says;
};

TEST_F(ScriptPointerTest, UntappableTargetsStopTheRun) {
    const BadTap table[] = {
        {"tap Nowhere", "no object matches 'Nowhere'"},
        {"tap Away", "/Canvas/Away is not active"},
        {"tap /Canvas/Label", "/Canvas/Label has no hit area"},
        {"tap Offscreen", "/Canvas/Offscreen is off the screen"},
        {"tap", "usage: tap TARGET"},
        {"tap-at 10", "usage: tap-at X Y"},
        {"tap-at 10 y", "usage: tap-at X Y"},
        {"drag Card 10", "usage: drag TARGET X Y"},
        {"drag Away 10 10", "/Canvas/Away is not active"},
        {"key Esc", "there is no key named 'Esc'"},
    };
    for (const BadTap& c : table) {
        errors.clear();
        EXPECT_EQ(play(std::string("frames 1\n") + c.line + "\n"), 2) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(jsonField(errors[0], "line"), "2") << c.line;
        EXPECT_NE(jsonField(errors[0], "msg").value_or("").find(c.says), std::string::npos)
            << c.line << " said " << errors[0];
    }
    // Checked once after the loop: no row may have clicked a button on its way to its error.
    EXPECT_EQ(takeJournal(), Lines{});
}

TEST_F(ScriptPointerTest, DragCarriesAColliderOntoAnother) {
    // The terminal's centre is at world (3, -2): screen (940, 560).
    EXPECT_EQ(play("drag Card 940 560\n"), 0);
    EXPECT_EQ(takeJournal(), (Lines{"Terminal met Card"}));
    // Screen to world is 100 pixels a unit with y turned over: (940 - 640) / 100 = 3 and (360 -
    // 560) / 100 = -2.
    EXPECT_EQ(w.find("Card")->worldPosition(), (Vec3{3, -2, 0}));
}

TEST_F(ScriptPointerTest, KeyIsSeenInOneFrame) {
    // Three more frames after Escape add no entry, so the press lasts one frame. `key Back` is
    // seen by the same Escape check, and as no `frames` follows it, the command itself has to step
    // the frame that notices it.
    EXPECT_EQ(play("key Escape\nframes 3\nkey Back\n"), 0);
    EXPECT_EQ(takeJournal(), (Lines{"back", "back"}));
}

}  // namespace
}  // namespace tilltime::test
