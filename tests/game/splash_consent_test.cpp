// The two splash components, UserConsentManager and SplashManage, in the smallest scenes that
// carry them: the first scene of the build with a consent panel, a background and a logo, the
// scene after it, and a later scene with the same panel. Where the two behave alike one table
// runs them both.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.hpp"
#include "game/menus/splash_manage.hpp"
#include "game/menus/user_consent_manager.hpp"
#include "platform/ads/ad_service.hpp"
#include "support/case_name.hpp"

namespace tilltime {
namespace {

using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kTestDevice = "00112233445566778899AABBCCDDEEFF";

enum class Kind { UserConsentManager, SplashManage };

struct Splash {
    const char* name;
    Kind kind;
};

constexpr Splash kSplashes[] = {{"UserConsentManager", Kind::UserConsentManager},
                                {"SplashManage", Kind::SplashManage}};

class SplashTest : public ::testing::Test {
  protected:
    explicit SplashTest(Kind kind) : kind_(kind) {}
    void SetUp() override {
        w.log().addSink(logs.sink());
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "ad") ads.push_back(fields.str());
            if (kind == "scene") scenes.push_back(jsonName(fields));
        });
        w.scenes().add("Splash", [this](World& world) { build(world); });
        w.scenes().add("MainMenu", [](World& world) { world.createObject("Menu"); });
        w.scenes().add("Later", [this](World& world) { build(world); });
    }
    void TearDown() override { EXPECT_EQ(w.log().errorCount(), 0); }

    static std::string jsonName(const Json& fields) {
        const std::string s = fields.str();
        const std::size_t at = s.find("\"name\":\"") + 8;
        return s.substr(at, s.find('"', at) - at);
    }

    Kind kind() const { return kind_; }

    void build(World& world) {
        if (withAds && !AdService::Instance()) {
            Object& o = world.createObject("AdService");
            o.keepAlive();
            o.add<AdService>();
        }
        Object& manager = world.createObject("Manager");
        panel = &world.createObject("TermsPanel");
        panel->setActive(false);
        background = &world.createObject("Background");
        logo = &world.createObject("Logo");
        logo->setActive(false);
        privacyButton = &world.createObject("PrivacyButton");
        privacyButton->setActive(false);
        if (kind() == Kind::UserConsentManager) {
            UserConsentManager& c = manager.add<UserConsentManager>();
            c.TermsPanel = panel;
            c.Background = background;
            c.logo = logo;
            c.testDeviceID = kTestDevice;
            component = &c;
        } else {
            SplashManage& c = manager.add<SplashManage>();
            c.MainMenuName = "MainMenu";
            c.TermsPanel = panel;
            c.Background = background;
            c.PrivacyButton = privacyButton;
            component = &c;
        }
    }

    void open(const char* scene = "Splash") {
        w.scenes().load(scene);
        w.scenes().applyPending();
        scenes.clear();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }
    void answer(bool yes) { component->call(yes ? "OnClickYes" : "OnClickNo"); }
    void remember(bool yes) {
        w.prefs().set("TermsShown", 1);
        w.prefs().set("userConsent", yes ? 1 : 0);
    }
    std::optional<bool> consentGiven() const {
        return AdService::Instance() ? AdService::Instance()->userConsent() : std::nullopt;
    }
    // The ad requests other than the test device's registration (whose place differs).
    Lines adCallsBesidesTestDevice() const {
        Lines out;
        for (const std::string& line : ads)
            if (line.find("addTestDevice") == std::string::npos) out.push_back(line);
        return out;
    }

    Kind kind_;
    LogCapture logs;
    Lines ads, scenes;
    World w;
    bool withAds = true;
    Component* component = nullptr;
    Object* panel = nullptr;
    Object* background = nullptr;
    Object* logo = nullptr;
    Object* privacyButton = nullptr;
};

class SplashConsent : public SplashTest, public ::testing::WithParamInterface<Splash> {
  protected:
    SplashConsent() : SplashTest(GetParam().kind) {}
};

TEST_P(SplashConsent, OnTheFirstLaunchThePanelWaitsForAnAnswerForAsLongAsItTakes) {
    open();
    EXPECT_TRUE(panel->activeSelf());
    wait(120);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(w.scenes().activeName(), "Splash");
    EXPECT_EQ(consentGiven(), std::nullopt);
    EXPECT_FALSE(logo->activeSelf());
}

struct Answer {
    const char* name;
    bool yes;
};
constexpr Answer kAnswers[] = {{"Yes", true}, {"No", false}};

// An answer is kept (1 or 0, and that it was given), handed to the ad service and closes the
// panel; the splash then runs its course to the main menu, 5 s after the answer.
TEST_P(SplashConsent, AnAnswerIsKeptHandedToTheAdServiceAndLeadsToTheMainMenu) {
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(a.name);
        w.prefs().deleteAll();
        open();
        ads.clear();
        answer(a.yes);
        EXPECT_EQ(w.prefs().get("userConsent", -1), a.yes ? 1 : 0);
        EXPECT_EQ(w.prefs().get("TermsShown"), 1);
        EXPECT_EQ(consentGiven(), a.yes);
        EXPECT_FALSE(panel->activeSelf());
        wait(4.9);
        EXPECT_TRUE(scenes.empty());
        wait(0.2);
        EXPECT_EQ(scenes, Lines{"MainMenu"});
    }
}

TEST_P(SplashConsent, TheNextLaunchSkipsThePanelAndPassesTheStoredAnswer) {
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(a.name);
        remember(a.yes);
        open();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(consentGiven(), a.yes);
        const std::string line = std::string(R"({"op":"initialize","arg":")") +
                                 (a.yes ? "consent" : "no consent") + "\"}";
        EXPECT_EQ(adCallsBesidesTestDevice().front(), line);
        wait(5.1);
        EXPECT_EQ(scenes, Lines{"MainMenu"});
        ads.clear();
    }
}

TEST_P(SplashConsent, ClearingTheStoreBringsThePanelBack) {
    remember(true);
    w.prefs().deleteAll();
    open();
    EXPECT_TRUE(panel->activeSelf());
}

// In a later scene (the main menu) the same panel takes a new answer: kept and handed to the
// ad service at once, the panel closes, and no scene is loaded however long one waits.
TEST_P(SplashConsent, InALaterSceneAnAnswerIsKeptAndPassedOnButNothingIsLoaded) {
    remember(false);
    open("Later");
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(privacyButton->activeSelf(), kind() == Kind::SplashManage);
    EXPECT_EQ(consentGiven(), std::nullopt);  // a later scene leaves the service as it was
    panel->setActive(true);
    answer(true);
    EXPECT_EQ(w.prefs().get("userConsent"), 1);
    EXPECT_EQ(consentGiven(), true);
    EXPECT_FALSE(panel->activeSelf());
    answer(false);
    EXPECT_EQ(w.prefs().get("userConsent", -1), 0);
    EXPECT_EQ(consentGiven(), false);
    wait(12);
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(w.scenes().activeName(), "Later");
}

INSTANTIATE_TEST_SUITE_P(Components, SplashConsent, ::testing::ValuesIn(kSplashes),
                         test::NameEachCase());

// --- UserConsentManager: the logo through its timed sequence ---

class UserConsentSplash : public SplashTest {
  protected:
    UserConsentSplash() : SplashTest(Kind::UserConsentManager) {}
};

// A returning player: the logo 3 s after the splash starts, with the ad service readied just
// before it, and the next scene of the build 2 s later.
TEST_F(UserConsentSplash, ShowsTheLogoAfterThreeSecondsAndLoadsTheNextSceneTwoLater) {
    remember(true);
    open();
    EXPECT_TRUE(logs.contains("***** Setting User Consent For LocalAds: True *****"));
    wait(2.9);
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_EQ(ads, Lines{R"({"op":"initialize","arg":"consent"})"});
    wait(0.2);
    EXPECT_TRUE(logo->activeSelf());
    EXPECT_EQ(ads, (Lines{R"({"op":"initialize","arg":"consent"})",
                          std::string(R"({"op":"addTestDevice","arg":")") + kTestDevice + "\"}",
                          R"({"op":"loadRewardedVideo","placement":6})"}));
    wait(1.8);
    EXPECT_TRUE(scenes.empty());
    wait(0.2);
    EXPECT_EQ(scenes, Lines{"MainMenu"});
}

// A first-time player: the same course, counted from the answer.
TEST_F(UserConsentSplash, AfterAnAnswerTheLogoComesThreeSecondsLater) {
    open();
    wait(7);
    EXPECT_FALSE(logo->activeSelf());
    answer(false);
    EXPECT_TRUE(logs.contains("***** Setting User Consent For LocalAds: False *****"));
    wait(2.9);
    EXPECT_FALSE(logo->activeSelf());
    wait(0.2);
    EXPECT_TRUE(logo->activeSelf());
    wait(1.8);
    EXPECT_TRUE(scenes.empty());
    wait(0.2);
    EXPECT_EQ(scenes, Lines{"MainMenu"});
}

TEST_F(UserConsentSplash, WithoutAnAdServiceTheLogoStillShowsAndTheGameGoesOn) {
    withAds = false;
    remember(true);
    open();
    wait(3.1);
    EXPECT_TRUE(logo->activeSelf());
    wait(2.1);
    EXPECT_EQ(scenes, Lines{"MainMenu"});
    EXPECT_TRUE(ads.empty());
}

// A splash entered with the game frozen (from a paused level) runs all the same.
TEST_F(UserConsentSplash, SetsTheTimeScaleBackToOne) {
    remember(true);
    w.time().timeScale = 0;
    open();
    EXPECT_EQ(w.time().timeScale, 1);
    wait(5.2);
    EXPECT_EQ(scenes, Lines{"MainMenu"});
}

// --- SplashManage ---

class SplashManageSplash : public SplashTest {
  protected:
    SplashManageSplash() : SplashTest(Kind::SplashManage) {}
};

TEST_F(SplashManageSplash, RegistersItsTestDeviceInEveryScene) {
    const std::string id(SplashManage::kTestDeviceID);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    const std::string line = R"({"op":"addTestDevice","arg":")" + id + "\"}";
    open();
    EXPECT_EQ(ads, Lines{line});
    ads.clear();
    open("Later");
    EXPECT_EQ(ads, Lines{line});
}

TEST_F(SplashManageSplash, AReturningPlayerReachesTheMainMenuFiveSecondsAfterTheStart) {
    remember(false);
    open();
    EXPECT_EQ(consentGiven(), false);
    wait(4.9);
    EXPECT_TRUE(scenes.empty());
    wait(0.2);
    EXPECT_EQ(scenes, Lines{"MainMenu"});
}

}  // namespace
}  // namespace tilltime
