// The splash and the main menu as built for the game, headless, driven by taps through the real
// pointer routing, keys and time: the consent question on the first launch, the logo, the
// menu's privacy panel, the credits, the passers-by, the exit prompt, play, and the menu music
// across scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "scenes/common/web_addresses.hpp"
#include "scenes/gameplay_fixture.hpp"
#include "support/case_name.hpp"

namespace tilltime::test {
namespace {

using Lines = std::vector<std::string>;

class MenuScenes : public GamePlayScene {
  protected:
    MenuScenes() {
        w.setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "scene") scenes.push_back(w.scenes().activeName());
            if (kind == "ad") ads.push_back(fields.str());
        });
    }

    // As the program starts: the first scene of the build, up before the first frame.
    void launch() {
        ASSERT_TRUE(w.scenes().load(0));
        w.scenes().applyPending();
        scenes.clear();
        frames(1);
    }
    std::optional<bool> consentGiven() const {
        return AdService::Instance() ? AdService::Instance()->userConsent() : std::nullopt;
    }
    // A tap on the words of a link of the panel's rich text, where its underline runs.
    void tapLink(const std::string& panel, int underline) {
        Object& links = at(panel + "/Card/Links");
        std::vector<Object*> bars;
        for (const auto& child : links.children())
            if (child->name() == "LinkUnderline") bars.push_back(child.get());
        ASSERT_GT(bars.size(), static_cast<std::size_t>(underline));
        const Vec3 bar = bars[static_cast<std::size_t>(underline)]->worldPosition();
        const Vec2 screen{bar.x + ReferenceView::kWidth / 2.0f,
                          ReferenceView::kHeight / 2.0f - links.worldPosition().y};
        w.service<Input>().pointerDown(screen);
        frames(1);
        w.service<Input>().pointerUp(screen);
        frames(1);
    }
    int musicPlaying() {
        int n = 0;
        w.forEachObject([&](Object& o) {
            if (o.name() != "BeforeGamePlayMusic" || o.destroyPending()) return;
            if (AudioSource* s = o.get<AudioSource>(); s && s->isPlaying()) ++n;
        });
        return n;
    }

    Lines opened, scenes, ads;
};

struct Answer {
    const char* name;
    const char* button;
    bool yes;
};

class FirstLaunch : public MenuScenes, public ::testing::WithParamInterface<Answer> {};

// The consent question waits as long as it takes; the answer is kept and passed on, then the
// logo pops in 3 s later and the main menu comes 2 s after it.
TEST_P(FirstLaunch, ThePanelWaitsTheAnswerIsKeptAndTheLogoLeadsToTheMenu) {
    launch();
    EXPECT_EQ(w.scenes().activeName(), "Splash");
    wait(30);
    EXPECT_EQ(scenes, Lines{});
    EXPECT_FALSE(active("/SplashCanvas/Logo"));
    EXPECT_EQ(consentGiven(), std::nullopt);
    tap("/SplashCanvas/TermsPanel/Card/" + std::string(GetParam().button));
    EXPECT_EQ(w.prefs().get("userConsent", -1), GetParam().yes ? 1 : 0);
    EXPECT_EQ(w.prefs().get("TermsShown"), 1);
    EXPECT_EQ(consentGiven(), GetParam().yes);
    EXPECT_FALSE(active("/SplashCanvas/TermsPanel"));
    wait(2.9);
    EXPECT_FALSE(active("/SplashCanvas/Logo"));
    wait(0.2);
    EXPECT_TRUE(active("/SplashCanvas/Logo"));
    wait(1.8);
    EXPECT_EQ(scenes, Lines{});
    wait(0.2);
    EXPECT_EQ(scenes, Lines{"MainMenu"});

    // The next launch skips the question and starts the ad service with the kept answer (after
    // the menu's icon ads went with the menu).
    ads.clear();
    scenes.clear();
    launch();
    EXPECT_FALSE(active("/SplashCanvas/TermsPanel"));
    std::erase_if(ads, [](const std::string& a) { return a.find("IconAd") != a.npos; });
    ASSERT_FALSE(ads.empty());
    EXPECT_EQ(ads.front(), std::string(R"({"op":"initialize","arg":")") +
                               (GetParam().yes ? "consent" : "no consent") + "\"}");
    wait(5.2);
    EXPECT_EQ(scenes, Lines{"MainMenu"});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstLaunch,
                         ::testing::Values(Answer{"Yes", "Yes", true}, Answer{"No", "No", false}),
                         NameEachCase());

TEST_F(MenuScenes, TheConsentPanelsLinksOpenThePrivacyPolicyAndTheTerms) {
    launch();
    waitForPanel("/SplashCanvas/TermsPanel");
    tapLink("/SplashCanvas/TermsPanel", 0);
    tapLink("/SplashCanvas/TermsPanel", 1);
    EXPECT_EQ(opened, (Lines{std::string(web::kPrivacyPolicy), std::string(web::kTerms)}));
    EXPECT_TRUE(logLines.end() !=
                std::find(logLines.begin(), logLines.end(), "Click on the terms"));
    EXPECT_TRUE(active("/SplashCanvas/TermsPanel"));
}

// --- the main menu ---

TEST_F(MenuScenes, ThePrivacyButtonAsksAgainKeepsTheAnswerAndLoadsNothing) {
    w.prefs().set("TermsShown", 1);
    w.prefs().set("userConsent", 0);
    load("MainMenu");
    EXPECT_FALSE(active("/MenuCanvas/Background"));
    EXPECT_FALSE(active("/MenuCanvas/TermsPanel"));
    ASSERT_TRUE(tappable(at("/MenuCanvas/Privacy")));
    tap("/MenuCanvas/Privacy");
    waitForPanel("/MenuCanvas/TermsPanel");
    tap("/MenuCanvas/TermsPanel/Card/Yes");
    EXPECT_EQ(w.prefs().get("userConsent"), 1);
    EXPECT_EQ(consentGiven(), true);
    EXPECT_FALSE(active("/MenuCanvas/TermsPanel"));
    // Asked again, its links still work, and a no is kept and passed on the same way.
    tap("/MenuCanvas/Privacy");
    waitForPanel("/MenuCanvas/TermsPanel");
    tapLink("/MenuCanvas/TermsPanel", 1);
    EXPECT_EQ(opened, Lines{std::string(web::kTerms)});
    tap("/MenuCanvas/TermsPanel/Card/No");
    EXPECT_EQ(w.prefs().get("userConsent", -1), 0);
    EXPECT_EQ(consentGiven(), false);
    scenes.clear();
    wait(10);
    EXPECT_EQ(scenes, Lines{});
    EXPECT_EQ(w.scenes().activeName(), "MainMenu");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuScenes, TheBackKeyOpensTheExitPromptOnceStayClosesItAndQuitEndsTheGame) {
    load("MainMenu");
    ads.clear();
    press("Escape");
    EXPECT_TRUE(active("/MenuCanvas/ExitPanel"));
    EXPECT_TRUE(AdService::Instance()->interstitialShown());
    press("Escape");
    EXPECT_EQ(ads, (Lines{R"({"op":"hideBanner"})", R"({"op":"showInterstitial","placement":0})",
                          R"({"op":"showBanner","placement":1})"}));
    closeAd();
    ads.clear();
    tap("/MenuCanvas/ExitPanel/Card/Stay");
    wait(0.3);
    tap("/MenuCanvas/ExitPanel/Card/Stay");
    wait(0.8);
    EXPECT_FALSE(active("/MenuCanvas/ExitPanel"));
    wait(1);
    EXPECT_EQ(ads, (Lines{R"({"op":"hideBanner"})", R"({"op":"showBanner","placement":0})"}));

    press("Escape");
    closeAd();
    tap("/MenuCanvas/ExitPanel/Card/Quit");
    wait(0.9);
    EXPECT_FALSE(w.quitRequested());
    wait(0.2);
    EXPECT_TRUE(w.quitRequested());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuScenes, PlayOpensTheLevelSelectionASecondAfterThePress) {
    load("MainMenu");
    scenes.clear();
    tap("/MenuCanvas/Play");
    wait(0.9);
    EXPECT_EQ(scenes, Lines{});
    wait(0.2);
    EXPECT_EQ(scenes, Lines{"LevelSelection"});
}

TEST_F(MenuScenes, MoreGamesOpensThePublishersPageASecondAfterThePress) {
    load("MainMenu");
    tap("/MenuCanvas/MoreGames");
    wait(0.9);
    EXPECT_TRUE(opened.empty());
    wait(0.2);
    EXPECT_EQ(opened, Lines{std::string(web::kMoreGames)});
}

// Every button of the menus dips when pressed and makes a sound; one whose press closed its
// panel stands at its size again when the panel comes back.
TEST_F(MenuScenes, EveryMenuButtonDipsAndSoundsWhenPressed) {
    w.prefs().set("TermsShown", 1);
    load("MainMenu");
    wait(0.5);
    int sounds = 0;
    w.trace().addSink([&](std::string_view kind, const Json& fields) {
        if (kind == "sound" && fields.str().find("oneshot") != std::string::npos) ++sounds;
    });
    const float yesAtRest = at("/MenuCanvas/TermsPanel/Card/Yes").transform.scale.x;
    const Lines buttons = {"/MenuCanvas/MoreGames",
                           "/MenuCanvas/Privacy",
                           "/MenuCanvas/TermsPanel/Card/Yes",
                           "/MenuCanvas/Credits",
                           "/MenuCanvas/CreditsPanel/Card/Close",
                           "/MenuCanvas/Play"};
    for (const std::string& path : buttons) {
        SCOPED_TRACE(path);
        Object& b = at(path);
        const float rest = b.transform.scale.x;
        sounds = 0;
        tap(b);
        EXPECT_LT(b.transform.scale.x, rest * 0.99f);
        EXPECT_GE(sounds, 1);
        wait(0.5);
        if (b.activeInHierarchy()) {
            EXPECT_FLOAT_EQ(b.transform.scale.x, rest);
        }
    }
    load("MainMenu");
    tap("/MenuCanvas/Privacy");
    wait(0.5);
    EXPECT_FLOAT_EQ(at("/MenuCanvas/TermsPanel/Card/Yes").transform.scale.x, yesAtRest);
}

// Now and then a customer strolls by on the pavement, behind the buttons: a tap on a button
// still lands on the button.
TEST_F(MenuScenes, CustomersStrollPastTheShopBehindTheButtons) {
    load("MainMenu");
    Object& stroller = at("/MenuCanvas/PasserBy1");
    const auto onScreen = [&] { return std::abs(stroller.transform.position.x) < 640; };
    EXPECT_FALSE(onScreen());
    wait(6);
    EXPECT_TRUE(onScreen());
    const float x = stroller.transform.position.x;
    wait(1);
    EXPECT_GT(stroller.transform.position.x, x + 60) << "walking to the right";
    for (const char* button : {"/MenuCanvas/Play", "/MenuCanvas/MoreGames", "/MenuCanvas/Privacy",
                               "/MenuCanvas/Credits"})
        EXPECT_TRUE(tappable(at(button))) << button;
    wait(20);
    EXPECT_FALSE(onScreen()) << "gone again until the next stroll";
}

// A passer-by held down under the finger darkens, and once let go says hello for a moment.
TEST_F(MenuScenes, APasserByTintsWhilePressedAndSaysHiOnceLetGo) {
    load("MainMenu");
    wait(5);
    Object& figure = at("/MenuCanvas/PasserBy1/Figure");
    Object& hello = at("/MenuCanvas/PasserBy1/Hello");
    const Image& body = *figure.get<Image>();
    ASSERT_TRUE(tappable(figure));
    EXPECT_FALSE(hello.activeInHierarchy());
    const Vec2 finger = *hitAreaCenter(figure);
    w.service<Input>().pointerDown(finger);
    frames(3);
    EXPECT_LT(body.color.r, 0.9f) << "tinted while held";
    EXPECT_FALSE(hello.activeInHierarchy()) << "nothing said before the finger lifts";
    w.service<Input>().pointerUp(finger);
    frames(1);
    EXPECT_FLOAT_EQ(body.color.r, 1.0f) << "its own colour again once let go";
    EXPECT_TRUE(hello.activeInHierarchy());
    EXPECT_EQ(hello.find("Text")->get<Text>()->text, "Hi!");
    wait(2);
    EXPECT_FALSE(hello.activeInHierarchy()) << "the greeting goes by itself";
    EXPECT_FALSE(active("/MenuCanvas/CreditsPanel"));
    EXPECT_EQ(w.scenes().activeName(), "MainMenu");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The credits open from their round button, over the menu's buttons; the list, taller than its
// view, glides from its end up to its top by itself, and the close button puts the panel away.
TEST_F(MenuScenes, TheCreditsOpenFromTheirButtonGlideByThemselvesAndClose) {
    w.prefs().set("TermsShown", 1);
    load("MainMenu");
    EXPECT_FALSE(active("/MenuCanvas/CreditsPanel"));
    tap("/MenuCanvas/Credits");
    waitForPanel("/MenuCanvas/CreditsPanel");
    // The menu's buttons lie under the panel: none shows through it or takes a tap.
    for (const char* button : {"/MenuCanvas/Play", "/MenuCanvas/MoreGames", "/MenuCanvas/Settings",
                               "/MenuCanvas/Credits"})
        EXPECT_FALSE(tappable(at(button))) << button;
    const ScrollRect& list = *at("/MenuCanvas/CreditsPanel/Card/List").get<ScrollRect>();
    EXPECT_GT(list.contentSize.y, list.viewportSize.y) << "a list longer than its view";
    float before = list.verticalNormalizedPosition();
    EXPECT_LT(before, 0.1f) << "setting off from the list's end";
    for (int second = 0; second < 3; ++second) {
        wait(1);
        const float now = list.verticalNormalizedPosition();
        EXPECT_GT(now, before) << "still gliding after " << second + 1 << " s";
        before = now;
    }
    wait(10);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f) << "at rest at the top";
    tap("/MenuCanvas/CreditsPanel/Card/Close");
    waitUntil([&] { return !active("/MenuCanvas/CreditsPanel"); }, "the credits to close");
    EXPECT_TRUE(tappable(at("/MenuCanvas/Credits")));

    // The back key closes them too, and the game's exit prompt stays shut.
    tap("/MenuCanvas/Credits");
    waitForPanel("/MenuCanvas/CreditsPanel");
    press("Escape");
    waitUntil([&] { return !active("/MenuCanvas/CreditsPanel"); }, "the credits to close");
    EXPECT_FALSE(active("/MenuCanvas/ExitPanel"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuScenes, NothingThePlayerTapsLiesUnderTheAdBanner) {
    for (const char* scene : {"Splash", "MainMenu"}) {
        load(scene);
        for (const char* panel :
             {"/SplashCanvas/TermsPanel", "/MenuCanvas/TermsPanel", "/MenuCanvas/ExitPanel",
              "/MenuCanvas/Privacy", "/MenuCanvas/CreditsPanel"})
            if (Object* o = w.findByPath(panel)) o->setActive(true);
        wait(0.5);
        Lines low;
        w.forEachObject([&](Object& o) {
            if (!o.get<Button>() || o.path().starts_with("/AdService")) return;
            const Image* face = o.get<Image>();
            ASSERT_NE(face, nullptr) << o.path();
            if (face->bounds().y0 < kBannerTop) low.push_back(o.path());
            if (const Object* caption = o.find("Caption"))
                if (caption->get<Text>()->bounds().y0 < kBannerTop) low.push_back(caption->path());
        });
        EXPECT_TRUE(low.empty()) << scene << ": " << low.front();
    }
}

// --- the menu music across loads ---

TEST_F(MenuScenes, OneMenuTunePlaysFromTheMenuIntoTheGridAndStopsWhenALevelStarts) {
    // First visit.
    load("MainMenu");
    EXPECT_EQ(musicPlaying(), 1);
    tap("/MenuCanvas/Play");
    waitForScene("LevelSelection");
    EXPECT_EQ(musicPlaying(), 1);
    // Back on the menu before a level: still one tune.
    load("MainMenu");
    frames(1);
    EXPECT_EQ(musicPlaying(), 1);
    tap("/MenuCanvas/Play");
    waitForScene("LevelSelection");
    EXPECT_EQ(musicPlaying(), 1);
    // A level starts: the menu tune stops, the level's plays.
    open(1);
    frames(1);
    EXPECT_EQ(musicPlaying(), 0);
    // After the level: the menu's own tune while it is up.
    load("MainMenu");
    EXPECT_EQ(musicPlaying(), 1);
    load("MainMenu");
    frames(1);
    EXPECT_EQ(musicPlaying(), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace tilltime::test
