// The menus' ad and analytics hooks as a player meets them: each screen's start, a quit from
// every way out (play and quit on the main menu; back, the back key and a level chosen on the
// grid), the back key's analytics, and the icon ads, which sit where they cover nothing the
// player taps and under the panels that open over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/menus/main_menu_manager.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "scenes/common/house_ads.hpp"
#include "scenes/gameplay_fixture.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

const char* kInitialise = R"(analytics {"op":"initialise"})";

std::string event(const char* status, const std::string& text) {
    return std::string(R"(analytics {"op":"progression","status":")") + status + R"(","text":")" +
           text + R"("})";
}

class MenuServices : public GamePlayScene {
  protected:
    MenuServices() {
        AnalyticsService::ensure(w);  // both services are up before the first scene
        AdService::ensure(w).setHouseAds(houseAds());
        w.prefs().set("TermsShown", 1);
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            const std::string line = fields.str();
            if (kind == "analytics" || line.find("IconAd") != std::string::npos ||
                line.find("addTestDevice") != std::string::npos)
                hooks.push_back(std::string(kind) + " " + line);
        });
    }

    void key(const char* name) {
        w.service<Input>().keyDown(name);
        frames(1);
    }
    Lines take() { return std::exchange(hooks, {}); }
    bool logged(const std::string& message) const {
        return std::find(logLines.begin(), logLines.end(), message) != logLines.end();
    }
    // The icon-ad tile in a placeholder of the screen's icon ads, shown and not covered.
    Object* tileAt(const std::string& canvas, int pos) {
        Object& place = at(canvas + "/IconAds/Place" + std::to_string(pos));
        return place.childCount() == 1 ? place.child(0) : nullptr;
    }
    // No tile lies over the centre of any of these buttons.
    void expectUncovered(const std::vector<std::string>& buttons) {
        for (const std::string& b : buttons) {
            const auto centre = hitAreaCenter(at(b));
            Object* hit = centre ? w.service<Input>().hitTest(*centre) : nullptr;
            EXPECT_TRUE(tappable(at(b))) << b << " is covered by " << (hit ? hit->path() : "-");
        }
    }

    Lines hooks;
};

TEST_F(MenuServices, TheMainMenuStartsShowsTwoIconAdsAndPlayIsAQuit) {
    load("MainMenu");
    const Lines started = take();
    EXPECT_NE(std::find(started.begin(), started.end(), kInitialise), started.end());
    EXPECT_NE(std::find(started.begin(), started.end(), event("start", "MainMenu")), started.end());
    EXPECT_EQ(std::count_if(started.begin(), started.end(),
                            [](const std::string& l) { return l.find("showIconAd") != l.npos; }),
              2);
    for (int pos : {4, 5}) {
        Object* tile = tileAt("/MenuCanvas", pos);
        ASSERT_NE(tile, nullptr) << pos;
        EXPECT_TRUE(tile->activeInHierarchy());
    }
    expectUncovered({"/MenuCanvas/Play", "/MenuCanvas/MoreGames", "/MenuCanvas/Privacy"});

    tap("/MenuCanvas/Play");
    EXPECT_TRUE(logged("Play Ad Called"));
    EXPECT_TRUE(logged("MainMenu Scene Quit Analytics"));
    EXPECT_EQ(take(), Lines{event("fail", "MainMenu")});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuServices, TheExitPromptOpensOverTheIconAdsAndItsQuitIsAQuit) {
    load("MainMenu");
    take();
    key("Escape");
    EXPECT_TRUE(logged("Escape Key Pressed Analytics"));
    EXPECT_TRUE(logged("Exit Screen Analytics"));
    EXPECT_EQ(take(), Lines{kInitialise});
    closeAd();  // the prompt comes with a full-screen ad
    expectUncovered({"/MenuCanvas/ExitPanel/Card/Stay", "/MenuCanvas/ExitPanel/Card/Quit"});
    tap("/MenuCanvas/ExitPanel/Card/Quit");
    EXPECT_EQ(take(), Lines{event("fail", "MainMenu")});
}

TEST_F(MenuServices, TheGridStartsShowsTwoIconAdsAndEveryWayOutIsAQuit) {
    load("LevelSelection");
    const Lines started = take();
    ASSERT_GE(started.size(), 2u);
    EXPECT_NE(std::find(started.begin(), started.end(), event("start", "LevelSelection")),
              started.end());
    for (int pos : {4, 5}) EXPECT_NE(tileAt("/Screen", pos), nullptr) << pos;
    std::vector<std::string> everything{"/Screen/Back"};
    for (int level = 1; level <= 20; ++level)
        everything.push_back("/Screen/Board/Levels/Level" + std::to_string(level));
    expectUncovered(everything);

    tap("/Screen/Board/Levels/Level1");
    EXPECT_EQ(take(), Lines{event("fail", "LevelSelection")});
    EXPECT_TRUE(logged("LevelSelection Scene Quit Analytics"));
    load("LevelSelection");
    take();
    tap("/Screen/Back");
    EXPECT_EQ(take(), Lines{event("fail", "LevelSelection")});
    load("LevelSelection");
    take();
    key("Escape");
    EXPECT_EQ(take(), Lines{event("fail", "LevelSelection")});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuServices, LeavingAScreenTakesItsIconAdsAway) {
    load("LevelSelection");
    Ref<Object> tile = tileAt("/Screen", 4);
    ASSERT_TRUE(tile);
    take();
    load("MainMenu");
    EXPECT_FALSE(tile);
    const Lines lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), R"(ad {"op":"destroyIconAd","placement":2})"),
              2)
        << "on disable and on destroy";
}

}  // namespace
}  // namespace tilltime::test
