#pragma once

#include "engine/component.hpp"

namespace tilltime {

// Further ad hooks for scene wiring: two background scene loads, and the moments an ad
// network could be told about, which our local ad service does not need.
class AdsListener : public Behaviour<AdsListener> {
  public:
    static constexpr std::string_view kType = "AdsListener";
    static void describe(OpTable& t);

    void FirebaseScene();  // loads the scene at build position 2 in the background
    void AdsScene();       // loads the scene at build position 1 in the background

    void ShowBanner() {}
    void RequestIntSelection() {}
    void RequestIntGameplay() {}
    void MainMenuPlay() {}
    void NextLevelSelectoion() {}
    void AppExit() {}
    void RequectRect() {}
    void CallingRect() {}
    void DestroyRect() {}
    void DestroyRect2() {}
    void LevelFailed() {}
    void Pause() {}
    void LevelComplete() {}
};

}  // namespace tilltime
