// The "GamePlay" scene answers every tap: a tap that does nothing useful (a good nobody wants,
// a locked till key, a good rung up already, anything tapped while the aisle moves, a coin on
// its way to the hand) wobbles what was tapped, plays the soft "no" and writes a trace line, and
// changes nothing else. A customer's face follows their patience, and a walk-out is seen and heard
// at once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/presentation/mood_face.hpp"
#include "game/presentation/refuse_tap.hpp"
#include "scenes/gameplay_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// Drives taps and patience through the real scene and compares what the player sees, hears and can
// change before and after. The fixture supplies the opened scene, the log lines and the sounds;
// this class adds an exact-line counter and a text snapshot of the game. The wrong-tap cases bring
// the level to the right moment, take a snapshot, tap once and expect the same snapshot back. The
// remaining tests cover the clean sale, the mood sprite and the walk-out.
class GamePlayFeedback : public GamePlayScene {
  protected:
    // Matches whole lines, so a refusal that names another key or good does not count.
    int linesOf(const std::string& line) const {
        int n = 0;
        for (const std::string& l : logLines) n += l == line;
        return n;
    }

    // Everything a tap could change: the game-wide state, the visit, the till, the change owed,
    // the aisle's stop and which goods can be picked.
    std::string state() {
        // Snapshots are only compared with each other within one test, so raw sprite addresses are
        // good enough to show that an order slot changed. The patience fill and the clock's timer
        // are not read here: they move with time, and a tap itself runs two frames.
        std::ostringstream out;
        Constants::forEachField([&](std::string_view name, const Constants::FieldValue& v) {
            out << name << '=';
            std::visit([&](const auto& x) { out << x; }, v);
            out << ' ';
        });
        out << "visit=" << main->visitNumber() << main->visitOngoing()
            << " priced=" << main->isOneTimePressed << " price=" << main->itemPrice
            << " stop=" << aisle->counter << " till=" << till->TotalAmount << ','
            << till->ItemCounter << ',' << till->ScreenText->text << ','
            << till->CalculatorScreen->text << " keys=";
        for (const std::string& k : interactableKeys()) out << k << ',';
        out << " owed=" << cash->RemainingBalanceText->text << " wall=";
        for (const Items& item : main->itemsArray)
            out << (item.itemsOnWall->get<Button>()->interactable ? '1' : '0');
        for (const Ref<Image>& slot : main->ItemsInOrderList) out << slot->sprite.get() << ',';
        return out.str();
    }
};

enum class Wrong {
    UnwantedGood,
    LockedKey,
    GoodRungUpAlready,
    TapWhileTheAisleMoves,
    CoinOnItsWay
};

struct WrongTap {
    const char* name;
    Wrong kind;
    const char* line;  // the trace line
};

class GamePlayWrongTap : public GamePlayFeedback, public ::testing::WithParamInterface<WrongTap> {};

// Each case first plays properly up to the moment where its tap is wrong, then all share the same
// checks.
TEST_P(GamePlayWrongTap, WobblesSaysNoAndChangesNothing) {
    const WrongTap& c = GetParam();
    const int banana = 1;  // the customer wants grapes (2), at the entrance; price 15
    open(1, {2, 15});
    closeObjective();
    waitForTheCustomer();
    Object* tapped = nullptr;
    switch (c.kind) {
        case Wrong::UnwantedGood:
            tapped = &wallGood(banana);
            break;
        case Wrong::LockedKey:
        // Both cases need the good tapped once and its tag down. With the price at 15 the first
        // digit to key is 1, so 5 is still locked, while a second tap on the good finds it rung
        // up.
        case Wrong::GoodRungUpAlready:
            pick({2});
            waitForTheCounter();
            tap(counterGood(0));
            waitForTheTag();
            tapped = c.kind == Wrong::LockedKey ? &key("5") : &counterGood(0);
            break;
        case Wrong::CoinOnItsWay:
            ringUp(2, 15);
            waitForTheChange();
            tap(coin(2));  // 5 owed: the two flies to the hand, and 3 are still owed
            tapped = &coin(2);
            break;
        case Wrong::TapWhileTheAisleMoves:
            tap(*aisle->NextBtn);
            // Long enough for the walk to be under way, but not over: the overlay must still be up
            // to take the tap.
            wait(1);
            tapped = &at("/Playfield/Market/MoveOverlay");
            break;
    }
    ASSERT_NE(tapped, nullptr);
    // Taken after the setup, whose own taps change the state, and right before the tap under test.
    const std::string before = state();
    const int nopes = soundsOf("nope");
    tap(*tapped);
    // An absolute count, unlike the sound's: it also shows that the setup's taps did not write
    // this line.
    EXPECT_EQ(linesOf(c.line), 1);
    EXPECT_EQ(soundsOf("nope"), nopes + 1);
    EXPECT_EQ(state(), before);
    RefuseTap* refuse = tapped->get<RefuseTap>();
    ASSERT_NE(refuse, nullptr);
    EXPECT_TRUE(refuse->shaking());
    // The wobble may be handed to another object; without one, the tapped object itself turns.
    Object& shaken = refuse->shaken ? *refuse->shaken : *tapped;
    const float rest = 0;
    wait(0.1);
    EXPECT_NE(shaken.transform.euler.z, rest) << "it wobbles";
    // With the tap's two frames and the 0.1 s before, the wobble has about half a second to end.
    // The angle must return to exactly 0, or repeated refusals could leave the object tilted.
    wait(0.4);
    EXPECT_FALSE(refuse->shaking());
    EXPECT_EQ(shaken.transform.euler.z, rest) << "and stands straight again";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Taps, GamePlayWrongTap,
    ::testing::Values(
        WrongTap{"AGoodNobodyWants", Wrong::UnwantedGood, "Tap refused: not wanted: banana"},
        WrongTap{"ALockedTillKey", Wrong::LockedKey, "Tap refused: locked key 5"},
        WrongTap{"AGoodRungUpAlready", Wrong::GoodRungUpAlready, "Tap refused: already rung up"},
        WrongTap{"AnythingWhileTheAisleMoves", Wrong::TapWhileTheAisleMoves,
                 "Tap refused: busy: the aisle is moving"},
        WrongTap{"ACoinOnItsWay", Wrong::CoinOnItsWay, "Tap refused: busy: coin 2 on its way"}),
    NameEachCase());

TEST_F(GamePlayFeedback, ARightTapIsNeverRefused) {
    open(1, {2, 15});
    closeObjective();
    waitForTheCustomer();
    ringUp(2, 15);
    waitForTheChange();
    payChange(5);
    EXPECT_EQ(Constants::ServedCustomersCount, 1);
    // rfind from position 0 can only match at the start of the line, so npos means the line does
    // not begin with the refusal prefix.
    for (const std::string& line : logLines) EXPECT_EQ(line.rfind("Tap refused", 0), line.npos);
    EXPECT_EQ(soundsOf("nope"), 0);
}

TEST_F(GamePlayFeedback, TheFaceFollowsThePatienceBar) {
    open(1);
    closeObjective();
    Image& bar = *main->health->child(0)->get<Image>();
    Object& face = at("/Playfield/CustomerRoot/OverHead/Mood");
    const MoodFace& mood = *face.get<MoodFace>();
    // The fills bracket the changes of face: one lies between 0.55 and 0.45, the next between 0.3
    // and 0.2. None sits on a limit, as the bar may drain a little in the frame that follows.
    const struct {
        float fill;
        const SpritePtr& shows;
    } steps[] = {{1.0f, mood.content},
                 {0.55f, mood.content},
                 {0.45f, mood.impatient},
                 {0.3f, mood.impatient},
                 {0.2f, mood.upset}};
    for (const auto& step : steps) {
        SCOPED_TRACE("fill " + std::to_string(step.fill));
        bar.fillAmount = step.fill;
        frames(1);
        EXPECT_EQ(face.get<Image>()->sprite, step.shows);
    }
    // If the sprites were the same, the loop above would pass without the face ever changing.
    EXPECT_NE(mood.content, mood.impatient);
    EXPECT_NE(mood.impatient, mood.upset);
}

TEST_F(GamePlayFeedback, AWalkOutIsSeenAndHeardAtOnce) {
    open(1, {2});
    closeObjective();
    wait(2);
    // The bubble has to be up first, or finding it gone after the walk-out would prove nothing.
    ASSERT_TRUE(main->OrderBox->activeInHierarchy());
    // Leaves a sliver of patience so that the game itself ends the visit, rather than the test.
    main->health->child(0)->get<Image>()->fillAmount = 0.001f;
    while (main->visitOngoing()) frames(1);
    // One more frame lets components that ran before the visit ended react to it.
    frames(1);
    EXPECT_TRUE(active("/HUD/WalkOutToast"));
    EXPECT_EQ(at("/HUD/WalkOutToast/Message").get<Text>()->text, "Customer left!");
    EXPECT_EQ(soundsOf("walk_out"), 1);
    EXPECT_TRUE(active("/Playfield/CustomerRoot/OverHead/AngerMark"));
    EXPECT_EQ(at("/Playfield/CustomerRoot/OverHead/Mood").get<Image>()->sprite,
              at("/Playfield/CustomerRoot/OverHead/Mood").get<MoodFace>()->upset);
    EXPECT_TRUE(active("/HUD/CustomersPill/LostBadge"));
    EXPECT_FALSE(main->OrderBox->activeInHierarchy()) << "they gave up on their order";
    wait(2);
    EXPECT_FALSE(active("/HUD/WalkOutToast")) << "the toast goes by itself";
    // About 3.5 s after the walk-out, the mark must be cleared for whoever comes next.
    wait(1.5);
    EXPECT_FALSE(active("/Playfield/CustomerRoot/OverHead/AngerMark"))
        << "the next customer is calm";
}

}  // namespace
}  // namespace tilltime::test
