// The aisle: moving between its three stops, the buttons of each stop, the wheels.
#include "game/shop_fixture.hpp"

namespace tilltime::test {
namespace {

class MarketScrollerTest : public ShopTest {
  protected:
    // Opens a level with the customer standing at stop 0.
    void arrive() {
        open(1);
        wait(3.1);
    }
    std::string buttons() const {
        std::string shown;
        if (s.backBtn->activeSelf()) shown += "Back";
        if (s.nextBtn->activeSelf()) shown += shown.empty() ? "Next" : "+Next";
        return shown.empty() ? "none" : shown;
    }
};

TEST_F(MarketScrollerTest, StartHidesBothButtonsAndShowsNextAfterThreeSeconds) {
    open(1);
    EXPECT_EQ(MarketScroller::Instance.get(), s.aisle);
    EXPECT_EQ(buttons(), "none");
    EXPECT_TRUE(s.aisle->isMovingForward);
    wait(2.2);  // the customer arrives
    EXPECT_FALSE(s.aisle->isMovingForward);
    EXPECT_FALSE(s.overlay->activeSelf());
    EXPECT_EQ(buttons(), "Next");
    EXPECT_TRUE(s.orderBox->activeSelf());
}

TEST_F(MarketScrollerTest, EachStopShowsItsButtonsFiveSecondsAfterTheMove) {
    struct Move {
        const char* press;
        int stop;
        const char* clip;
        const char* buttons;
    };
    const Move moves[] = {{"Next", 1, "Anim1", "Back+Next"},
                          {"Next", 2, "Anim2", "Back"},
                          {"Back", 1, "Anim3", "Back+Next"},
                          {"Back", 0, "Anim4", "Next"}};
    arrive();
    for (const Move& m : moves) {
        tap(std::string(m.press) == "Next" ? s.nextBtn : s.backBtn);
        EXPECT_EQ(s.aisle->counter, m.stop);
        EXPECT_TRUE(s.aisle->Anim->isPlaying(m.clip)) << m.clip;
        EXPECT_EQ(buttons(), "none") << m.clip;
        EXPECT_TRUE(s.overlay->activeSelf());
        EXPECT_FALSE(s.orderBox->activeSelf());
        EXPECT_EQ(playing(), std::vector<int>{0});  // walking
        wait(4.9);
        EXPECT_EQ(buttons(), "none") << m.clip;
        wait(0.2);
        EXPECT_EQ(buttons(), m.buttons) << m.clip;
        EXPECT_TRUE(s.orderBox->activeSelf());
        EXPECT_FALSE(s.overlay->activeSelf());
        EXPECT_EQ(playing(), std::vector<int>{4});  // standing, facing front
        EXPECT_FALSE(s.aisle->isMovingForward || s.aisle->isMovingBack);
    }
}

TEST_F(MarketScrollerTest, WheelsTurnByThreeDegreesAFrameInTheDirectionOfTravel) {
    struct Turn {
        bool forward, back;
        float degrees;
    };
    arrive();
    for (const Turn& t : {Turn{true, false, -3}, Turn{false, true, 3}, Turn{true, true, 0},
                          Turn{false, false, 0}}) {
        s.aisle->isMovingF(t.forward);
        s.aisle->isMovingB(t.back);
        const float before = s.wheels[3]->transform.euler.z;
        frames(2);
        for (Object* wheel : s.wheels)
            EXPECT_FLOAT_EQ(wheel->transform.euler.z, s.wheels[3]->transform.euler.z);
        EXPECT_FLOAT_EQ(s.wheels[3]->transform.euler.z - before, 2 * t.degrees);
    }
}

TEST_F(MarketScrollerTest, ShowNextButtonActsAtTheEntranceOnly) {
    arrive();
    tap(s.nextBtn);
    wait(5.1);
    s.aisle->ShowNextButton();
    EXPECT_EQ(buttons(), "Back+Next");
    tap(s.nextBtn);
    wait(5.1);
    s.aisle->ShowNextButton();
    EXPECT_EQ(buttons(), "Back");
}

// Mended: the stop never leaves 0 to 2, and a move runs to its end before the next.
TEST_F(MarketScrollerTest, TheStopStaysWithinTheAisle) {
    arrive();
    s.aisle->Back();
    EXPECT_EQ(s.aisle->counter, 0);
    s.aisle->Next();
    s.aisle->Next();  // during the move: ignored
    EXPECT_EQ(s.aisle->counter, 1);
    wait(5.1);
    s.aisle->Next();
    wait(5.1);
    s.aisle->Next();
    EXPECT_EQ(s.aisle->counter, 2);
    EXPECT_EQ(buttons(), "Back");
}

// Mended: a customer lost in the middle of a move leaves the next one at stop 0 with only the
// Next button, and the move's end-of-move calls do nothing.
TEST_F(MarketScrollerTest, ACustomerLostMidMoveLeavesTheNextAtTheEntrance) {
    open(1);
    wait(3.1);
    tap(s.nextBtn);
    wait(1.0);
    tap(s.nextBtn);  // hidden while moving: nothing
    ASSERT_EQ(s.aisle->counter, 1);
    s.bar->fillAmount = 0.001f;
    wait(0.35);  // lost
    ASSERT_EQ(s.bar->fillAmount, 0.0f);
    EXPECT_EQ(s.aisle->counter, 0);
    EXPECT_EQ(buttons(), "Next");
    EXPECT_FALSE(s.overlay->activeSelf());

    wait(4.0);  // past the move's end, and the next customer has come
    EXPECT_EQ(Constants::customerCount, 1);
    EXPECT_EQ(buttons(), "Next");
    EXPECT_EQ(s.aisle->counter, 0);
    EXPECT_TRUE(s.aisle->isMovingBack);  // the move's Stop did not run

    wait(2.0);
    tap(s.nextBtn);
    EXPECT_EQ(s.aisle->counter, 1);
    wait(5.1);
    EXPECT_EQ(buttons(), "Back+Next");
}

}  // namespace
}  // namespace tilltime::test
