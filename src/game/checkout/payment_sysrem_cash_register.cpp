/*
 * Runs a cash sale as a countdown. GenerateCash reads the bill, works out the change and opens the
 * sale; each Pay call takes its piece off the change, and ReturnRemainingAmount redraws the pieces
 * on offer and closes the sale at 0. The sale remembers the visit number MainScript gave it, so a
 * piece paid after that visit has ended changes nothing.
 */
#include "game/checkout/payment_sysrem_cash_register.hpp"

#include <charconv>
#include <string>

#include "engine/tween/tweener.hpp"
#include "engine/world.hpp"
#include "game/gameplay/main_script.hpp"

namespace tilltime {

namespace {

// The index counts the holder's TweenScales in the order getAll returns them. An index past the
// end does nothing, and the rewind lets a tween that has already run play again from its start.
void replayScale(const Ref<Object>& holder, std::size_t index) {
    if (!holder) return;
    const std::vector<TweenScale*> all = holder->getAll<TweenScale>();
    if (index >= all.size()) return;
    all[index]->ResetToBeginning();
    all[index]->PlayForward();
}

void show(const Ref<Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

void PaymentSysremCashRegister::describe(OpTable& t) {
    t.add<&PaymentSysremCashRegister::WalletOn>("WalletOn");
    t.add<&PaymentSysremCashRegister::WalletOff>("WalletOff");
    t.add<&PaymentSysremCashRegister::GenerateCash>("GenerateCash");
    t.add<&PaymentSysremCashRegister::ReturnRemainingAmount>("ReturnRemainingAmount");
    t.add<&PaymentSysremCashRegister::PayOneDollar>("PayOneDollar");
    t.add<&PaymentSysremCashRegister::PayTwoDollars>("PayTwoDollars");
    t.add<&PaymentSysremCashRegister::PayFiveDollars>("PayFiveDollars");
}

void PaymentSysremCashRegister::OnClickPlayDrawerOpenTween() {
    replayScale(Drawer, 0);
}
void PaymentSysremCashRegister::OnClickPlayDrawerCloseTween() {
    replayScale(Drawer, 1);
}
void PaymentSysremCashRegister::OnClickPlayWalletOpenTween() {
    replayScale(Wallet, 0);
}
void PaymentSysremCashRegister::OnClickPlayWalletCloseTween() {
    replayScale(Wallet, 1);
}

void PaymentSysremCashRegister::WalletOn() {
    if (Wallet) Wallet->setActive(true);
    if (Drawer) Drawer->setActive(true);
    OnClickPlayDrawerOpenTween();
}

void PaymentSysremCashRegister::WalletOff() {
    OnClickPlayWalletCloseTween();
    OnClickPlayDrawerCloseTween();
}

void PaymentSysremCashRegister::GenerateCash() {
    const std::string text = totalBillText ? totalBillText->text : std::string();
    int bill = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), bill);
    // The whole text must be the number: from_chars stops at the first other character, so "45.5"
    // is refused, and so is an empty text. The amounts of the earlier sale then stay as they were.
    if (fault != std::errc() || end != text.data() + text.size()) {
        log().error("PaymentSysremCashRegister: the bill \"" + text + "\" is not a whole number");
        return;
    }
    bill_ = bill;
    if (bill < 1) return;  // nothing to pay
    // The next multiple of ten above the bill: 45 gives 50, and 30 gives 40.
    paid_ = (bill / 10 + 1) * 10;
    show(CustomerPaidCashText, paid_);
    // The change lies between 1 and 10: a bill of 45 gives 5, and a bill of 30 gives 10.
    owed_ = paid_ - bill;
    show(RemainingBalanceText, owed_);
    const MainScript* main = MainScript::Instance.get();
    saleOpen_ = true;
    saleVisit_ = main ? main->visitNumber() : 0;
    ReturnRemainingAmount();
}

void PaymentSysremCashRegister::PayOneDollar() {
    pay(1);
}
void PaymentSysremCashRegister::PayTwoDollars() {
    pay(2);
}
void PaymentSysremCashRegister::PayFiveDollars() {
    pay(5);
}

// Pieces count only towards an open sale of the customer still at the counter.
void PaymentSysremCashRegister::pay(int dollars) {
    if (!saleOfThisVisit()) return;
    owed_ -= dollars;
    show(RemainingBalanceText, owed_);
    ReturnRemainingAmount();
}

void PaymentSysremCashRegister::ReturnRemainingAmount() {
    if (owed_ < 0) return;
    // With 4 owed the two and the one are shown; after a two is paid, 2 is owed and both stay;
    // after another, 0 is owed and all three are hidden.
    showPiece(2, owed_ >= 5);
    showPiece(1, owed_ >= 2);
    showPiece(0, owed_ >= 1);
    // This method can also be called by name, so the sale is checked here too; otherwise a call
    // with 0 owed would serve the customer again.
    if (owed_ > 0 || !saleOfThisVisit()) return;
    saleOpen_ = false;  // the sale completes once
    if (MainScript* main = MainScript::Instance.get()) main->CustomerSuccessfullyServed();
    invoke("WalletOff", 1.0);
}

void PaymentSysremCashRegister::showPiece(std::size_t index, bool shown) {
    if (index < CoinsDollars.size() && CoinsDollars[index]) CoinsDollars[index]->setActive(shown);
}

bool PaymentSysremCashRegister::saleOfThisVisit() const {
    const MainScript* main = MainScript::Instance.get();
    return saleOpen_ && main && main->visitOpen(saleVisit_);
}

}  // namespace tilltime
