#pragma once

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// The payment terminal: recognises a card, a phone or a customer's face dragged onto it by the
// tag, runs the scanning steps, offers the make-payment button and completes the level.
class PaymentMethod : public Behaviour<PaymentMethod> {
  public:
    static constexpr std::string_view kType = "PaymentMethod";
    static void describe(OpTable& t);

    Ref<Object> PhoneFrontSide;
    Ref<Object> QRScanningOnScreen;
    SpritePtr PhoneBackSide;
    Ref<Object> ScanningMobile;
    Ref<Object> MakePaymentBtn;
    Ref<Object> SuccessLine;
    Ref<Object> ScanningCard;
    Ref<Object> EyeScanning;
    Ref<Object> PaymentSuccessFul;
    Ref<Object> PaymentText;

    void PaymentDone();
    void QRScanning();
    void PaymentSuccessful();
    void LevelComplete();

    void onTriggerEnter(Collider2D& other) override;

  private:
    void WaitingEye();
    void EyeScanningOff();
    void WaitingMobile();
    void WaitingCard();
    void takeObject(Object& paymentObject);
};

}  // namespace tilltime
