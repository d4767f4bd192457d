// The payment terminal: what a card, a phone or a customer's face dropped on it sets off, second
// by second, up to the end of the level; one payment per terminal; the first result of a level
// stands.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_fixtures.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "game/checkout/payment_method.hpp"
#include "game/checkout/ui_drag_object.hpp"
#include "game/level/ui_helper.hpp"
#include "game/state/constants.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// One thing that happened, at a game time.
struct Beat {
    // In a recorded beat the time is the game time; in the tables below it is counted in seconds
    // from the contact or the press.
    std::string what;
    double at;
};

// One list takes the beats of all the objects and the noted log lines, so it also keeps the order
// of things that happen in the same frame.
std::vector<Beat>& beats() {
    static std::vector<Beat> all;
    return all;
}

// Notes "name on" and "name off" as its object is shown and hidden, and "name shows S" when the
// sprite of the object's Image changes to S while it is shown.
class Beats : public Behaviour<Beats> {
  public:
    static constexpr std::string_view kType = "Beats";
    std::string name;

    void note(const std::string& what) { beats().push_back({name + " " + what, time().time}); }
    void onEnable() override {
        note("on");
        // Remembers the picture the object appears with, so that showing it does not count as a
        // change of sprite.
        shownSprite_ = sprite();
    }
    void onDisable() override { note("off"); }
    // Compares once a frame, so two changes within one frame would give a single beat, for the
    // last of them.
    void lateUpdate() override {
        if (sprite() == shownSprite_) return;
        shownSprite_ = sprite();
        note("shows " + (shownSprite_ ? shownSprite_->name : std::string("nothing")));
    }

  private:
    SpritePtr sprite() const {
        const Image* image = object().get<Image>();
        // An object without an Image gives null each time, so it never notes a change of picture.
        return image ? image->sprite : nullptr;
    }
    SpritePtr shownSprite_;
};

SpritePtr picture(std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = sprite->height = 64;
    return sprite;
}

// The log lines of the payment and of the level's end, as beats.
const std::set<std::string> kNotedLines{"Here", "Now Here", "Boy", "Girl", "Kid", "Level Complete"};

// The canvas centre is at (640, 360) and screen y runs downwards, so the button at y = -250 on the
// canvas is at 360 + 250 = 610.
const Vec2 kButtonOnScreen{640, 610};  // the make-payment button, below the terminal

class PaymentMethodTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Constants::resetToInitialValues();
        beats().clear();
        // Both sinks are in place before the scene loads. The first keeps the lines for count(),
        // the second turns the noted ones into beats.
        w.log().addSink(logs.sink());
        w.log().addSink([this](LogLevel, const std::string& m) {
            if (kNotedLines.count(m)) beats().push_back({"log " + m, w.time().time});
        });
        loadScene(w, [this](World& w) { build(w); });
        w.step(kFrame);
        // Building the scene shows and hides objects that carry Beats. Clearing here, after the
        // first frame, lets each test start from an empty list.
        beats().clear();
    }
    void TearDown() override { beats().clear(); }

    // The terminal at the origin with a 2 × 2 trigger area, its screens and indicators (all
    // hidden), the make-payment button on a canvas, the gameplay manager, and the payment
    // objects well away from the terminal.
    void build(World& w) {
        Object& camera = w.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform.position = {0, 0, -10};
        camera.add<Camera>();

        screen = &w.createObject("GamePlayManager").add<UIHelper>();

        Object& terminal = w.createObject("Terminal");
        area = &terminal.add<BoxCollider2D>();
        area->size = {2, 2};
        pay = &terminal.add<PaymentMethod>();

        Object& front = shown(w, "PhoneFrontSide");
        Image& frontImage = front.add<Image>();
        frontImage.raycastTarget = false;
        frontImage.sprite = picture("PhoneFront");
        // The child has its own Beats because it is hidden a second after the contact while its
        // parent stays on screen.
        front.createChild("PhoneDetail").add<Beats>().name = "PhoneDetail";
        pay->PhoneFrontSide = &front;
        pay->PhoneBackSide = picture("PhoneBack");
        pay->QRScanningOnScreen = &shown(w, "QRScanningOnScreen");
        pay->ScanningMobile = &shown(w, "ScanningMobile");
        pay->SuccessLine = &shown(w, "SuccessLine");
        pay->ScanningCard = &shown(w, "ScanningCard");
        pay->EyeScanning = &shown(w, "EyeScanning");
        pay->PaymentSuccessFul = &shown(w, "PaymentSuccessFul");
        pay->PaymentText = &shown(w, "PaymentText");

        Object& canvas = w.createObject("Canvas");
        canvas.add<Canvas>();
        Object& button = canvas.createChild("MakePaymentBtn");
        button.transform.position = {0, -250, 0};
        button.add<Image>().size = {200, 80};
        // The press reaches the terminal through the button's click event, by operation name, so
        // the tests go the player's way and do not call PaymentDone themselves.
        button.add<Button>().onClick.add(*pay, "PaymentDone");
        button.add<Beats>().name = "MakePaymentBtn";
        button.setActive(false);
        pay->MakePaymentBtn = &button;

        // Each pair is an object's name and its tag. They differ for the phone and the faces, and
        // it is the tag the terminal goes by.
        const std::pair<const char*, const char*> payers[] = {
            {"Card", "Card"},     {"Phone", "Mobile"}, {"BoyFace", "Boy"},
            {"GirlFace", "Girl"}, {"KidFace", "Kid"},  {"Apple", "Untagged"}};
        // The six payers stand one unit apart from y = 3 down to -2, with boxes half a unit wide,
        // so they touch neither each other nor the terminal, which ends at x = 1.
        float y = 3;
        for (const auto& [name, tag] : payers) {
            Object& o = w.createObject(name);
            o.setTag(tag);
            o.transform.position = {5, y, 0};
            y -= 1;
            BoxCollider2D& box = o.add<BoxCollider2D>();
            box.size = {0.5f, 0.5f};
            box.isTrigger = false;  // payment objects meet the terminal, not each other
            o.add<Beats>().name = name;
        }
    }

    // A hidden indicator object that notes when it is shown and hidden.
    static Object& shown(World& w, std::string name) {
        // The name is copied here and moved only in the next line; the other way round the object
        // would be created with an emptied name.
        Object& o = w.createObject(name);
        o.add<Beats>().name = std::move(name);
        o.setActive(false);
        return o;
    }

    // The name has to exist, as the result is dereferenced unchecked. Hidden objects must be found
    // too, since tests ask a payer that was taken whether it is active.
    Object& payer(const char* name) const { return *w.find(name); }
    // Only moves the object onto the terminal. The contact comes with the next frame, which lets a
    // test drop two objects in the same one.
    void drop(const char* name) const { payer(name).transform.position = {0, 0.5f, 0}; }

    // Press and release each get a frame of their own, as a click needs both. On return the clock
    // stands at the frame of the release, which the tests take as time zero of the press.
    void tapButton() {
        w.service<Input>().pointerDown(kButtonOnScreen);
        w.step(kFrame);
        w.service<Input>().pointerUp(kButtonOnScreen);
        w.step(kFrame);
    }

    static std::vector<Beat> takeBeats() { return std::exchange(beats(), {}); }

    // Counts whole messages, so "Now Here" does not add to the count of "Here".
    int count(const std::string& message) const {
        int n = 0;
        for (const auto& line : logs.lines) n += line.message == message;
        return n;
    }

    LogCapture logs;
    World w;
    UIHelper* screen = nullptr;
    PaymentMethod* pay = nullptr;
    BoxCollider2D* area = nullptr;
};

// The beats in order, each within two frames of its time after `mark`.
void expectBeats(const std::vector<Beat>& actual, double mark, const std::vector<Beat>& expected) {
    std::vector<std::string> actualNames, expectedNames;
    for (const Beat& b : actual) actualNames.push_back(b.what);
    for (const Beat& b : expected) expectedNames.push_back(b.what);
    // The names are compared first, and equal lists have equal lengths, so the loop below can
    // index both. A failure here leaves this function only; the calling test goes on.
    ASSERT_EQ(actualNames, expectedNames);
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i].at - mark, expected[i].at, 2.5 * kFrame) << actual[i].what;
}

// --- each method, from the contact to the end of the level ---

struct Method {
    // One way to pay: the object to drop, the beats that follow the contact and the beats that
    // follow the press of the button.
    const char* name;
    const char* payer;
    std::vector<Beat> fromContact;
    std::vector<Beat> fromPress;
};

// What a press sets off for the card and the faces. The phone needs a list of its own, because its
// picture is hidden by the press as well.
const std::vector<Beat> kPressed{{"MakePaymentBtn off", 0},
                                 {"SuccessLine on", 0},
                                 {"PaymentSuccessFul on", 1},
                                 {"log Level Complete", 5}};

// The three faces differ only in the logged kind and in the object that is hidden. The scan lasts
// 3 s, the longest of the methods.
std::vector<Beat> eyeScan(const std::string& face, const std::string& kind) {
    return {{"log Here", 0},       {"log " + kind, 0},     {face + " off", 0},
            {"EyeScanning on", 0}, {"EyeScanning off", 3}, {"MakePaymentBtn on", 3},
            {"PaymentText on", 3}};
}

// Beats with equal times still have to come in the listed order: the card goes after its scanning
// indicator is on, while a face goes before the eye scan shows.
const Method kMethods[] = {
    {"Card",
     "Card",
     {{"log Here", 0},
      {"ScanningCard on", 0},
      {"Card off", 0},
      {"ScanningCard off", 1},
      {"MakePaymentBtn on", 1},
      {"PaymentText on", 1}},
     kPressed},
    {"Phone",
     "Phone",
     {{"log Here", 0},
      {"log Now Here", 0},
      {"Phone off", 0},
      {"PhoneFrontSide on", 0},
      {"PhoneDetail on", 0},
      {"PhoneDetail off", 1},
      {"ScanningMobile on", 1},
      {"PhoneFrontSide shows PhoneBack", 1},
      {"QRScanningOnScreen on", 2.5},
      {"ScanningMobile off", 2.5},
      {"MakePaymentBtn on", 2.5},
      {"PaymentText on", 2.5}},
     {{"MakePaymentBtn off", 0},
      {"PhoneFrontSide off", 0},
      {"SuccessLine on", 0},
      {"PaymentSuccessFul on", 1},
      {"log Level Complete", 5}}},
    {"Boy", "BoyFace", eyeScan("BoyFace", "Boy"), kPressed},
    {"Girl", "GirlFace", eyeScan("GirlFace", "Girl"), kPressed},
    {"Kid", "KidFace", eyeScan("KidFace", "Kid"), kPressed},
};

class PaymentMethodTimeline : public PaymentMethodTest,
                              public ::testing::WithParamInterface<Method> {};

TEST_P(PaymentMethodTimeline, FromTheContactToTheEndOfTheLevel) {
    const Method& m = GetParam();
    drop(m.payer);
    w.step(kFrame);
    const double contact = w.time().time;
    // The area is switched off in the very frame of the contact, which is what keeps a second
    // object from paying.
    EXPECT_FALSE(area->enabled());
    stepFrames(w, 4 * 60);  // every method offers the button by then
    expectBeats(takeBeats(), contact, m.fromContact);
    // The scan alone does not finish the level; that takes the button.
    EXPECT_FALSE(Constants::isLevelCompleted);

    tapButton();
    const double press = w.time().time;
    // Six seconds run past the last beat, due 5 s after the press, so a second completion would
    // show up as an extra beat.
    stepFrames(w, 6 * 60);
    expectBeats(takeBeats(), press, m.fromPress);
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(Constants::LevelCompleteCounter, 1);
    EXPECT_EQ(count("Here"), 1);
}

INSTANTIATE_TEST_SUITE_P(Methods, PaymentMethodTimeline, ::testing::ValuesIn(kMethods),
                         NameEachCase());

// --- one payment per terminal ---

struct SecondDrop {
    const char* name;
    // With 0 no frame runs between the drops, so both objects lie on the terminal when contacts
    // are looked for, and the card is still the one expected to be taken.
    int framesBetween;
};

class PaymentMethodSecondDrop : public PaymentMethodTest,
                                public ::testing::WithParamInterface<SecondDrop> {};

TEST_P(PaymentMethodSecondDrop, OnlyTheFirstPaymentObjectIsTaken) {
    drop("Card");
    stepFrames(w, GetParam().framesBetween);
    drop("Phone");
    // Four seconds would be enough for the phone's whole course of 2.5 s, had it been started by
    // the second drop.
    stepFrames(w, 4 * 60);
    EXPECT_FALSE(area->enabled());
    EXPECT_EQ(count("Here"), 1);
    // In the tables above this line belongs to the phone's course alone, so none of it may have
    // begun.
    EXPECT_EQ(count("Now Here"), 0);
    EXPECT_FALSE(payer("Card").activeSelf());
    EXPECT_TRUE(payer("Phone").activeSelf());
    EXPECT_FALSE(pay->PhoneFrontSide->activeSelf());
    EXPECT_FALSE(pay->ScanningMobile->activeSelf());
    EXPECT_FALSE(pay->QRScanningOnScreen->activeSelf());
    EXPECT_TRUE(pay->MakePaymentBtn->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Drops, PaymentMethodSecondDrop,
                         ::testing::Values(SecondDrop{"Together", 0}, SecondDrop{"NextFrame", 1},
                                           SecondDrop{"HalfASecondLater", 30}),
                         NameEachCase());

// --- objects the terminal does not know ---

struct Tag {
    const char* name;
    const char* tag;
};

class PaymentMethodUnknownTag : public PaymentMethodTest,
                                public ::testing::WithParamInterface<Tag> {};

TEST_P(PaymentMethodUnknownTag, OnlyLogsHereAndLeavesTheTerminalOpen) {
    // The tag is changed before the drop, so the terminal meets the object with the tag of the
    // row.
    payer("Apple").setTag(GetParam().tag);
    drop("Apple");
    w.step(kFrame);
    const double contact = w.time().time;
    stepFrames(w, 6 * 60);
    expectBeats(takeBeats(), contact, {{"log Here", 0}});
    EXPECT_TRUE(payer("Apple").activeSelf());
    EXPECT_TRUE(area->enabled());

    // The apple still lies on the terminal, so an object that was not accepted must not block the
    // next one.
    drop("Card");  // the terminal still takes a payment
    w.step(kFrame);
    EXPECT_FALSE(payer("Card").activeSelf());
    EXPECT_TRUE(pay->ScanningCard->activeSelf());
}

// The tags are near misses in case, by a trailing blank or by a plural, so the comparison has to
// be exact.
INSTANTIATE_TEST_SUITE_P(Tags, PaymentMethodUnknownTag,
                         ::testing::Values(Tag{"untagged", "Untagged"},
                                           Tag{"lower case card", "card"},
                                           Tag{"upper case CARD", "CARD"},
                                           Tag{"Mobile with a trailing blank", "Mobile "},
                                           Tag{"Boys", "Boys"}, Tag{"Player", "Player"}),
                         NameEachCase());

// --- the first result of a level stands ---

struct Earlier {
    const char* name;
    bool failed;  // how the level ended before the payment: failed, or else completed
    // How often the level may count as completed in the end: 0 after a failure, and 1, not 2, when
    // the level was already complete before the payment got there.
    int completions;
};

class PaymentMethodFirstResult : public PaymentMethodTest,
                                 public ::testing::WithParamInterface<Earlier> {};

TEST_P(PaymentMethodFirstResult, APaymentDoesNotChangeALevelThatHasEnded) {
    const Earlier& e = GetParam();
    drop("Card");
    // In 90 frames, 1.5 s, the card's scan of 1 s is over and the button is there to be tapped.
    stepFrames(w, 90);
    tapButton();
    // Two seconds after the press the success message is up, but the level's end, due at 5 s, is
    // still to come. The other result has to fall in that gap.
    stepFrames(w, 2 * 60);
    // A customer's patience or the customer loop ended the level meanwhile.
    e.failed ? screen->levelFailFunction() : screen->levelCompleteFunction();
    // Brings the time to 6 s after the press, past the moment when the payment tries to complete
    // the level.
    stepFrames(w, 4 * 60);
    EXPECT_TRUE(pay->PaymentSuccessFul->activeSelf());
    EXPECT_EQ(Constants::isLevelCompleted, !e.failed);
    EXPECT_EQ(Constants::isLevelFailed, e.failed);
    EXPECT_EQ(Constants::LevelCompleteCounter, e.completions);
    EXPECT_EQ(count("Level Complete"), e.completions);
}

INSTANTIATE_TEST_SUITE_P(Results, PaymentMethodFirstResult,
                         ::testing::Values(Earlier{"Failed", true, 0},
                                           Earlier{"Completed", false, 1}),
                         NameEachCase());

// --- by hand ---

TEST_F(PaymentMethodTest, ACardDraggedOntoTheTerminalPaysForTheLevel) {
    Object& card = payer("Card");
    card.transform.position = {-4, -2, 0};
    // Only this test makes a payer draggable; the others set its position directly.
    card.add<UIDragObject>();
    Input& input = w.service<Input>();
    // A unit in the scene is 100 pixels: 640 - 4 × 100 = 240 and 360 + 2 × 100 = 560.
    input.pointerDown({240, 560});  // the card, seen through the camera
    w.step(kFrame);
    // This is (-2.4, -1) in the scene. The card's right edge is then at -2.15, short of the
    // terminal's left edge at -1, so nothing may happen yet.
    input.pointerMove({400, 460});
    w.step(kFrame);
    EXPECT_TRUE(card.activeSelf());
    input.pointerMove({640, 360});  // over the terminal
    w.step(kFrame);
    EXPECT_FALSE(card.activeSelf());
    EXPECT_TRUE(pay->ScanningCard->activeSelf());
    // The contact counts during the drag, so the release comes when the card is already hidden and
    // must do no harm.
    input.pointerUp({640, 360});
    w.step(kFrame);

    // One frame more than the card's scan of 1 s, after which the button has to be there.
    stepFrames(w, 61);
    ASSERT_TRUE(pay->MakePaymentBtn->activeSelf());
    tapButton();
    stepFrames(w, 5 * 60 + 2);
    EXPECT_TRUE(Constants::isLevelCompleted);
    EXPECT_EQ(count("Level Complete"), 1);
}

}  // namespace
}  // namespace tilltime::test
