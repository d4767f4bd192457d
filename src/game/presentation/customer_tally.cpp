/*
 * Rebuilds the served and lost counts every frame from Constants and MainScript, writing to a text
 * or switching the badge only when the value differs; without a MainScript everything stays as it
 * is.
 */
#include "game/presentation/customer_tally.hpp"

#include <string>

#include "engine/object.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

namespace {
void show(Text* text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}
}  // namespace

void CustomerTally::update() {
    const MainScript* customers = MainScript::Instance.get();
    if (!customers) return;
    show(served.get(), std::to_string(Constants::ServedCustomersCount) + "/" +
                           std::to_string(customers->levelCustomers()));
    const int walkedOut = customers->lostCustomers();
    if (Object* badge = lostBadge.get(); badge && badge->activeSelf() != (walkedOut > 0))
        badge->setActive(walkedOut > 0);
    // At zero the text keeps its last words; only the badge's state tells that nobody is lost.
    if (walkedOut > 0) show(lost.get(), std::to_string(walkedOut) + " lost");
}

}  // namespace tilltime
