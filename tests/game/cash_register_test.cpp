// A cash sale: the cash handed over, the change owed, the pieces offered, and the sale's end.
#include "game/shop_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

// Pieces offered, as "125" for one, two and five dollars; "-" for none.
std::string offered(const Shop& s) {
    std::string out;
    const char* names[] = {"1", "2", "5"};
    for (std::size_t i = 0; i < 3; ++i)
        if (s.coins[i]->activeSelf()) out += names[i];
    return out.empty() ? "-" : out;
}

class CashTest : public ShopTest {
  protected:
    // A customer at the counter whose sale's total is `bill`, with the drawer open.
    void ringUp(int bill) {
        open(2);
        reachCounter();
        s.display->text = std::to_string(bill);
        s.cash->WalletOn();
        s.cash->GenerateCash();
    }
};

struct Change {
    int bill;
    int paid;
    std::string offeredFirst;
    std::vector<std::pair<int, std::string>> pieces;  // piece paid, pieces offered after it
};

std::string caseName(const Change& c) {
    return "bill " + std::to_string(c.bill);
}

class ChangeTableTest : public CashTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangeTableTest, TheCustomerPaysTheNextTenAndOnlyFittingPiecesAreOffered) {
    const Change& c = GetParam();
    ringUp(c.bill);
    EXPECT_EQ(s.cash->bill(), c.bill);
    EXPECT_EQ(s.paidText->text, std::to_string(c.paid));
    EXPECT_EQ(s.changeText->text, std::to_string(c.paid - c.bill));
    EXPECT_EQ(offered(s), c.offeredFirst);

    int owed = c.paid - c.bill;
    for (const auto& [piece, after] : c.pieces) {
        EXPECT_EQ(Constants::ServedCustomersCount, 0);
        tap(s.coins[piece == 1 ? 0 : piece == 2 ? 1 : 2]);
        owed -= piece;
        EXPECT_EQ(s.changeText->text, std::to_string(owed));
        EXPECT_EQ(offered(s), after) << "after paying " << piece;
    }
    EXPECT_EQ(owed, 0);
    EXPECT_EQ(Constants::ServedCustomersCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Bills, ChangeTableTest,
                         ::testing::Values(Change{41, 50, "125", {{5, "12"}, {2, "12"}, {2, "-"}}},
                                           Change{19, 20, "1", {{1, "-"}}},
                                           Change{45, 50, "125", {{5, "-"}}},
                                           // Mended: a bill ending in 0 gets the next ten above it.
                                           Change{30, 40, "125", {{5, "125"}, {5, "-"}}}),
                         NameEachCase());

TEST_F(CashTest, WalletOnShowsWalletAndDrawerAndOpensTheDrawer) {
    open(1);
    s.cash->WalletOn();
    EXPECT_TRUE(s.cash->Wallet->activeSelf());
    EXPECT_TRUE(s.cash->Drawer->activeSelf());
    EXPECT_TRUE(s.cash->Drawer->getAll<TweenScale>()[0]->enabled());
    EXPECT_FALSE(s.cash->Wallet->getAll<TweenScale>()[0]->enabled());
}

TEST_F(CashTest, TheSaleCompletesOnceAndClosesWalletAndDrawerASecondLater) {
    ringUp(45);
    tap(s.coins[2]);
    ASSERT_EQ(Constants::ServedCustomersCount, 1);
    // More pieces, another look at the change: nothing completes again.
    s.cash->PayOneDollar();
    s.cash->ReturnRemainingAmount();
    EXPECT_EQ(s.changeText->text, "0");
    EXPECT_EQ(Constants::ServedCustomersCount, 1);

    const TweenScale* walletClose = s.cash->Wallet->getAll<TweenScale>()[1];
    const TweenScale* drawerClose = s.cash->Drawer->getAll<TweenScale>()[1];
    wait(0.9);
    EXPECT_FALSE(walletClose->enabled());
    wait(0.2);
    EXPECT_TRUE(walletClose->enabled());
    EXPECT_TRUE(drawerClose->enabled());
    EXPECT_TRUE(s.cash->Wallet->activeSelf());  // closed, not hidden

    wait(3.0);
    EXPECT_EQ(Constants::customerCount, 1);
    EXPECT_EQ(countStarting("Bring Customer "), 2);
}

TEST_F(CashTest, ABillThatIsNotANumberIsReportedAndChangesNothing) {
    errorsExpected = true;
    open(2);
    s.display->text = "";
    s.cash->GenerateCash();
    EXPECT_EQ(logs.count(LogLevel::Error), 1);
    EXPECT_EQ(s.paidText->text, "");
    EXPECT_EQ(offered(s), "-");
}

// Mended: once the visit has ended, coins and till keys do nothing.
TEST_F(CashTest, CoinsAndKeysDoNothingOnceTheCustomerIsLost) {
    ringUp(41);
    s.bar->fillAmount = 0.001f;
    wait(0.35);
    ASSERT_FALSE(s.main->visitOngoing());
    tap(s.coins[0]);
    s.cash->PayFiveDollars();
    EXPECT_EQ(s.changeText->text, "9");
    EXPECT_EQ(Constants::ServedCustomersCount, 0);

    s.main->setMyBool();
    s.main->ItemPrice();  // no price for a customer who has gone
    EXPECT_EQ(s.itemPriceText->text, "");
    s.till->SetPrice(15);  // a late price: its key may light, but the till takes no keys
    s.till->InputFromCalculator(s.key("1"));
    EXPECT_EQ(s.tape->text, "");
    wait(3.0);
    EXPECT_EQ(Constants::customerCount, 1);
    EXPECT_EQ(Constants::ServedCustomersCount, 0);
}

}  // namespace
}  // namespace tilltime::test
