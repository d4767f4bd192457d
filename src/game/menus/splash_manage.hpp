#pragma once

#include <string>

#include "engine/handle.hpp"
#include "game/menus/consent_prompt.hpp"

namespace tilltime {

class Object;

// The other splash: asks for consent on the first launch like UserConsentManager, then waits
// and opens the main menu by name. In a later scene (the main menu) it hides the splash's
// background and shows the privacy button; an answer there is kept and handed to the ad
// service at once, and no scene is loaded.
class SplashManage : public Behaviour<SplashManage, ConsentPrompt> {
  public:
    static constexpr std::string_view kType = "SplashManage";
    static void describe(OpTable& t);

    // The identifier this build registers with the ad service as its test device.
    static constexpr std::string_view kTestDeviceID = "7C3E19A4B2D84F06A9E5C1D7380B6F2E";

    std::string MainMenuName;
    Ref<Object> PrivacyButton;

    void LoadNextScene();

    void start() override;

  private:
    void goOn() override;
    void showInLaterScene() override;
};

}  // namespace tilltime
