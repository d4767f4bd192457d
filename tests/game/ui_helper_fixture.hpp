/*
 * Builds a small playable scene around `UIHelper` and records what it causes outside itself: log
 * lines, traced sounds, ads and scene changes, and links opened. `SetUp` only registers the scenes
 * and the recorders, so a test first sets the configuration members and then calls `open`, which
 * runs `build` and one frame. After that it can call `forget` to drop the noise of starting up,
 * act on `s.ui`, and read the results through `messages`, `only`, `stored` and `onDisk`. The
 * pointers in `s` lead into the scene built last and are replaced by each new build.
 */
#pragma once

// The gameplay screen controller in the smallest scene that carries it: its panels as plain
// objects, an effects source and a music source, the currency store, the local ad service and,
// where a revive has to bring a customer, the customer loop.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "game/game_world_fixture.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"
#include "support/temp_dir.hpp"

namespace tilltime::test {

using Lines = std::vector<std::string>;

inline constexpr const char* kRateLink = "https://tilltime.example/rate";

// What the gameplay scene of a test holds.
struct Screen {
    // Plain pointers to objects the world owns. They are filled in even for fields that `without`
    // leaves empty in the component, so a test can check that an unwired panel or source stayed
    // untouched.
    UIHelper* ui = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* music = nullptr;
    Object* success = nullptr;
    Object* fail = nullptr;
    Object* pause = nullptr;
    Object* revive = nullptr;
    Object* rate = nullptr;
    Object* objective = nullptr;
    Object* videoBtn = nullptr;
    std::vector<Object*> stars;
    Text* served = nullptr;
    Text* totalCash = nullptr;
    Text* cashText = nullptr;  // the currency store's
    // Stays null unless `withCustomers` is set.
    MainScript* customers = nullptr;
};

class UIHelperTest : public GameWorldTest {
  protected:
    World& world() override { return w; }
    void SetUp() override {
        w.prefs().open(dataDir / "prefs.txt");
        w.log().addSink(logs.sink());
        // Other kinds of trace are dropped here, so that lists of expected events need not mention
        // them.
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "sound" || kind == "ad" || kind == "scene")
                events.push_back(compact(kind, fields));
        });
        // Links are collected instead of being opened, so a test can compare them with
        // `kRateLink`.
        w.setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        w.scenes().add("GamePlay", [this](World& world) { build(world); });
        // The flag is read when the menu is loaded, not here, so a test may still set it after
        // `SetUp`.
        w.scenes().add("MainMenu", [this](World& world) {
            if (!menuMusic) return;
            Object& music = world.createObject("BeforeGamePlayMusic");
            // Kept alive so that the menu's music is still there after the change to the gameplay
            // scene.
            music.keepAlive();
            AudioSource& source = music.add<AudioSource>();
            source.clip = silentClip("menuMusic", 2);
            source.loop = true;
            source.playOnAwake = true;
        });
        w.scenes().add("LevelSelection", [](World&) {});
    }

    // Loads the gameplay scene and runs its first frame, in which the components start.
    void open() {
        w.scenes().load("GamePlay");
        // A load is only a request until it is applied. Applying it here means that the objects
        // exist before the first frame is stepped.
        w.scenes().applyPending();
        frames(1);
    }
    // Forgets the log and the trace so far.
    void forget() {
        logs.lines.clear();
        events.clear();
    }

    void build(World& world) {
        // The service outlives a scene change, so a second load of the scene finds the instance
        // and must not add another.
        if (withAds && !AdService::Instance()) {
            Object& ads = world.createObject("AdService");
            ads.keepAlive();
            ads.add<AdService>();
        }
        Object& manager = world.createObject("GamePlayManager");
        UIHelper& ui = manager.add<UIHelper>();
        ui.isRewardedVideoShown = true;  // whatever the scene says, a level starts without
        ui.RateUsLink = kRateLink;
        // Starts from an empty record, as otherwise a reload would append three more stars behind
        // pointers to the old ones.
        s = Screen{};
        s.ui = &ui;

        Object& effects = manager.createChild("Effects");
        s.effects = &effects.add<AudioSource>();
        if (!without.count("audioSource")) ui.audioSource = s.effects;
        ui.btnClick = silentClip("click");
        ui.popUp = silentClip("popup");
        ui.fail = silentClip("fail");
        ui.success = silentClip("success");
        Object& music = manager.createChild("Music");
        s.music = &music.add<AudioSource>();
        s.music->clip = silentClip("music", 2);
        s.music->loop = true;
        s.music->playOnAwake = true;
        if (!without.count("gamePlay")) ui.gamePlay = s.music;

        Object& canvas = world.createObject("Canvas");
        canvas.add<Canvas>();
        // `field` is the name looked up in `without`, while `name` is the object's name in the
        // scene. The panel is created hidden and returned in either case; only the component's
        // slot may stay empty.
        const auto panel = [&](const char* field, const char* name, Ref<Object>& slot) {
            Object& p = canvas.createChild(name);
            p.setActive(false);
            if (!without.count(field)) slot = &p;
            return &p;
        };
        s.success = panel("successPopUp", "SuccessPanel", ui.successPopUp);
        s.fail = panel("failPopUp", "FailPanel", ui.failPopUp);
        s.pause = panel("pausePopup", "PausePanel", ui.pausePopup);
        s.revive = panel("revivePopup", "RevivePanel", ui.revivePopup);
        s.rate = panel("rateUsPopup", "RatePanel", ui.rateUsPopup);
        s.objective = panel("objectivePopup", "ObjectivePanel", ui.objectivePopup);
        for (int i = 0; i < 3; ++i) {
            Object& star = s.success->createChild("Star" + std::to_string(i));
            star.setActive(false);
            ui.Stars.push_back(&star);
            s.stars.push_back(&star);
        }
        ui.TotalCustomers = &s.success->createChild("TotalCustomers").add<Text>();
        ui.TotalCustomersServed = &s.success->createChild("Served").add<Text>();
        ui.CashEarned = &s.success->createChild("CashEarned").add<Text>();
        ui.TotalCash = &s.success->createChild("TotalCash").add<Text>();
        s.served = ui.TotalCustomersServed.get();
        s.totalCash = ui.TotalCash.get();
        Object& video = s.revive->createChild("VideoBtn");
        // The button calls its handler by name, so this string has to match the one `UIHelper`
        // answers to.
        video.add<Button>().onClick.add(ui, "VideoPressedDelay");
        ui.VideoBtn = &video;
        s.videoBtn = &video;

        s.cashText = addCurrencyStore(world).m_Cash.get();

        if (withCustomers) {
            Object& shop = world.createObject("Customers");
            s.customers = &shop.add<MainScript>();
            // All twenty entries are alike, so the level a test picks among them makes no
            // difference to its customers.
            s.customers->levelsArray.assign(20, Customers{3, 10});
        }
    }

    Lines messages() const {
        Lines out;
        for (const auto& line : logs.lines) out.push_back(line.message);
        return out;
    }
    // The events of one kind ("sound", "ad", "scene"), in order.
    Lines only(std::string_view kind) const {
        Lines out;
        for (const auto& e : events)
            if (e.starts_with(std::string(kind) + " ")) out.push_back(e);
        return out;
    }
    // A key as the file on disk holds it now.
    std::optional<int> onDisk(std::string_view key) const {
        // A second store with a log of its own reads the file afresh. It sees only what has really
        // been written, and its messages do not mix with those the test checks.
        Log quiet;
        Prefs disk(quiet);
        disk.open(dataDir / "prefs.txt");
        if (!disk.has(key)) return std::nullopt;
        return disk.get(key);
    }
    // The value held in memory, saved or not. Comparing it with `onDisk` shows whether a change
    // has reached the file; both give an empty result for a key that is absent, which differs from
    // a stored 0.
    std::optional<int> stored(std::string_view key) {
        if (!w.prefs().has(key)) return std::nullopt;
        return w.prefs().get(key);
    }
    int shownStars() const {
        int n = 0;
        for (Object* star : s.stars) n += star->activeSelf();
        return n;
    }
    // Needs a scene already built with `withAds` set, since that is what creates the service.
    AdService& ads() const {
        AdService* service = AdService::Instance();
        EXPECT_NE(service, nullptr);
        return *service;
    }
    double timeScale() { return w.time().timeScale; }

    // Scene configuration, read by `build`.
    std::set<std::string> without;  // fields of UIHelper the scene leaves empty
    bool withAds = true;
    bool withCustomers = false;
    bool menuMusic = false;

    // Declared before the world, which still logs and sounds as it goes.
    Lines events;
    Lines opened;
    const TempDir dataDir{"ui-helper"};
    Screen s;
    World w;
};

}  // namespace tilltime::test
