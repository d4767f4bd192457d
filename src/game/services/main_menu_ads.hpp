#pragma once

#include "engine/component.hpp"

namespace tilltime {

// The main menu's ad calls: the test device when the menu starts, and the play button.
class MainMenuAds : public Behaviour<MainMenuAds> {
  public:
    static constexpr std::string_view kType = "MainMenuAds";
    static void describe(OpTable& t);

    // The device the game's own test runs register with the ad service.
    static constexpr const char* kTestDevice = "7A1C3E5B9D2F4A6C8E0B1D3F5A7C9E2B";

    void PlayBtnAd();

    void start() override;
};

}  // namespace tilltime
