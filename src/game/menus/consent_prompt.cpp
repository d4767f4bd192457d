/*
 * Turns a stored or fresh answer into the consent value and passes it on. askOrGoOn either leaves
 * the terms panel waiting or replays the stored answer, while the two buttons go through answer,
 * which stores the choice first. Both paths meet in takeConsent, and in the first scene goOn
 * follows it.
 */
#include "game/menus/consent_prompt.hpp"

#include "engine/world.hpp"
#include "platform/ads/ad_service.hpp"

namespace tilltime {

void ConsentPrompt::describe(OpTable& t) {
    t.add<&ConsentPrompt::OnClickYes>("OnClickYes");
    t.add<&ConsentPrompt::OnClickNo>("OnClickNo");
}

bool ConsentPrompt::inFirstScene() const {
    return world().scenes().activeIndex() == 0;
}

void ConsentPrompt::askOrGoOn() {
    if (!inFirstScene()) {
        if (Object* background = Background.get()) background->setActive(false);
        showInLaterScene();
        return;
    }
    Prefs& prefs = world().prefs();
    // answer writes both keys together, so once TermsShown is set, userConsent holds a real choice
    // and a 0 there means no.
    if (prefs.get("TermsShown") == 0) {
        if (Object* panel = TermsPanel.get()) panel->setActive(true);
        return;  // the answer buttons go on from here
    }
    takeConsent(prefs.get("userConsent") != 0);
    goOn();
}

void ConsentPrompt::OnClickYes() {
    answer(true);
}

void ConsentPrompt::OnClickNo() {
    answer(false);
}

void ConsentPrompt::answer(bool yes) {
    Prefs& prefs = world().prefs();
    prefs.set("userConsent", yes ? 1 : 0);
    prefs.set("TermsShown", 1);
    takeConsent(yes);
    if (Object* panel = TermsPanel.get()) panel->setActive(false);
    // In a later scene the splash has already gone on, so a changed answer must not start it
    // again.
    if (inFirstScene()) goOn();
}

void ConsentPrompt::takeConsent(bool yes) {
    userConsent = yes;
    consentKnown();
    if (AdService* ads = AdService::Instance()) ads->initialize(userConsent);
}

}  // namespace tilltime
