// The mode screen: the shop behind a title and two cards side by side, each with its picture,
// what the mode is like and a button to play it; the chosen mode's card carries a green tick.
// Positions are canvas pixels (origin at the centre of the view, y up), clear of the ad
// banner's strip along the bottom.

#include "scenes/mode_selection/mode_selection_scene.hpp"

#include "engine/audio/audio.hpp"
#include "game/menus/back_key.hpp"
#include "game/menus/mode_selection_manager.hpp"
#include "game/services/mode_selection_analytics.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/menu_button.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime {

namespace {

// Half the distance between the cards' centres: Classic sits at x = -296 and Relaxed at 296.
constexpr float kCardX = 296;
constexpr float kCardY = -10;

// What sets one card apart from the other. The name is also the card's object name, so it begins
// the path by which the scene finds the card's button again; op names the manager's operation that
// the button runs, and key is its keyboard shortcut.
struct ModeCard {
    const char* name;
    const char* title;
    const char* icon;
    const char* lines[3];
    const char* play;
    const char* op;
    const char* key;
};

constexpr ModeCard kClassic{"Classic",
                            "Classic",
                            "mode_classic",
                            {"Beat the level clock", "Keep customers happy", "Win up to 3 stars"},
                            "Play Classic",
                            "ChooseClassicDelay",
                            "C"};
constexpr ModeCard kRelaxed{"Relaxed",
                            "Relaxed",
                            "mode_relaxed",
                            {"No clock, no hurry", "Nobody loses patience", "No stars to win"},
                            "Play Relaxed",
                            "ChooseRelaxedDelay",
                            "R"};

void addCamera(World& world) {
    Object& o = world.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform.position = {0, 0, -10};
    o.add<Camera>().orthographicSize = 3.6f;
}

// A card of the mode; returns its tick, shown while the mode is the chosen one.
Object& card(Object& screen, const ModeCard& mode, float x, ModeSelectionManager& manager) {
    Image& face = ui::image(screen, mode.name, "panel_small", {x, kCardY});
    face.raycastTarget = false;
    Object& o = face.object();
    ui::label(o, "Title", mode.title, 44, {0, 134}, {480, 80}, Color::white());
    Image& picture = ui::image(o, "Icon", mode.icon, {-176, 20}, {120, 120});
    picture.raycastTarget = false;
    // The count matches the size of ModeCard::lines. The rows step down 42 pixels from y = 62,
    // giving 62, 20 and -22, so the middle one is level with the picture's centre.
    for (int i = 0; i < 3; ++i) {
        Text& line =
            ui::label(o, "Line" + std::to_string(i), mode.lines[i], 27,
                      {64, 62.0f - 42.0f * static_cast<float>(i)}, {330, 40}, ui::kInk, false);
        // The text box is 330 wide around x = 64, so the lines start at -101, 15 pixels right of
        // the picture's edge at -116.
        line.align = TextAlign::Left;
    }
    Button& play = ui::menuButton(o, "Play", "button_primary", {0, -110}, 0.8f, mode.play, 36,
                                  manager, mode.op);
    ui::keys(play.object(), {mode.key});
    Image& tick = ui::image(o, "Chosen", "order_tick", {236, 150}, {72, 72});
    tick.raycastTarget = false;
    // Both ticks start hidden; the manager receives them as ClassicMark and RelaxedMark.
    tick.object().setActive(false);
    return tick.object();
}

}  // namespace

// The manager is made before the screen because the cards and the back arrow bind their buttons to
// it as they are built; the ticks are then handed back to it.
void buildModeSelection(World& world) {
    loadGameAssets(world);
    addCamera(world);
    Audio& audio = world.service<Audio>();

    Object& managerObject = world.createObject("ModeSelectionManager");
    ModeSelectionManager& manager = managerObject.add<ModeSelectionManager>();
    manager.audioSource = &managerObject.add<AudioSource>();
    manager.BtnClick = audio.clip("click");
    // This must be the name under which the level grid is registered in the scene list.
    manager.OnBackLevelLoad = "LevelSelection";
    ModeSelectionAnalytics& analytics = managerObject.add<ModeSelectionAnalytics>();
    BackKey& back = managerObject.add<BackKey>();
    // The back key gets the same two listeners as the back arrow below, so leaving either way is
    // reported and goes back alike.
    back.onPressed.add(analytics, "LevelQuit");
    back.onPressed.add(manager, "BackDelay");

    Object& screen = world.createObject("Screen");
    screen.add<Canvas>();
    Image& shop = ui::image(screen, "Shop", "counter_bg", {0, 0},
                            {ReferenceView::kWidth, ReferenceView::kHeight});
    shop.raycastTarget = false;
    // Made after the shop and before the title and cards, so the veil lies over the picture alone;
    // at 0.55 alpha a little under half of the shop shows through.
    Image& haze = ui::rect(screen, "Haze", {0, 0}, {ReferenceView::kWidth, ReferenceView::kHeight},
                           ui::kCream.withAlpha(0.55f));
    haze.raycastTarget = false;
    Text& title = ui::label(screen, "Title", "How would you like to play?", 52, {0, 250}, {900, 80},
                            ui::kInk);
    title.outline = Color::white();

    manager.ClassicMark = &card(screen, kClassic, -kCardX, manager);
    manager.RelaxedMark = &card(screen, kRelaxed, kCardX, manager);
    // The cards' own buttons leave this screen too, so they also report a quit. The result of find
    // is used directly, so both cards must be built by now and the paths must match their names.
    for (const char* name : {"Classic/Play", "Relaxed/Play"})
        screen.find(name)->get<Button>()->onClick.add(analytics, "LevelQuit");

    Button& backButton = ui::menuButton(screen, "Back", "icon_back_arrow", {-574, 294}, 0.72f, {},
                                        0, manager, "BackDelay");
    backButton.onClick.add(analytics, "LevelQuit");
}

}  // namespace tilltime
