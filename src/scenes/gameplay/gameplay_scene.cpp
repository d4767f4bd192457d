/*
 * Puts one level together by filling a local Scene record step by step. The manager and the
 * customer loop come first, because the builders store their objects in s.screen, s.store, s.main
 * and s.aisle and hook buttons and events to them. The three canvases follow as parents for what
 * is drawn, then the builders run from back to front. The record lasts just for the build, while
 * the objects it points to belong to the world.
 */
#include "scenes/gameplay/gameplay_scene.hpp"

#include "engine/audio/audio.hpp"
#include "engine/render/graphics.hpp"
#include "game/gameplay/main_script.hpp"
#include "game/gameplay/market_scroller.hpp"
#include "game/level/clock_revive.hpp"
#include "game/level/pause_when_away.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/menus/settings_menu.hpp"
#include "game/state/shop_facts.hpp"
#include "platform/ads/ad_service.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/house_ads.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime {

namespace {

constexpr double kObjectiveAfter = 0.6;  // seconds after the level opens

void addCamera(World& world) {
    Object& o = world.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform.position = {0, 0, -10};
    // Half the view's height in world units: 2 x 3.6 = 7.2 units, or 720 reference pixels at the
    // playfield's scale of 0.01.
    o.add<Camera>().orthographicSize = 3.6f;
}

// The ad service lives across scenes; the first scene that needs it brings it.
void ensureAdService(World& world) {
    AdService& ads = AdService::ensure(world);
    // A service that already holds house ads keeps them, so entering the scene again does not
    // replace the list.
    if (ads.houseAds().empty()) ads.setHouseAds(houseAds());
}

Object& canvas(World& world, std::string name, RenderMode mode, int sortingOrder) {
    Object& o = world.createObject(std::move(name));
    Canvas& c = o.add<Canvas>();
    c.renderMode = mode;
    c.sortingOrder = sortingOrder;
    return o;
}

// GamePlayManager: the screen controller with its sounds and music, and the coin store.
void addManager(gameplay::Scene& s) {
    Audio& audio = s.world->service<Audio>();
    Object& o = s.world->createObject("GamePlayManager");
    // Two separate sources, so that the looping music has its own clip, volume and group; the
    // effects source is shared with the settings and the customer loop.
    AudioSource& effects = o.add<AudioSource>();
    AudioSource& music = o.add<AudioSource>();
    music.clip = audio.clip("music_gameplay");
    music.loop = true;
    music.playOnAwake = true;
    music.volume = 0.55f;
    music.group = AudioGroup::Music;
    UIHelper& screen = o.add<UIHelper>();
    screen.audioSource = &effects;
    screen.gamePlay = &music;
    screen.btnClick = audio.clip("click");
    screen.popUp = audio.clip("popup");
    screen.fail = audio.clip("fail");
    screen.success = audio.clip("success");
    o.add<PauseWhenAway>();
    o.add<ClockRevive>();  // a video watched after a time-out gives the clock its time back
    GamePlayerPrefs& store = o.add<GamePlayerPrefs>();
    store.isUsingCash = true;
    s.screen = &screen;
    s.store = &store;

    SettingsMenu& settings = s.world->createObject("SettingsMenu").add<SettingsMenu>();
    settings.audioSource = &effects;
    // Copied from the screen controller, so its clips must be assigned before this.
    settings.BtnClick = screen.btnClick;
    settings.PopUp = screen.popUp;
    settings.store = &store;
    s.settings = &settings;
}

// The customer loop and the aisle scroller, on one object.
void addCustomerLoop(gameplay::Scene& s) {
    Audio& audio = s.world->service<Audio>();
    Object& o = s.world->createObject("CustomerLoop");
    MainScript& main = o.add<MainScript>();
    MarketScroller& aisle = o.add<MarketScroller>();
    main.levelsArray = gameplay::levelTable();
    // Sized before the builders run: they write their objects straight into itemsArray[i] for i
    // below kGoodsCount and would index past the end of an empty array.
    main.itemsArray.resize(kGoodsCount);
    // Needs s.screen, so addManager must have run.
    main.audioSource = s.screen->audioSource;
    main.ButtonClick = audio.clip("item_tap");
    main.ItemDoneSound = audio.clip("item_done");
    s.main = &main;
    s.aisle = &aisle;
}

}  // namespace

void buildGamePlay(World& world) {
    loadGameAssets(world);
    loadGoodsPictures(world);
    addCamera(world);
    ensureAdService(world);  // before GamePlayManager, which subscribes to it

    gameplay::Scene s;
    s.world = &world;
    addManager(s);
    addCustomerLoop(s);

    Object& playfield = canvas(world, "Playfield", RenderMode::WorldSpace, 0);
    // For example, the customer's spot at x = -500 lands at -5 world units.
    playfield.transform.scale = {0.01f, 0.01f, 1};  // one world unit per 100 pixels
    s.playfield = &playfield;
    s.hud = &canvas(world, "HUD", RenderMode::ScreenSpace, 10);
    s.panels = &canvas(world, "Panels", RenderMode::ScreenSpace, 20);

    // Back to front on the playfield.
    gameplay::buildAisle(s);
    gameplay::buildCounterBack(s);
    gameplay::buildCustomer(s);
    // After the customer, so that the copies are drawn over the trolley they land in.
    gameplay::buildFlyingGoods(s);
    gameplay::buildCounterFront(s);
    gameplay::buildSpeech(s);
    gameplay::buildHud(s);
    gameplay::buildPanels(s);
    gameplay::buildServices(s);

    // Comes after buildPanels, which gives the screen controller its objective panel.
    s.screen->invoke("Objective", kObjectiveAfter);
}

}  // namespace tilltime
