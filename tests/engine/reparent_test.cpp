// Moving an object under another parent: the children lists of both sides, the hooks its
// components see when the move changes whether it is active, and the moves it refuses.
#include <gtest/gtest.h>

#include "engine/engine_fixtures.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// Builds a world with an active parent, an inactive parent and a card under the active one, then
// moves the card with setParent and looks at the tree and at the journal. The card's Probe writes
// its hook calls to that journal, which is shared between tests and so is cleared before and after
// each. The constructor steps one frame and drops what was written, so a test sees just the lines
// its own moves cause.
class ReparentTest : public ::testing::Test {
  protected:
    ReparentTest() {
        journal().clear();
        loadScene(w, [&](World& w) {
            shown = &w.createObject("Shown");
            hidden = &w.createObject("Hidden");
            hidden->setActive(false);
            card = &shown->createChild("Card");
            card->add<Probe>().name = "card";
            card->transform.position = {2, 3, 0};
        });
        w.step(kFrame);
        takeJournal();
    }
    ~ReparentTest() override { journal().clear(); }

    World w;
    Object* shown = nullptr;
    Object* hidden = nullptr;
    Object* card = nullptr;
};

TEST_F(ReparentTest, TheObjectMovesToTheEndOfItsNewParentsChildrenKeepingItsLocalTransform) {
    // Created before the move, so that the card has a sibling to be placed after: Other stays at 0
    // and the card gets 1.
    Object& other = hidden->createChild("Other");
    card->setParent(hidden);
    EXPECT_EQ(card->parent(), hidden);
    EXPECT_EQ(shown->childCount(), 0u);
    ASSERT_EQ(hidden->childCount(), 2u);
    EXPECT_EQ(hidden->child(0), &other);
    EXPECT_EQ(hidden->child(1), card);
    EXPECT_FLOAT_EQ(card->transform.position.x, 2);
    EXPECT_FLOAT_EQ(card->transform.position.y, 3);

    card->setParent(nullptr);  // a root now, found as one
    EXPECT_EQ(card->parent(), nullptr);
    EXPECT_EQ(hidden->childCount(), 1u);
    EXPECT_EQ(w.findByPath("/Card"), card);
}

TEST_F(ReparentTest, MovingUnderAnInactiveParentDisablesItAndBackEnablesIt) {
    card->setParent(hidden);
    EXPECT_FALSE(card->activeInHierarchy());
    EXPECT_TRUE(card->activeSelf());
    // No frame has run since the move, so the hook was called inside setParent itself.
    EXPECT_EQ(takeJournal(), Lines{"card.onDisable"});
    w.step(kFrame);
    EXPECT_EQ(takeJournal(), Lines{});  // no update while inactive

    card->setParent(shown);
    EXPECT_TRUE(card->activeInHierarchy());
    EXPECT_EQ(takeJournal(), Lines{"card.onEnable"});
    w.step(kFrame);
    // No start line here: coming back enables the component again but does not start it a second
    // time.
    EXPECT_EQ(takeJournal(), (Lines{"card.update", "card.lateUpdate"}));
}

TEST_F(ReparentTest, AMoveUnderItselfOrItsOwnChildIsRefused) {
    Object& inner = card->createChild("Inner");
    card->setParent(card);
    // Accepting this would close a loop, card under Inner under card, cut off from the roots.
    card->setParent(&inner);
    EXPECT_EQ(card->parent(), shown);
    EXPECT_EQ(inner.parent(), card);
    EXPECT_EQ(shown->childCount(), 1u);
    EXPECT_EQ(takeJournal(), Lines{});
}

}  // namespace
}  // namespace tilltime::test
