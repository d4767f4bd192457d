#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/handle.hpp"

namespace tilltime {

class Object;

// The splash: on the first launch it asks for the player's consent to personalised ads and
// keeps the answer; on every launch it starts the ad service with it, shows the logo through a
// timed sequence and moves on to the scene after it in the build order. In a later scene it
// only takes a new answer for the same panel.
class UserConsentManager : public Behaviour<UserConsentManager> {
  public:
    static constexpr std::string_view kType = "UserConsentManager";
    static void describe(OpTable& t);

    Ref<Object> TermsPanel;
    Ref<Object> Background;
    Ref<Object> logo;
    std::string testDeviceID;

    void OnClickYes();
    void OnClickNo();
    void LoadNextScene();

    void start() override;

  private:
    bool inFirstScene() const;
    void answer(bool yes);
    void logConsent() const;
    void initialiseAds() const;
    void startSplash();
    bool userConsent = false;
};

}  // namespace tilltime
