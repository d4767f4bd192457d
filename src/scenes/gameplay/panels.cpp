// The gameplay screen's panels: the objective when the level opens, pause, the end of the
// level (success, fail, the revive offer) and the rate prompt, with the coins that burst out
// over a won level.

#include <memory>

#include "engine/anim/animation.hpp"
#include "engine/anim/particles.hpp"
#include "engine/render/assets.hpp"
#include "game/checkout/my_events.hpp"
#include "game/checkout/payment_choice.hpp"
#include "game/level/ui_helper.hpp"
#include "game/menus/settings_menu.hpp"
#include "game/menus/splash_manage.hpp"
#include "game/presentation/custom_sprite.hpp"
#include "game/presentation/extension_methods.hpp"
#include "game/presentation/my_state_tmer.hpp"
#include "game/presentation/pop_in.hpp"
#include "game/presentation/revive_reason.hpp"
#include "game/presentation/rotate_wheel.hpp"
#include "game/presentation/star_fx_controller.hpp"
#include "game/presentation/stars_earned.hpp"
#include "game/presentation/stars_reason.hpp"
#include "game/presentation/state_on_show.hpp"
#include "game/presentation/tongue_tween.hpp"
#include "game/presentation/vfx_controller.hpp"
#include "game/state/constants.hpp"
#include "game/state/play_mode.hpp"
#include "scenes/common/consent_panel.hpp"
#include "scenes/common/motion_build.hpp"
#include "scenes/common/settings_panel.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/common/web_addresses.hpp"
#include "scenes/gameplay/gameplay_builders.hpp"

namespace tilltime::gameplay {
namespace {

// The success card's stars, their row, and the effects around them.
constexpr std::array<Vec2, 3> kStars{{{-140, 118}, {0, 136}, {140, 118}}};
constexpr Vec2 kStarsAt{0, 124};
constexpr float kStarInterval = 0.45f;  // seconds between two stars
constexpr float kRaysPixels = 1000;     // across the rays behind the card
constexpr float kRaysTurn = -0.25f;     // degrees a frame
// The revive offer stands this long before only its close button is left.
constexpr int kOfferSeconds = 8;

Button& wide(Object& card, std::string name, std::string_view sprite, Vec2 at, std::string text,
             Component& target, std::string_view op, float scale = 1, int fontSize = 34) {
    Button& b = ui::button(card, std::move(name), sprite, at, std::move(text), fontSize);
    b.object().transform.scale = {scale, scale, 1};
    b.onClick.add(target, op);
    return b;
}

Button& round(Object& card, std::string name, std::string_view icon, Vec2 at, Component& target,
              std::string_view op, float scale = 0.8f) {
    Button& b = ui::button(card, std::move(name), icon, at);
    b.object().transform.scale = {scale, scale, 1};
    b.onClick.add(target, op);
    return b;
}

// A row of an icon and a line of text `width` wide.
Text& line(Object& card, std::string name, std::string_view icon, Vec2 at, std::string text,
           int fontSize = 30, float width = 440) {
    picture(card, name + "Icon", icon, at, {52, 52});
    Text& t = caption(card, std::move(name), std::move(text), fontSize,
                      at + Vec2{30 + width / 2, 0}, {width, 56}, ui::kInk);
    t.align = TextAlign::Left;
    return t;
}

// The customers the level being played brings.
int customersOf(const std::vector<Customers>& table) {
    const int level = Constants::LevelNumber - 1;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return 0;
    return table[static_cast<std::size_t>(level)].totalCustomer;
}

Object& objective(Scene& s, const std::vector<Customers>& table) {
    Object& card = ui::panel(*s.panels, "ObjectivePanel", "panel",
                             "Level " + std::to_string(Constants::LevelNumber));
    const int customers = customersOf(table);
    caption(card, "Goal", "Serve " + std::to_string(customers) + " customers", 44, {0, 120},
            {640, 64}, ui::kInk);
    using Method = PaymentChoice::Method;
    const Method last = PaymentChoice::methodFor(Constants::LevelNumber, customers, customers);
    const bool terminal = last != Method::Cash;
    const float pitch = terminal ? 47 : 54;
    const float top = terminal ? 66 : 58;
    constexpr float kIcons = -290;
    constexpr float kWidth = 560;
    line(card, "Pick", "emoji_cart", {kIcons, top}, "Tap the goods they ask for", 30, kWidth);
    line(card, "Ring", "emoji_receipt", {kIcons, top - pitch}, "Key each price into the till", 30,
         kWidth);
    line(card, "Change", "coin_icon", {kIcons, top - 2 * pitch}, "Count out their change", 30,
         kWidth);
    // From level 4 on a line tells how the last customer pays at the terminal.
    if (terminal) {
        struct Terminal {
            const char* icon;
            Vec2 size;
            const char* text;
        };
        static constexpr Terminal kLines[] = {
            {"card", {58, 36}, "The last one pays by card"},
            {"phone", {28, 52}, "The last one pays by phone"},
            {"eye_scanner", {52, 52}, "The last one pays by eye scan"}};
        const Terminal& t = kLines[static_cast<std::size_t>(last)];
        const Vec2 at{kIcons, top - 3 * pitch};
        picture(card, "TerminalIcon", t.icon, at, t.size);
        Text& text = caption(card, "Terminal", t.text, 30, at + Vec2{30 + kWidth / 2, 0},
                             {kWidth, 56}, ui::kInk);
        text.align = TextAlign::Left;
    }
    // How the stars are kept: a star goes the first time a patience bar falls below half, and
    // another the first time one falls below a quarter.
    line(card, "Stars", "star_full", {kIcons, top - (terminal ? 4 : 3) * pitch},
         "Patience above half keeps 3 stars", 30, kWidth);
    Button& play = wide(card, "Play", "button_primary", {0, -194}, "Let's go!", *s.screen,
                        "CloseObjectivePressedTimeDelay", 0.9f);
    ui::keys(play.object(), {"Space", "Return"});
    return *card.parent();
}

Object& pause(Scene& s) {
    Object& card = ui::panel(*s.panels, "PausePanel", "panel_small", "Paused");
    // The level's customers and the visits so far (a revived level has one visit more).
    const auto figure = [&](const char* name, const char* label, float x) -> Text& {
        Text& l = caption(card, std::string(name) + "Label", label, 26, {x - 80, 56}, {200, 40},
                          ui::kInk);
        l.align = TextAlign::Right;
        Text& n = caption(card, name, "0", 30, {x + 60, 56}, {60, 40}, ui::kInk);
        n.align = TextAlign::Left;
        return n;
    };
    s.main->totalCustomersText = &figure("LevelCustomers", "Customers", -110);
    s.main->totalVisitingCustomersText = &figure("VisitsDone", "Visits done", 150);
    Button& resume =
        wide(card, "Resume", "button_primary", {0, -8}, "Resume", *s.screen, "ResumeDelay", 0.9f);
    ui::keys(resume.object(), {"Escape", "Space", "Return"});
    wide(card, "Home", "button_secondary", {0, -110}, "Main menu", *s.screen, "PauseHomeDelay",
         0.9f);
    round(card, "Restart", "icon_restart", {-215, -8}, *s.screen, "PauseRestartDelay", 0.7f);
    Button& settings =
        round(card, "Settings", "icon_settings", {215, -8}, *s.settings, "Open", 0.7f);
    ui::keys(settings.object(), {"S"});
    return *card.parent();
}

// The effects behind and over a won level's card: rays turning slowly behind it, and a shower
// of twinkles over its stars. The copies are tagged "Effects", so the next choice replaces them.
void addStarEffects(Scene& s, Object& root, Object& card, Object& stars) {
    // Drawn in tree order: the rays' holder goes before the card.
    Object& back = root.createChild("FxBack");
    card.setParent(nullptr);
    card.setParent(&root);
    Object& front = card.createChild("FxFront");
    front.transform.position = stars.transform.position;

    Object& o = s.world->createObject("StarEffects");
    vfxController& fx = o.add<vfxController>();
    const Ref<Object> behind(back), over(front);
    const auto rays = [behind](World& world) -> Object* {
        Object* holder = behind.get();
        if (!holder) return nullptr;
        Object& copy = holder->createChild("Rays");
        copy.setTag(vfxController::kEffectsTag);
        SpriteRenderer& sprite = copy.add<SpriteRenderer>();
        sprite.sprite = world.service<Assets>().sprite("sunburst");
        copy.add<CustomSprite>();
        ExtensionMethods::MakeCustomPixel(sprite, kRaysPixels, kRaysPixels);
        copy.add<RotateWheel>().Vector3Values = {0, 0, kRaysTurn};
        return &copy;
    };
    const auto twinkles = [over](World&) -> Object* {
        Object* holder = over.get();
        if (!holder) return nullptr;
        Object& copy = holder->createChild("Twinkles");
        copy.setTag(vfxController::kEffectsTag);
        ui::burst(copy, "sparkle",
                  {.burstCount = 26,
                   .lifetime = 1.6f,
                   .speedMin = 160,
                   .speedMax = 420,
                   .angleMin = 20,
                   .angleMax = 160,
                   .gravity = -420,
                   .size = 30,
                   .playOnAwake = true});
        return &copy;
    };
    fx.bgFxPrefabs = {nullptr, rays};
    fx.starFx01Prefabs = {twinkles};
    // Each time the card shows: the rays, then as many stars as the level earned.
    root.add<MyEvents>().Enable.add(fx, "ChangedBgFx", 1);
    StarsEarned& earned = root.add<StarsEarned>();
    earned.effects = &fx;
    earned.reveal = root.get<starFxController>();
}

// A star of the won level: it pops in with a ping and a burst of sparkles.
void addStar(Object& stars, std::size_t i, starFxController& reveal) {
    const Vec2 at = kStars[i] - kStarsAt;
    picture(stars, "StarSlot" + std::to_string(i), "star_empty", at);
    Image& star = picture(stars, "Star" + std::to_string(i), "star_full", at);
    Object& o = star.object();
    ui::tween<TweenScale>(o, {0, 0, 1}, {1, 1, 1},
                          {.seconds = 0.35f, .ease = Ease::BackOut, .playing = true});
    o.add<PopIn>();
    ParticleSystem& sparkle = ui::burst(o.createChild("Sparkle"), "sparkle",
                                        {.burstCount = 12,
                                         .lifetime = 0.7f,
                                         .speedMin = 140,
                                         .speedMax = 340,
                                         .angleMin = 0,
                                         .angleMax = 360,
                                         .gravity = -300,
                                         .size = 28});
    MyEvents& shown = o.add<MyEvents>();
    shown.Enable.add(sparkle, "Play");
    shown.Enable.add(soundCue(o, "star", 0.8f), "Play");
    o.setActive(false);
    reveal.starFX.emplace_back(&o);
}

Object& success(Scene& s, const std::vector<Customers>& table) {
    Object& card = ui::panel(*s.panels, "SuccessPanel", "panel", "Level Complete!");
    Object& root = *card.parent();
    // The stars the level earned come out one after another once the card has popped in.
    starFxController& reveal = root.add<starFxController>();
    reveal.delay = kStarInterval;
    Object& stars = card.createChild("Stars");
    stars.transform.position = {kStarsAt.x, kStarsAt.y, 0};
    for (std::size_t i = 0; i < kStars.size(); ++i) addStar(stars, i, reveal);
    addStarEffects(s, root, card, stars);
    // A relaxed level wins no stars: the panel says so where they would be.
    if (PlayMode::relaxed(s.world->prefs())) {
        stars.setActive(false);
        picture(card, "RelaxedIcon", "mode_relaxed", {-150, 124}, {96, 96});
        caption(card, "Relaxed", "Relaxed mode: no stars", 34, {60, 124}, {360, 60}, ui::kInk);
    }
    const int customers = customersOf(table);
    line(card, "ServedLabel", "customer_icon", {-190, 34}, "Customers served", 32);
    Text& served = caption(card, "Served", "0", 38, {150, 34}, {70, 56}, ui::kInk);
    served.align = TextAlign::Right;
    Text& of = caption(card, "OfCustomers", "/" + std::to_string(customers), 38, {224, 34},
                       {80, 56}, ui::kInk);
    of.align = TextAlign::Left;
    line(card, "CoinsLabel", "coin_icon", {-190, -22}, "Your coins", 32);
    Text& cash = caption(card, "Coins", "0", 38, {190, -22}, {150, 56}, ui::kInk);
    cash.align = TextAlign::Right;
    // Why stars were lost, or that none was.
    StarsReason& why = card.parent()->add<StarsReason>();
    why.line = &line(card, "StarsWhy", "star_full", {-190, -80}, "", 28, 520);
    why.byStars = {"A customer waited far too long", "A customer waited too long",
                   "Every customer was served in good time"};
    s.screen->TotalCustomersServed = &served;
    s.screen->TotalCustomers = &of;
    s.screen->TotalCash = &cash;
    round(card, "Home", "icon_home", {-250, -160}, *s.screen, "HomeDelay");
    Button& next =
        wide(card, "Next", "button_primary", {0, -160}, "Next", *s.screen, "NextDelay", 0.9f);
    ui::keys(next.object(), {"Space", "Return"});
    round(card, "Restart", "icon_restart", {250, -160}, *s.screen, "RestartDelay");
    return *card.parent();
}

Object& fail(Scene& s) {
    Object& card = ui::panel(*s.panels, "FailPanel", "panel_small", "Level Failed");
    Text& why =
        caption(card, "Why", "Too many customers walked out.", 30, {0, 36}, {480, 80}, ui::kInk);
    // Why, whichever way the level was lost: customers gone, or the clock run out.
    ReviveReason& reason = card.parent()->add<ReviveReason>();
    reason.title = card.find("Title")->get<Text>();
    reason.offer = &why;
    reason.customerLost = {"Level Failed", why.text};
    reason.timeUp = {"Level Failed", "The clock ran out before the last customer."};
    round(card, "Home", "icon_home", {-170, -84}, *s.screen, "HomeDelay");
    Button& retry = wide(card, "Restart", "button_primary", {60, -84}, "Try again", *s.screen,
                         "RestartDelay", 0.85f);
    ui::keys(retry.object(), {"Space", "Return"});
    return *card.parent();
}

// The video button breathes while the offer stands: two scale tweens, each starting the other.
void pulse(Object& button, float scale) {
    for (const float grow : {1.06f, 1 / 1.06f}) {
        const float from = grow > 1 ? scale : scale * 1.06f;
        ui::tween<TweenScale>(button, {from, from, 1}, {from * grow, from * grow, 1},
                              {.seconds = 0.55f, .ease = Ease::InOut});
    }
    TongueTween& swing = button.add<TongueTween>();
    const auto tweens = button.getAll<TweenScale>();
    tweens[0]->onFinished.add(swing, "TweenTwo");
    tweens[1]->onFinished.add(swing, "TweenOne");
    button.add<MyEvents>().Enable.add(swing, "TweenOne");
}

// The offer's countdown: a clock badge counting the seconds down beside the video button and a
// bar that runs out under it. When the "Offer" state ends, the video button goes (the state's
// hook) and the badge with it; every showing of the offer starts the count again.
void addOfferCountdown(Object& root, Object& card, Object& video) {
    Object& countdown = card.createChild("Countdown");
    picture(countdown, "Badge", "clock_icon", {-196, -88}, {84, 84});
    for (int n = kOfferSeconds; n >= 1; --n) {
        Text& digit = caption(countdown, "Seconds" + std::to_string(n), std::to_string(n), 38,
                              {-196, -92}, {80, 56}, Color::white());
        digit.outline = ui::kInk;
    }
    Object& track = picture(countdown, "Track", "hud_pill", {30, -150}, {300, 16}).object();
    Object& pivot = track.createChild("Pivot");  // the bar shrinks towards its left end
    pivot.transform.position = {-146, 0, 0};
    ui::rect(pivot, "Fill", {146, 0}, {292, 10}, ui::kSunflower).raycastTarget = false;

    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Offer";
    clip->length = static_cast<float>(kOfferSeconds);
    const auto seconds = static_cast<float>(kOfferSeconds);
    clip->tracks.push_back({"Card/Countdown", Channel::Active, {{0, 1}}});
    clip->tracks.push_back({"Card/Countdown/Track/Pivot", Channel::ScaleX, {{0, 1}, {seconds, 0}}});
    for (int n = kOfferSeconds; n >= 1; --n) {
        const auto shownFrom = static_cast<float>(kOfferSeconds - n);
        clip->tracks.push_back({"Card/Countdown/Seconds" + std::to_string(n),
                                Channel::Active,
                                {{0, 0}, {shownFrom, 1}, {shownFrom + 1, 0}}});
    }
    auto over = std::make_shared<AnimationClip>();
    over->name = "Over";
    over->length = 0.01f;
    over->tracks.push_back({"Card/Countdown", Channel::Active, {{0, 0}}});

    Animator& machine = root.add<Animator>();
    machine.addState("Offer", clip, "Over").hooks.push_back(std::make_unique<MyStateTmer>());
    machine.addState("Over", over);
    StateOnShow& again = root.add<StateOnShow>();
    again.machine = &machine;
    again.state = "Offer";
    again.show = {&video};
}

// The revive offer, worded for a lost customer or for the clock run out.
Object& revive(Scene& s) {
    Object& card = ui::panel(*s.panels, "RevivePanel", "panel_small", "Customer lost!");
    Text& offer = caption(card, "Offer", "Watch a short video to call in one more customer.", 30,
                          {0, 30}, {480, 90}, ui::kInk);
    ReviveReason& reason = card.parent()->add<ReviveReason>();
    reason.title = card.find("Title")->get<Text>();
    reason.offer = &offer;
    reason.customerLost = {"Customer lost!", offer.text};
    reason.timeUp = {"Time's up!", "Watch a short video for the clock's full time back."};
    Button& video = wide(card, "Video", "button_primary", {30, -88}, "Watch", *s.screen,
                         "VideoPressedDelay", 0.9f);
    picture(video.object(), "Icon", "icon_video", {-118, 0}, {72, 72});
    video.object().find("Label")->transform.position.x = 24;
    ui::keys(video.object(), {"Space", "Return"});
    Button& close =
        round(card, "Close", "icon_close", {232, 122}, *s.screen, "CloseVideoPressedDelay", 0.55f);
    ui::keys(close.object(), {"Escape"});
    s.screen->VideoBtn = &video.object();
    pulse(video.object(), 0.9f);
    addOfferCountdown(*card.parent(), card, video.object());
    return *card.parent();
}

Object& rateUs(Scene& s) {
    Object& card = ui::panel(*s.panels, "RatePanel", "panel_small", "Enjoying Till Time?");
    for (int i = 0; i < 5; ++i)
        picture(card, "Star" + std::to_string(i), "star_full", {-160.0f + 80.0f * i, 40}, {72, 72});
    wide(card, "Rate", "button_primary", {-122, -92}, "Rate us", *s.screen, "RatePressedDelay",
         0.72f);
    Button& later = wide(card, "Later", "button_secondary", {122, -92}, "Later", *s.screen,
                         "RateLaterPressedDelay", 0.72f);
    ui::keys(later.object(), {"Escape"});
    return *card.parent();
}

void coinBurst(Scene& s) {
    Object& o = s.panels->createChild("CoinsParticles");
    o.transform.position = {0, 120, 0};
    s.main->CoinsParticles = &ui::burst(o, "coin_icon",
                                        {.burstCount = 36,
                                         .lifetime = 1.8f,
                                         .speedMin = 380,
                                         .speedMax = 820,
                                         .angleMin = 35,
                                         .angleMax = 145,
                                         .gravity = -1200,
                                         .spinMax = 360,
                                         .size = 52});
}

}  // namespace

void buildPanels(Scene& s) {
    const std::vector<Customers> table = levelTable();
    UIHelper& screen = *s.screen;
    screen.objectivePopup = &objective(s, table);
    screen.pausePopup = &pause(s);
    screen.successPopUp = &success(s, table);
    screen.failPopUp = &fail(s);
    screen.revivePopup = &revive(s);
    screen.rateUsPopup = &rateUs(s);
    screen.RateUsLink = web::kRateUs;
    coinBurst(s);
    buildSettings(s);
}

void buildSettings(Scene& s) {
    SettingsMenu& settings = *s.settings;
    ui::settingsPanel(*s.panels, settings);
    // The privacy question again, over the settings.
    SplashManage& privacy = settings.object().add<SplashManage>();
    privacy.MainMenuName = "MainMenu";
    Object& terms = ui::consentPanel(*s.panels, privacy);
    privacy.TermsPanel = &terms;
    settings.PrivacyPanel = &terms;
}

}  // namespace tilltime::gameplay
