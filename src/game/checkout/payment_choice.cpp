/*
 * Picks cash or the terminal for the customer at the till and carries a terminal payment through
 * to its settlement. TakePayment either fires CashPayment or resets and opens the terminal,
 * MakePayment settles the visit, and update closes the terminal if the visit ends unpaid. They
 * share method_, visit_ and paid_: a method other than Cash with paid_ false means a payment is
 * awaited. start has to run before the terminal opens, because the reset relies on the positions
 * and sprite saved there.
 */
#include "game/checkout/payment_choice.hpp"

#include <string>

#include "engine/physics/collider2d.hpp"
#include "engine/world.hpp"
#include "game/checkout/payment_method.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/level/count_down.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

namespace {

void setActive(const Ref<Object>& o, bool active) {
    if (Object* obj = o.get()) obj->setActive(active);
}

template <std::size_t N>
void showOnly(const std::array<Ref<Object>, N>& objects, std::size_t shown) {
    // With the same object in slots 0 and 2, a single pass asked for 0 would show it and then hide
    // it again at 2.
    for (const Ref<Object>& o : objects) setActive(o, false);  // one object may serve twice
    // An index past the end shows nothing; a negative look, once cast to std::size_t, is huge and
    // ends up here too.
    if (shown < N) setActive(objects[shown], true);
}

std::size_t indexOf(PaymentChoice::Method m) {
    return static_cast<std::size_t>(m);
}

// The customers the level being played brings, from the customer loop's table.
int customersOfLevel(const MainScript& main) {
    // Levels count from 1 and the table from 0, so level 4 reads entry 3. A level outside the
    // table yields 0 customers, which methodFor turns into cash.
    const int index = Constants::LevelNumber - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= main.levelsArray.size()) return 0;
    return main.levelsArray[static_cast<std::size_t>(index)].totalCustomer;
}

}  // namespace

void PaymentChoice::describe(OpTable& t) {
    t.add<&PaymentChoice::TakePayment>("TakePayment");
    t.add<&PaymentChoice::MakePayment>("MakePayment");
}

PaymentChoice::Method PaymentChoice::methodFor(int levelNumber, int customer, int customers) {
    if (levelNumber < kFirstTerminalLevel || customers < 1 || customer != customers)
        return Method::Cash;
    // Level 4 gives 0 (card), 5 gives 1 (phone), 6 gives 2 (eye scan) and 7 is card again. The
    // check above keeps the difference from going negative, so the cast stays within the enum.
    return static_cast<Method>((levelNumber - kFirstTerminalLevel) % 3);
}

std::string_view PaymentChoice::faceTag(int look) {
    static constexpr std::array<std::string_view, kLooks> kTags{"Girl", "Boy", "Kid", "Girl"};
    return look >= 0 && look < kLooks ? kTags[static_cast<std::size_t>(look)] : std::string_view{};
}

std::string_view PaymentChoice::methodName(Method m) {
    switch (m) {
        case Method::Card:
            return "card";
        case Method::Phone:
            return "phone";
        case Method::EyeScan:
            return "eye scan";
        default:
            return "cash";
    }
}

void PaymentChoice::start() {
    for (Method m : {Method::Card, Method::Phone, Method::EyeScan})
        if (Object* o = paymentObject(m)) restAt_[indexOf(m)] = o->transform.position;
    // Saved because the terminal's WaitingMobile overwrites this sprite with the phone's back;
    // resetTerminal needs the first one to restore it.
    if (const PaymentMethod* terminal = Terminal.get())
        if (const Object* front = terminal->PhoneFrontSide.get())
            if (const Image* image = front->get<Image>()) phoneFront_ = image->sprite;
}

void PaymentChoice::TakePayment() {
    MainScript* main = MainScript::Instance.get();
    if (!main || !main->visitOngoing()) return;
    // A repeated call within the same visit would otherwise reset the terminal in the middle of
    // its payment. A later visit has another number and passes.
    if (method_ != Method::Cash && visit_ == main->visitNumber()) return;  // already at it
    // customerCount is used as the number of customers before this one: in a level of 5, a count
    // of 4 makes this the fifth and last.
    const Method m =
        methodFor(Constants::LevelNumber, Constants::customerCount + 1, customersOfLevel(*main));
    if (m == Method::Cash || !Terminal) {
        method_ = Method::Cash;  // whatever an earlier customer paid with is over
        paid_ = false;
        CashPayment.fire();
        return;
    }
    openTerminal(m, main->visitNumber(), main->customerNumber);
}

void PaymentChoice::MakePayment() {
    if (method_ == Method::Cash || paid_) return;
    if (Constants::isLevelCompleted || Constants::isLevelFailed) return;  // the level is over
    MainScript* main = MainScript::Instance.get();
    if (!main || !main->visitOpen(visit_)) return;
    PaymentMethod* terminal = Terminal.get();
    // Set before anything below can end the visit, so that update does not take a paid customer
    // for one who walked out.
    paid_ = true;
    // In a level of 5 with one customer lost, the last payment finds 3 served, and 3 + 1 is below
    // 5. With 4 served the test fails and the level is won below.
    if (Constants::ServedCustomersCount + 1 < customersOfLevel(*main)) {
        // A customer was lost before: paying serves this one like a cash sale, and the level
        // is the customer loop's to decide (the revive offer or the fail panel), not won here.
        if (terminal) {
            terminal->PaymentDone();
            // PaymentDone has just scheduled this call, which would go on to LevelComplete.
            // Cancelling it must come afterwards, and the success notice it would have shown is
            // switched on directly instead.
            terminal->cancelInvoke("PaymentSuccessful");
            if (Object* toast = terminal->PaymentSuccessFul.get()) toast->setActive(true);
        }
        log().info("Paid at the terminal by " + std::string(methodName(method_)) +
                   ", with a customer lost before");
        main->CustomerSuccessfullyServed();
        return;
    }
    // The level's last customer has paid: their visit ends here, and the level with it, 5 s on.
    main->cancelInvoke("Patience");
    ++Constants::ServedCustomersCount;
    log().info("Paid at the terminal by " + std::string(methodName(method_)) + ", served " +
               std::to_string(Constants::ServedCustomersCount));
    main->CoinsPaid();
    if (CountDown* clock = CountDown::Instance.get()) clock->setEnabled(false);
    if (terminal) terminal->PaymentDone();
}

// A customer who leaves before paying (out of patience, or replaced by a revive) takes the
// terminal payment with them.
void PaymentChoice::update() {
    // A paid visit is left alone: closeTerminal would cancel the delayed calls that lead to the
    // level's completion.
    if (method_ == Method::Cash || paid_) return;
    const MainScript* main = MainScript::Instance.get();
    if (!main || !main->visitOpen(visit_)) closeTerminal();
}

void PaymentChoice::openTerminal(Method m, int visit, int look) {
    // The reset comes first because it hides the payment objects and prompts the rest of this
    // method may show. Both methods dereference Terminal unchecked; TakePayment has tested it.
    resetTerminal();
    method_ = m;
    visit_ = visit;
    paid_ = false;
    Terminal->object().setActive(true);
    showOnly(Devices, indexOf(m));
    showOnly(Prompts, indexOf(m));
    if (m == Method::EyeScan) {
        // PaymentMethod::onTriggerEnter recognises a face by this tag alone, so it is set before
        // the face is shown.
        if (Object* face = Face.get()) face->setTag(std::string(faceTag(look)));
        showOnly(FaceLooks, static_cast<std::size_t>(look));
    }
    if (Object* payer = paymentObject(m)) payer->setActive(true);
    log().info("Pay at the terminal by " + std::string(methodName(m)));
}

void PaymentChoice::closeTerminal() {
    // Back to Cash, which also makes update return early from the next frame on, so the closing
    // runs once.
    method_ = Method::Cash;
    if (PaymentMethod* terminal = Terminal.get()) {
        // Drops each step still pending, so a scan begun by the departed customer cannot bring up
        // the payment button later.
        terminal->cancelInvoke();
        terminal->object().setActive(false);
    }
    for (const Ref<Object>* payer : {&Card, &Phone, &Face}) setActive(*payer, false);
    for (const Ref<Object>& prompt : Prompts) setActive(prompt, false);
    log().info("The terminal closes: its customer has left");
}

// The terminal as the scene built it: its area open, nothing of a payment showing, and the
// payment objects back in their places, hidden.
void PaymentChoice::resetTerminal() {
    PaymentMethod& terminal = *Terminal;
    terminal.cancelInvoke();
    // takeObject switched this area off during the previous payment; left off, it would not notice
    // the next object.
    if (BoxCollider2D* area = terminal.object().get<BoxCollider2D>()) area->setEnabled(true);
    for (const Ref<Object>* shown :
         {&terminal.QRScanningOnScreen, &terminal.ScanningMobile, &terminal.MakePaymentBtn,
          &terminal.SuccessLine, &terminal.ScanningCard, &terminal.EyeScanning,
          &terminal.PaymentSuccessFul, &terminal.PaymentText, &terminal.PhoneFrontSide})
        setActive(*shown, false);
    // Undoes WaitingMobile, which hid the front's first child and swapped its sprite.
    if (Object* front = terminal.PhoneFrontSide.get()) {
        if (Object* detail = front->child(0)) detail->setActive(true);
        if (Image* image = front->get<Image>(); image && phoneFront_) image->sprite = phoneFront_;
    }
    for (Method m : {Method::Card, Method::Phone, Method::EyeScan}) {
        if (Object* o = paymentObject(m)) {
            o->setActive(false);
            o->transform.position = restAt_[indexOf(m)];
        }
    }
}

Object* PaymentChoice::paymentObject(Method m) const {
    switch (m) {
        case Method::Card:
            return Card.get();
        case Method::Phone:
            return Phone.get();
        case Method::EyeScan:
            return Face.get();
        default:
            return nullptr;
    }
}

}  // namespace tilltime
