#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// A cash sale at the counter: the customer hands over the next multiple of ten above the bill
// and the player counts the change out of the drawer in 1, 2 and 5 dollar pieces. Only the
// pieces that still fit into the change owed are offered; at 0 the customer is served.
class PaymentSysremCashRegister : public Behaviour<PaymentSysremCashRegister> {
  public:
    static constexpr std::string_view kType = "PaymentSysremCashRegister";
    static void describe(OpTable& t);

    Ref<Object> Wallet;  // two TweenScales: open, then close
    Ref<Object> Drawer;  // two TweenScales: open, then close
    // The change pieces, each a button: [0] one dollar, [1] two dollars, [2] five dollars.
    std::vector<Ref<Object>> CoinsDollars;
    Ref<Text> totalBillText;  // holds the sale's total when GenerateCash runs
    Ref<Text> CustomerPaidCashText;
    Ref<Text> RemainingBalanceText;

    void WalletOn();
    void WalletOff();
    void GenerateCash();
    void ReturnRemainingAmount();
    void PayOneDollar();
    void PayTwoDollars();
    void PayFiveDollars();

    int bill() const { return bill_; }
    int changeOwed() const { return owed_; }  // the change still to count out

  private:
    void OnClickPlayDrawerOpenTween();
    void OnClickPlayDrawerCloseTween();
    void OnClickPlayWalletOpenTween();
    void OnClickPlayWalletCloseTween();
    void pay(int dollars);
    void showPiece(std::size_t index, bool shown);
    bool saleOfThisVisit() const;

    int bill_ = 0;           // the sale's total, read from the till
    int paid_ = 0;           // what the customer hands over: the next ten above the bill
    int owed_ = 0;           // the change still to count out
    bool saleOpen_ = false;  // from GenerateCash until the change is complete
    int saleVisit_ = 0;      // the customer visit the sale belongs to
};

}  // namespace tilltime
