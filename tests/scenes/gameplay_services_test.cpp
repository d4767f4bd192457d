// The gameplay scene's ad and analytics hooks as a player meets them: the pause ad only at the
// first pause of a visit and the home ad after it, the level's one result reported as its
// panel opens, and every button that leaves the level reporting a quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "gameplay_fixture.hpp"
#include "platform/analytics/analytics_service.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

// Records the scene's analytics and interstitial trace lines in the order they are emitted, so a
// test can compare both kinds as one sequence.
class GamePlayServices : public GamePlayScene {
  protected:
    GamePlayServices() {
        AnalyticsService::ensure(w);
        // Each kept line is the kind, a space and the fields' JSON text. Ad lines without
        // "Interstitial" in that text are dropped, so other ad operations don't disturb the exact
        // comparisons.
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "analytics" ||
                (kind == "ad" && fields.str().find("Interstitial") != std::string::npos))
                hooks.push_back(std::string(kind) + " " + fields.str());
        });
    }
    // Hands over the lines gathered so far and leaves the list empty, so each check covers just
    // what happened since the previous take.
    Lines take() { return std::exchange(hooks, {}); }
    Lines hooks;
};

// Compared as whole text, so field order and spacing must match the trace exactly.
const char* kPauseAd = R"(ad {"op":"showInterstitial","placement":2})";
const char* kCloseAd = R"(ad {"op":"closeInterstitial"})";

std::string event(const char* status, const std::string& text) {
    return std::string(R"(analytics {"op":"progression","status":")") + status + R"(","text":")" +
           text + R"("})";
}

TEST_F(GamePlayServices, PauseResumePauseAndHomeShowTheFirstPauseAdAndTheHomeAd) {
    open(2);
    // The extra parentheses used around longer lists are not needed here: the one comma sits
    // inside the call's own parentheses, so the macro still sees two arguments.
    EXPECT_EQ(take(), Lines{event("start", "GamePlay Level No 2")});
    closeObjective();
    tap("/HUD/Pause");
    closeAd();
    tap("/Panels/PausePanel/Card/Resume");
    waitUntil([&] { return !active("/Panels/PausePanel"); }, "the level to resume");
    tap("/HUD/Pause");
    EXPECT_FALSE(AdService::Instance()->interstitialShown()) << "only the first pause has an ad";
    tap("/Panels/PausePanel/Card/Home");
    // The second pause adds no line between the close and the home ad, which has the same
    // placement, 2, as the pause ad.
    EXPECT_EQ(take(), (Lines{kPauseAd, kCloseAd, kPauseAd, event("fail", "GamePlay Level No 2")}));
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "On Pause Home Ad Called"),
              logLines.end());
}

TEST_F(GamePlayServices, HomeAfterOnePauseShowsNoAd) {
    open(1);
    closeObjective();
    // Drops the start event, which the first test already checks.
    take();
    tap("/HUD/Pause");
    closeAd();
    tap("/Panels/PausePanel/Card/Home");
    EXPECT_EQ(take(), (Lines{kPauseAd, kCloseAd, event("fail", "GamePlay Level No 1")}));
}

TEST_F(GamePlayServices, AWonLevelReportsOneCompleteAndNextReportsTheQuit) {
    open(1);
    closeObjective();
    take();
    screen->levelCompleteFunction();
    frames(2);
    EXPECT_EQ(take(), (Lines{R"(ad {"op":"showInterstitial","placement":3})",
                             event("complete", "LevelComplete  1")}));
    closeAd();
    tap("/Panels/SuccessPanel/Card/Next");
    // A quit has the status "fail" even after a win; its text, "GamePlay Level No 1", tells it
    // from a failed result's "LevelFail  3".
    EXPECT_EQ(take(), (Lines{kCloseAd, event("fail", "GamePlay Level No 1")}));
}

TEST_F(GamePlayServices, AFailedLevelReportsOneFailAndARestartIsAQuit) {
    open(3);
    closeObjective();
    take();
    screen->Revive();
    tap("/Panels/RevivePanel/Card/Close");
    waitForPanel("/Panels/FailPanel");  // the revive offer closes, the fail panel opens once
    EXPECT_EQ(take(), (Lines{R"(ad {"op":"showInterstitial","placement":4})",
                             event("fail", "LevelFail  3")}));
    closeAd();
    // Counted before the tap, so the wait below can tell the restart's load from earlier ones.
    const int loads = scenesLoaded();
    tap("/Panels/FailPanel/Card/Restart");
    waitForSceneLoadsPast(loads, "GamePlay");
    // The old visit's quit comes before the new visit's start, both for level 3.
    EXPECT_EQ(take(), (Lines{kCloseAd, event("fail", "GamePlay Level No 3"),
                             event("start", "GamePlay Level No 3")}));
}

TEST_F(GamePlayServices, TheHomeButtonsOfTheResultPanelsReportAQuit) {
    for (const char* panel : {"SuccessPanel", "FailPanel"}) {
        open(1);
        closeObjective();
        if (std::string_view(panel) == "SuccessPanel")
            screen->levelCompleteFunction();
        else
            screen->levelFailFunction();
        frames(1);
        closeAd();
        // Clears the start, the result and the ad lines, leaving only what Home reports.
        take();
        tap("/Panels/" + std::string(panel) + "/Card/Home");
        EXPECT_EQ(take(), Lines{event("fail", "GamePlay Level No 1")}) << panel;
    }
    // The message is evaluated only on failure, when there are at least three errors, so front()
    // has an element to return.
    EXPECT_TRUE(errors.size() <= 2) << errors.front();  // "MainMenu" is not built yet
}

}  // namespace
}  // namespace tilltime::test
