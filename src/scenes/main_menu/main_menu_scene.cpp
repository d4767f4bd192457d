#include "scenes/main_menu/main_menu_scene.hpp"

#include "engine/audio/audio.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/graphics.hpp"
#include "engine/tween/tweener.hpp"
#include "game/menus/game_player_prefs.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/settings_menu.hpp"
#include "game/menus/splash_manage.hpp"
#include "game/presentation/show_hide.hpp"
#include "game/presentation/sprite_animation.hpp"
#include "game/presentation/sway.hpp"
#include "platform/ads/ad_service.hpp"
#include "scenes/art/customer_art.hpp"
#include "scenes/art/menu_art.hpp"
#include "scenes/common/consent_panel.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/menu_button.hpp"
#include "scenes/common/motion_build.hpp"
#include "scenes/common/settings_panel.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/common/web_addresses.hpp"
#include "scenes/main_menu/main_menu_extras.hpp"
#include "scenes/main_menu/main_menu_services.hpp"

namespace tilltime {

namespace {

// Where the sign hangs from the awning, and the row of round buttons under Play: more games,
// settings and privacy.
constexpr Vec2 kSignHook{0, 252};
constexpr float kIconRowY = -174;
constexpr float kIconSpacing = 150;

// Customers stroll past the shop now and then, and say hello when tapped: each walks the pavement
// from off the left edge to off the right at a stroller's pace, then takes a while before coming by
// again.
constexpr float kPavementY = -292;
constexpr float kStrollerScale = 0.8f;
constexpr float kStrollFromX = -900, kStrollToX = 2700;  // well past the edge: a pause
constexpr float kStrollSeconds = 26;
constexpr int kStrollFramesPerSecond = 11;

void addCamera(World& world) {
    Object& o = world.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform.position = {0, 0, -10};
    o.add<Camera>().orthographicSize = 3.6f;
}

void passerBy(Object& canvas, int look, float delay) {
    Assets& assets = canvas.world().service<Assets>();
    Object& o = canvas.createChild("PasserBy" + std::to_string(look));
    o.transform.position = {kStrollFromX, kPavementY, 0};
    o.transform.scale = {kStrollerScale, kStrollerScale, 1};
    const std::string name = "customer" + std::to_string(look) + "_walk";
    ui::image(o, "Shadow", "shadow", {0, 6}).raycastTarget = false;
    Image& figure = ui::image(o, "Figure", name + "0", {0, art::kCustomerHeight / 2.0f});
    main_menu::greetOnTap(o, figure.object());
    SpriteAnimation& steps = figure.object().add<SpriteAnimation>();
    for (int f = 0; f < art::kWalkFrames; ++f)
        steps.frames.push_back(assets.sprite(name + std::to_string(f)));
    steps.setFramesPerSecond(kStrollFramesPerSecond);
    ui::tween<TweenPosition>(
        o, o.transform.position, {kStrollToX, kPavementY, 0},
        {.seconds = kStrollSeconds, .style = TweenStyle::Loop, .delay = delay, .playing = true});
}

// The title on a wooden board that swings a little on its chains from the awning.
void titleSign(Object& canvas) {
    using L = art::TitleSignLayout;
    Object& pivot = canvas.createChild("SignPivot");
    pivot.transform.position = {kSignHook.x, kSignHook.y, 0};
    pivot.add<Sway>();
    Image& sign = ui::image(pivot, "Sign", "title_sign", {0, -L::kHeight / 2.0f});
    sign.raycastTarget = false;
    const float boardMiddle = L::kHeight / 2.0f - L::kBoardTop - (L::kBoardHeight - 16) / 2.0f;
    Text& title = ui::label(sign.object(), "Title", "Till Time", 88, {0, boardMiddle},
                            {L::kWidth - 80.0f, L::kBoardHeight - 30.0f}, Color::white());
    title.outline = ui::kInk;
}

// A round icon button with a caption under it.
Button& iconButton(Object& canvas, std::string name, std::string_view icon, float x,
                   std::string caption, Component& menu, std::string_view op) {
    Button& b = ui::menuButton(canvas, name, icon, {x, kIconRowY}, 0.8f, {}, 0, menu, op);
    ui::label(b.object(), "Caption", std::move(caption), 30, {0, -84}, {260, 44}, ui::kInk);
    return b;
}

Object& exitPanel(Object& canvas, MainMenuManager& menu) {
    Object& card = ui::panel(canvas, "ExitPanel", "panel_small", "Leaving so soon?");
    ui::label(card, "Question", "Your customers will miss you!\nQuit the game?", 32, {0, 36},
              {500, 96}, ui::kInk, false);
    Button& stay = ui::menuButton(card, "Stay", "button_primary", {-125, -92}, 0.72f, "Stay", 40,
                                  menu, "StayDelay");
    ui::keys(stay.object(), {"Return", "Space"});
    ui::menuButton(card, "Quit", "button_secondary", {125, -92}, 0.72f, "Quit", 40, menu,
                   "QuitDelay");
    return *card.parent();
}

}  // namespace

void buildMainMenu(World& world) {
    loadGameAssets(world);
    addCamera(world);
    AdService::ensure(world);
    Audio& audio = world.service<Audio>();

    // The manager comes before the music in the scene, so it wakes first and can keep a second
    // copy of the tune from ever starting.
    Object& manager = world.createObject("MainMenuManager");
    AudioSource& effects = manager.add<AudioSource>();
    MainMenuManager& menu = manager.add<MainMenuManager>();
    menu.audioSource = &effects;
    menu.BtnClick = audio.clip("click");
    menu.PopUp = audio.clip("popup");
    menu.OnPlayLevelLoad = "LevelSelection";
    menu.MoreGamesURL = web::kMoreGames;

    Object& music = world.createObject("BeforeGamePlayMusic");
    AudioSource& tune = music.add<AudioSource>();
    tune.clip = audio.clip("music_menu");
    tune.loop = true;
    tune.playOnAwake = true;
    tune.volume = 0.5f;
    tune.group = AudioGroup::Music;
    menu.BeforeGpMusic = &music;

    SplashManage& privacy = world.createObject("PrivacyManager").add<SplashManage>();
    privacy.MainMenuName = "MainMenu";

    Object& canvas = world.createObject("MenuCanvas");
    canvas.add<Canvas>();
    privacy.Background = &ui::splashBackground(canvas);  // behind the shop: hidden at start
    Image& front = ui::image(canvas, "ShopFront", "shop_front", {0, 0},
                             {ReferenceView::kWidth, ReferenceView::kHeight});
    front.raycastTarget = false;
    passerBy(canvas, 1, 1.5f);
    passerBy(canvas, 3, 14.5f);
    titleSign(canvas);

    Button& play = ui::menuButton(canvas, "Play", "button_primary", {0, -52}, 1.3f, "Play", 60,
                                  menu, "PlayDelay");
    ui::keys(play.object(), {"Return", "Space"});
    iconButton(canvas, "MoreGames", "icon_more_games", -kIconSpacing, "More games", menu,
               "MoreGamesDelay");
    Button& privacyButton = iconButton(canvas, "Privacy", "icon_privacy", kIconSpacing, "Privacy",
                                       menu, "ButtonClickSound");
    privacyButton.object().setActive(false);  // shown by the privacy manager as it starts
    privacy.PrivacyButton = &privacyButton.object();
    main_menu::addIconAds(canvas);

    // The settings, under the consent panel its privacy button opens.
    Object& settingsObject = world.createObject("SettingsMenu");
    SettingsMenu& settings = settingsObject.add<SettingsMenu>();
    settings.audioSource = &effects;
    settings.BtnClick = audio.clip("click");
    settings.PopUp = audio.clip("popup");
    settings.store = &settingsObject.add<GamePlayerPrefs>();  // its clear-all resets
    Button& settingsButton =
        iconButton(canvas, "Settings", "icon_settings", 0, "Settings", settings, "Open");
    ui::keys(settingsButton.object(), {"S"});
    // The credits' panel after every button of the menu, so that it lies over them all.
    main_menu::addCredits(canvas, menu);
    ui::settingsPanel(canvas, settings);

    Object& terms = ui::consentPanel(canvas, privacy);
    settings.PrivacyPanel = &terms;
    privacy.TermsPanel = &terms;
    privacyButton.onClick.add(menu, "PopUpSound");
    privacyButton.onClick.add(terms.add<ShowHide>(), "Show");

    menu.ExitPanel = &exitPanel(canvas, menu);
    main_menu::addServices(canvas, menu);
}

}  // namespace tilltime
