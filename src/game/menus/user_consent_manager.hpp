#pragma once

#include <string>

#include "engine/handle.hpp"
#include "game/menus/consent_prompt.hpp"

namespace tilltime {

class Object;

// The splash: on the first launch it asks for the player's consent to personalised ads and
// keeps the answer; on every launch it starts the ad service with it, shows the logo through a
// timed sequence and moves on to the scene after it in the build order. In a later scene it
// only takes a new answer for the same panel.
class UserConsentManager : public Behaviour<UserConsentManager, ConsentPrompt> {
  public:
    static constexpr std::string_view kType = "UserConsentManager";
    static void describe(OpTable& t);

    Ref<Object> logo;
    std::string testDeviceID;

    void LoadNextScene();

    void start() override;

  private:
    // Logs the consent each time it is known.
    void consentKnown() const override;
    // The logo through a timed sequence, then the next scene.
    void goOn() override;
};

}  // namespace tilltime
