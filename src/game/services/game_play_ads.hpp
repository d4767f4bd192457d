#pragma once

#include "engine/component.hpp"

namespace tilltime {

// The gameplay scene's full-screen ads: at the first pause of a visit, on the way home, and
// as the success and fail panels open.
class GamePlayAds : public Behaviour<GamePlayAds> {
  public:
    static constexpr std::string_view kType = "GamePlayAds";
    static void describe(OpTable& t);

    void PauseAd();
    void HomeAd();
    void LevelCompleteAd();
    void LevelFailAd();
    void PausePannelBanner();

  private:
    void showInterstitial(int placement);
    int once = 0;  // pauses in this visit of the scene
};

}  // namespace tilltime
