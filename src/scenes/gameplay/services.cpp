// The gameplay scene's ad and analytics hooks, wired to the buttons and panels the other
// builders made: the pause button asks for the pause ad, every button that leaves the level
// reports a quit (a restart too), and the success and fail panels, as they open, ask for
// their ads and report the level's result.

#include "game/checkout/my_events.hpp"
#include "game/level/ui_helper.hpp"
#include "game/services/game_play_ads.hpp"
#include "game/services/game_play_analytics.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

// The click event of the button at `path` under `root`; a button that is not there is a
// fault of the scene's build, reported, and the hook is left out.
SceneEvent* clickOf(Object& root, std::string_view path) {
    Object* o = root.find(path);
    Button* button = o ? o->get<Button>() : nullptr;
    if (!button) {
        root.world().log().error("GamePlay: no button " + std::string(path) + " under " +
                                 root.name() + " for the ad and analytics hooks");
        return nullptr;
    }
    return &button->onClick;
}

void onClick(Object& root, std::string_view path, Component& target, std::string_view op) {
    if (SceneEvent* click = clickOf(root, path)) click->add(target, op);
}

// Calls made each time `panel` opens.
SceneEvent& onOpen(Object& panel) {
    return panel.add<MyEvents>().Enable;
}

}  // namespace

void buildServices(Scene& s) {
    Object& manager = s.screen->object();
    GamePlayAds& ads = manager.add<GamePlayAds>();
    GamePlayAnalytics& analytics = manager.add<GamePlayAnalytics>();

    onClick(*s.hud, "Pause", ads, "PauseAd");
    onClick(*s.panels, "PausePanel/Card/Home", ads, "HomeAd");
    for (const char* leave :
         {"PausePanel/Card/Home", "SuccessPanel/Card/Home", "SuccessPanel/Card/Next",
          "SuccessPanel/Card/Restart", "FailPanel/Card/Home", "FailPanel/Card/Restart"})
        onClick(*s.panels, leave, analytics, "LevelQuit");

    SceneEvent& won = onOpen(*s.screen->successPopUp);
    won.add(ads, "LevelCompleteAd");
    won.add(analytics, "LevelComplete");
    SceneEvent& lost = onOpen(*s.screen->failPopUp);
    lost.add(ads, "LevelFailAd");
    lost.add(analytics, "LevelFail");
}

}  // namespace tilltime::gameplay
