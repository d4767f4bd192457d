/*
 * Plays the terminal's part of a payment as two chains of delayed calls. The first starts when a
 * tagged object enters the trigger area and ends by showing the make-payment button; the second
 * starts at PaymentDone and ends by completing the level. The steps are scheduled by the names
 * registered in describe, so a renamed method needs both places changed. PaymentChoice cancels
 * pending steps when it resets or closes the terminal.
 */
#include "game/checkout/payment_method.hpp"

#include "engine/physics/collider2d.hpp"
#include "engine/world.hpp"
#include "game/level/ui_helper.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

namespace {
void setActive(const Ref<Object>& o, bool active) {
    if (Object* obj = o.get()) obj->setActive(active);
}
}  // namespace

void PaymentMethod::describe(OpTable& t) {
    t.add<&PaymentMethod::PaymentDone>("PaymentDone");
    t.add<&PaymentMethod::QRScanning>("QRScanning");
    t.add<&PaymentMethod::PaymentSuccessful>("PaymentSuccessful");
    t.add<&PaymentMethod::LevelComplete>("LevelComplete");
    t.add<&PaymentMethod::WaitingEye>("WaitingEye");
    t.add<&PaymentMethod::EyeScanningOff>("EyeScanningOff");
    t.add<&PaymentMethod::WaitingMobile>("WaitingMobile");
    t.add<&PaymentMethod::WaitingCard>("WaitingCard");
}

// The terminal takes one payment: its trigger area switches off at the first object it knows.
void PaymentMethod::takeObject(Object& paymentObject) {
    paymentObject.setActive(false);
    // Stays off until PaymentChoice::resetTerminal enables it for the next payment.
    if (BoxCollider2D* area = object().get<BoxCollider2D>()) area->setEnabled(false);
}

void PaymentMethod::onTriggerEnter(Collider2D& other) {
    log().info("Here");
    Object& entered = other.object();
    const std::string& tag = entered.tag();
    if (tag == "Mobile") {
        log().info("Now Here");
        takeObject(entered);
        invoke("WaitingMobile", 1);
        setActive(PhoneFrontSide, true);
        // Both delays count from the phone's entry: the scan starts at 1 s and ends at 2.5 s.
        // QRScanning must stay the later one, since it hides what WaitingMobile shows.
        invoke("QRScanning", 2.5);
    }
    if (tag == "Card") {
        setActive(ScanningCard, true);
        takeObject(entered);
        invoke("WaitingCard", 1);
    }
    if (tag == "Boy" || tag == "Girl" || tag == "Kid") {
        log().info(tag);
        takeObject(entered);
        // With no delay here, the button follows 3 s after the face enters, against 1 s for a
        // card.
        invoke("WaitingEye", 0);
    }
}

void PaymentMethod::WaitingEye() {
    setActive(EyeScanning, true);
    invoke("EyeScanningOff", 3);
}

void PaymentMethod::EyeScanningOff() {
    setActive(EyeScanning, false);
    setActive(MakePaymentBtn, true);
    setActive(PaymentText, true);
}

void PaymentMethod::WaitingCard() {
    setActive(ScanningCard, false);
    setActive(MakePaymentBtn, true);
    setActive(PaymentText, true);
}

void PaymentMethod::WaitingMobile() {
    if (Object* front = PhoneFrontSide.get()) {
        if (Object* detail = front->child(0)) detail->setActive(false);
        // The front may be drawn by an Image or a SpriteRenderer, so whichever is present gets the
        // new sprite.
        if (Image* image = front->get<Image>()) image->sprite = PhoneBackSide;
        if (SpriteRenderer* sprite = front->get<SpriteRenderer>()) sprite->sprite = PhoneBackSide;
    }
    setActive(ScanningMobile, true);
}

void PaymentMethod::QRScanning() {
    setActive(QRScanningOnScreen, true);
    setActive(ScanningMobile, false);
    setActive(MakePaymentBtn, true);
    setActive(PaymentText, true);
}

void PaymentMethod::PaymentDone() {
    setActive(MakePaymentBtn, false);
    setActive(PhoneFrontSide, false);
    setActive(SuccessLine, true);
    invoke("PaymentSuccessful", 1);
}

void PaymentMethod::PaymentSuccessful() {
    setActive(PaymentSuccessFul, true);
    // With the 1 s wait in PaymentDone this makes 5 s from payment to level end.
    invoke("LevelComplete", 4);
}

void PaymentMethod::LevelComplete() {
    // The level has one result: a customer lost behind the terminal (or a time-out) that
    // already ended the level keeps that result.
    if (Constants::isLevelCompleted || Constants::isLevelFailed) return;
    if (UIHelper* ui = UIHelper::Instance.get()) ui->levelCompleteFunction();
}

}  // namespace tilltime
