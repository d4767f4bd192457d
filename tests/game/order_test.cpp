// Orders: their size by level, the goods drawn, the order panels and the wall.
#include "game/shop_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using OrderTest = ShopTest;

// The order number is one less than the count of goods: 0 for one good, 1 for two, 2 for three.
struct Band {
    int level;
    int order;               // currentOrder
    std::vector<int> draws;  // queued random values
    std::vector<int> goods;  // the order they give
};

std::string caseName(const Band& b) {
    return "level " + std::to_string(b.level);
}

class OrderBandTest : public ShopTest, public ::testing::WithParamInterface<Band> {};

TEST_P(OrderBandTest, SizeSlotsAndWallFollowTheLevel) {
    const Band& band = GetParam();
    // The values are queued before open because the first customer's order is drawn there.
    for (int v : band.draws) w.random().queue(v);
    open(band.level);

    EXPECT_EQ(s.main->currentOrder, band.order);
    EXPECT_EQ(order(), band.goods);
    const auto panel = static_cast<std::size_t>(band.order);
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(s.main->orderType[p]->activeSelf(), p == panel) << p;
        EXPECT_EQ(s.main->orderTypeCounter[p]->activeSelf(), p == panel) << p;
    }
    // The k-th good goes to the k-th slot of its panel, on both panels, at its native size.
    const std::size_t firstSlot = band.order == 0 ? 0 : band.order == 1 ? 1 : 3;
    // The three panels share one list of slots: slot 0, slots 1 and 2, then slots 3 to 5. For
    // order 2 the second good (k = 1) is therefore in slot 4.
    for (std::size_t k = 0; k < band.goods.size(); ++k) {
        const SpritePtr& picture = s.goodSprites[static_cast<std::size_t>(band.goods[k])];
        EXPECT_EQ(s.main->ItemsInOrderList[firstSlot + k]->sprite, picture);
        EXPECT_EQ(s.main->ItemsInOrderListCounter[firstSlot + k]->sprite, picture);
        EXPECT_EQ(s.main->ItemsInOrderList[firstSlot + k]->size.x, 64);
    }
    // The whole wall is checked, so a good that is wanted without being ordered fails as well.
    for (int g = 0; g < kGoodsCount; ++g) {
        const bool ordered = std::find(band.goods.begin(), band.goods.end(), g) != band.goods.end();
        EXPECT_EQ(wanted(g), ordered) << "good " << g;
    }
}

// A draw already in the order is skipped and the next one is taken. At level 4 the draws 5, 5, 5,
// 9, 9, 5, 12 give 5, 9 and 12.
INSTANTIATE_TEST_SUITE_P(Levels, OrderBandTest,
                         ::testing::Values(Band{1, 0, {7}, {7}}, Band{2, 1, {3, 40}, {3, 40}},
                                           Band{3, 1, {0, 0, 0, 1}, {0, 1}},
                                           Band{4, 2, {5, 5, 5, 9, 9, 5, 12}, {5, 9, 12}},
                                           Band{7, 2, {1, 2, 3}, {1, 2, 3}},
                                           Band{8, 2, {40, 39, 40, 38}, {40, 39, 38}},
                                           Band{20, 2, {6, 6, 7, 7, 6, 8}, {6, 7, 8}}),
                         NameEachCase());

TEST_F(OrderTest, ConsecutiveCustomersOfLevelOneMayWantTheSameGood) {
    // Repeats are barred within one order only, so the second 11 has to be accepted for the next
    // customer.
    w.random().queue(11);
    w.random().queue(11);
    open(1);
    EXPECT_EQ(Constants::randomNumber0, 11);
    serveCustomer();
    EXPECT_EQ(Constants::randomNumber0, 11);
    EXPECT_TRUE(wanted(11));
}

TEST_F(OrderTest, OrderedGoodsArePairwiseDifferentUnderAnySeed) {
    // A fixed seed makes the thirty orders the same on each run, so a failure can be repeated.
    w.random().seed(20240611);
    open(5, levelsOf(30));
    for (int visit = 0; visit < 30; ++visit) {
        const std::vector<int> goods = order();
        // This has to stop the test, since the lines below index three goods.
        ASSERT_EQ(goods.size(), 3u);
        EXPECT_NE(goods[0], goods[1]);
        EXPECT_NE(goods[0], goods[2]);
        EXPECT_NE(goods[1], goods[2]);
        for (int g : goods) EXPECT_TRUE(g >= 0 && g < kGoodsCount);
        serveCustomer();
    }
}

}  // namespace
}  // namespace tilltime::test
