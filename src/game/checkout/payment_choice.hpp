#pragma once

#include <array>
#include <string_view>

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene_event.hpp"
#include "engine/transform.hpp"
#include "game/state/shop_facts.hpp"

namespace tilltime {

class PaymentMethod;

// How the customer at the till pays, decided when the till's Total key is pressed. From level 4
// on, the last customer of each level pays at the terminal, by card, by phone or by an eye scan
// in turn by level number (the same level always asks for the same method); every other customer
// pays cash, through the scene's cash wiring (`CashPayment`).
//
// For a terminal payment it makes the terminal ready for one payment and shows it with the
// device of the method, the player's prompt and the payment object: the card, the phone, or the
// customer's face, tagged by their look. The make-payment button calls `MakePayment`, which ends
// the customer's visit as paid (their patience stops, they count as served, the level's coin
// reward is paid and the level clock stops, so nothing else can decide the level) and then runs
// the terminal's PaymentDone, which completes the level 5 s later. A level is won only with
// every customer served, though: after a customer lost earlier, the payment serves this one as
// a cash sale would and the customer loop decides the level (the revive offer or the fail
// panel). A customer who walks out before paying closes the terminal, and a level that already
// has its result is not paid.
class PaymentChoice : public Behaviour<PaymentChoice> {
  public:
    static constexpr std::string_view kType = "PaymentChoice";
    static void describe(OpTable& t);

    enum class Method { Cash = -1, Card = 0, Phone = 1, EyeScan = 2 };
    static constexpr int kFirstTerminalLevel = 4;
    static constexpr int kLooks = kLookCount;

    // How the `customer`-th customer (from 1) of level `levelNumber`, which brings `customers`,
    // pays.
    static Method methodFor(int levelNumber, int customer, int customers);
    // The tag the terminal knows a face by, for customer look 0 to 3: "Girl", "Boy", "Kid",
    // "Girl"; empty for any other look.
    static std::string_view faceTag(int look);
    static std::string_view methodName(Method m);

    SceneEvent CashPayment;  // a cash sale: the wallet, the drawer and the change
    Ref<PaymentMethod> Terminal;
    std::array<Ref<Object>, 3> Devices;  // what stands at the terminal, by method (optional)
    std::array<Ref<Object>, 3> Prompts;  // what the player is asked to do, by method (optional)
    Ref<Object> Card;
    Ref<Object> Phone;
    Ref<Object> Face;
    std::array<Ref<Object>, kLooks> FaceLooks;  // on the face: the head of each look (optional)

    // The Total key: pays the customer at the till in cash or opens the terminal for them.
    void TakePayment();
    // The make-payment button of the terminal: settles the visit, then the terminal's
    // PaymentDone.
    void MakePayment();

    // The terminal payment under way (Cash when the terminal is closed), its visit, and whether
    // it has been made.
    Method method() const { return method_; }
    int visit() const { return visit_; }
    bool paid() const { return paid_; }

    void start() override;
    void update() override;

  private:
    void openTerminal(Method m, int visit, int look);
    void closeTerminal();
    void resetTerminal();
    Object* paymentObject(Method m) const;

    Method method_ = Method::Cash;
    int visit_ = 0;
    bool paid_ = false;
    // Where the scene put the payment objects and what the phone on the terminal first shows.
    std::array<Vec3, 3> restAt_{};
    SpritePtr phoneFront_;
};

}  // namespace tilltime
