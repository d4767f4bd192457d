// The gameplay scene's ad and analytics hooks, wired to the buttons and panels the other
// builders made: the pause button asks for the pause ad, every button that leaves the level
// reports a quit (a restart too), and the success and fail panels, as they open, ask for
// their ads and report the level's result.

#include "game/checkout/my_events.hpp"
#include "game/level/ui_helper.hpp"
#include "game/services/game_play_ads.hpp"
#include "game/services/game_play_analytics.hpp"
#include "scenes/common/service_hooks.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

// Calls made each time `panel` opens.
SceneEvent& onOpen(Object& panel) {
    return panel.add<MyEvents>().Enable;
}

}  // namespace

void buildServices(Scene& s) {
    Object& manager = s.screen->object();
    GamePlayAds& ads = manager.add<GamePlayAds>();
    GamePlayAnalytics& analytics = manager.add<GamePlayAnalytics>();

    ui::onClickOf(*s.hud, "Pause", ads, "PauseAd");
    ui::onClickOf(*s.panels, "PausePanel/Card/Home", ads, "HomeAd");
    for (const char* leave :
         {"PausePanel/Card/Home", "SuccessPanel/Card/Home", "SuccessPanel/Card/Next",
          "SuccessPanel/Card/Restart", "FailPanel/Card/Home", "FailPanel/Card/Restart"})
        ui::onClickOf(*s.panels, leave, analytics, "LevelQuit");

    SceneEvent& won = onOpen(*s.screen->successPopUp);
    won.add(ads, "LevelCompleteAd");
    won.add(analytics, "LevelComplete");
    SceneEvent& lost = onOpen(*s.screen->failPopUp);
    lost.add(ads, "LevelFailAd");
    lost.add(analytics, "LevelFail");
}

}  // namespace tilltime::gameplay
