#pragma once

#include "engine/component.hpp"
#include "engine/handle.hpp"

namespace tilltime {

class Object;

// What the two splash components share. In the first scene, on the first launch, they show
// the terms panel and wait for the player's answer on personalised ads; on a later launch
// they take the answer kept then. The answer is kept in the preferences and handed to the ad
// service, and the splash goes on its way. In a later scene (the privacy button of the main
// menu) they hide the splash's background and only take a new answer.
class ConsentPrompt : public Component {
  public:
    // "OnClickYes" and "OnClickNo".
    static void describe(OpTable& t);

    Ref<Object> TermsPanel;
    Ref<Object> Background;

    void OnClickYes();
    void OnClickNo();

  protected:
    bool inFirstScene() const;
    // For start: asks, or goes on with the kept answer; in a later scene hides the background.
    void askOrGoOn();

    bool userConsent = false;

  private:
    // The splash going on, once the consent is known in the first scene.
    virtual void goOn() = 0;
    // What a later scene shows beside the hidden background.
    virtual void showInLaterScene() {}
    // Each time the consent is known, just before the ad service hears it.
    virtual void consentKnown() const {}

    void answer(bool yes);
    void takeConsent(bool yes);
};

}  // namespace tilltime
