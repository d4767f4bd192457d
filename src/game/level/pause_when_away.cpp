/*
 * Checks the window each frame and pauses through UIHelper.
 */
#include "game/level/pause_when_away.hpp"

#include "engine/input/window_state.hpp"
#include "game/level/ui_helper.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

void PauseWhenAway::update() {
    if (!world().service<WindowState>().wentAway()) return;
    UIHelper* screen = UIHelper::Instance.get();
    // Pausing a level that already waits would lay the pause panel over the one showing.
    if (!screen || Constants::isLevelPaused || Constants::isLevelFailed ||
        Constants::isLevelCompleted || Constants::isLevelRevivePanel ||
        UIHelper::objectiveShowing())
        return;
    log().info("The window went away: the level pauses");
    screen->Pause();
}

}  // namespace tilltime
