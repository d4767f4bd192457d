// Who pays at the terminal and how: the last customer of every level from 4 on, by card, phone
// or eye scan in turn by level number; everyone else in cash. And the tag a customer's face is
// known by at the terminal.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/checkout/payment_choice.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using Method = PaymentChoice::Method;

struct Case {
    int level;
    int customer;  // from 1
    int customers;
    Method method;
};

std::string caseName(const Case& c) {
    return "level " + std::to_string(c.level) + " customer " + std::to_string(c.customer) + " of " +
           std::to_string(c.customers);
}

const Case kCases[] = {
    // Below level 4 everyone pays cash, the last customer too.
    {1, 3, 3, Method::Cash},
    {3, 4, 4, Method::Cash},
    // From level 4 the last customer pays at the terminal, the ones before in cash.
    {4, 1, 4, Method::Cash},
    {4, 3, 4, Method::Cash},
    {4, 4, 4, Method::Card},
    {5, 4, 4, Method::Phone},
    {6, 5, 5, Method::EyeScan},
    {7, 5, 5, Method::Card},
    {8, 5, 5, Method::Phone},
    {9, 6, 6, Method::EyeScan},
    {20, 8, 8, Method::Phone},
    {21, 1, 1, Method::EyeScan},
    // An extra customer after the level's last (a revive) pays cash; so does a level without
    // customers.
    {4, 5, 4, Method::Cash},
    {6, 0, 0, Method::Cash},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "level " << c.level << ", customer " << c.customer << " of " << c.customers;
}

class PaymentChoiceMethod : public ::testing::TestWithParam<Case> {};

TEST_P(PaymentChoiceMethod, ByLevelAndTurn) {
    const Case& c = GetParam();
    EXPECT_EQ(PaymentChoice::methodFor(c.level, c.customer, c.customers), c.method)
        << "level " << c.level << ", customer " << c.customer << " of " << c.customers;
}

INSTANTIATE_TEST_SUITE_P(Table, PaymentChoiceMethod, ::testing::ValuesIn(kCases), NameEachCase());

TEST(PaymentChoiceFace, IsTaggedByTheCustomersLook) {
    EXPECT_EQ(PaymentChoice::faceTag(0), "Girl");  // the young woman
    EXPECT_EQ(PaymentChoice::faceTag(1), "Boy");   // the man with the beard
    EXPECT_EQ(PaymentChoice::faceTag(2), "Kid");
    EXPECT_EQ(PaymentChoice::faceTag(3), "Girl");  // the older lady
    EXPECT_EQ(PaymentChoice::faceTag(-1), "");
    EXPECT_EQ(PaymentChoice::faceTag(4), "");
}

}  // namespace
}  // namespace tilltime::test
