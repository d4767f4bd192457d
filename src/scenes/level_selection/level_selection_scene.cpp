// The level grid: the shop behind a board of twenty tiles in rows of five, each with its number
// and three star slots, the locked ones under a padlock, the next one to play ringed with a
// soft pulsing light; a back arrow in the top-left corner. Positions are canvas pixels (origin
// at the centre of the view, y up); everything the player needs stays above the ad banner's
// strip along the bottom.

#include "scenes/level_selection/level_selection_scene.hpp"

#include "engine/audio/audio.hpp"
#include "engine/input/key_shortcut.hpp"
#include "engine/render/assets.hpp"
#include "engine/tween/tweener.hpp"
#include "game/menus/back_key.hpp"
#include "game/menus/level_selection_manager.hpp"
#include "game/menus/mode_badge.hpp"
#include "game/menus/next_level_marker.hpp"
#include "scenes/common/game_assets.hpp"
#include "scenes/common/menu_button.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/level_selection/level_selection_art.hpp"
#include "scenes/level_selection/level_selection_builders.hpp"

namespace tilltime {

namespace {

constexpr int kLevelCount = 20;
constexpr int kColumns = 5;
constexpr float kTileSize = 108;
constexpr float kColumnPitch = 148;
constexpr float kRowPitch = 120;
constexpr float kTopRowY = 150;
constexpr Vec2 kBoardAt{0, 10};

void loadArt(World& world) {
    loadGameAssets(world);
    loadGoodsPictures(world);
    Assets& assets = world.service<Assets>();
    if (assets.has("level_tile_ring")) return;
    for (const art::SvgAsset& a : art::levelSelectionArt()) assets.addSvg(a.name, a.svg);
    assets.addEmoji("emoji_bulb", "💡", 64);
}

void addCamera(World& world) {
    Object& o = world.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform.position = {0, 0, -10};
    o.add<Camera>().orthographicSize = 3.6f;
}

Object& screenCanvas(World& world, std::string name, int sortingOrder) {
    Object& o = world.createObject(std::move(name));
    o.add<Canvas>().sortingOrder = sortingOrder;
    return o;
}

LevelSelectionManager& addManager(World& world) {
    Audio& audio = world.service<Audio>();
    Object& o = world.createObject("LevelSelectionManager");
    LevelSelectionManager& grid = o.add<LevelSelectionManager>();
    grid.audioSource = &o.add<AudioSource>();
    grid.BtnClick = audio.clip("click");
    grid.PopUp = audio.clip("popup");
    grid.OnBackLevelLoad = "MainMenu";
    grid.OnSelectLevelLoad = "GamePlay";
    o.add<NextLevelMarker>().grid = &grid;  // after the manager, which opens the buttons
    o.add<BackKey>().onPressed.add(grid, "BackDelay");
    return grid;
}

// Star slot `slot` of a tile: an empty grey star with the gold one (off) on top.
void starSlot(Object& holder, int slot) {
    constexpr float kStarSize = 30;
    const float x = (static_cast<float>(slot) - 1) * 31;
    const float y = slot == 1 ? 3.0f : -1.0f;  // the middle star sits a little higher
    Image& empty = level_selection::picture(holder, "Slot" + std::to_string(slot), "star_empty",
                                            {x, y}, {kStarSize, kStarSize});
    Image& full = level_selection::picture(empty.object(), "Star", "star_full", {0, 0},
                                           {kStarSize + 4, kStarSize + 4});
    full.object().setActive(false);
}

// The tile of `level`, built locked: not pressable, padlock on, stars off. Its children are
// what the grid's manager expects: 0 the stars, 1 the number, 2 the next-level ring, 3 the lock.
void tile(Object& grid, LevelSelectionManager& manager, int level) {
    const int row = (level - 1) / kColumns;
    const int column = (level - 1) % kColumns;
    const Vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kColumnPitch,
                  kTopRowY - static_cast<float>(row) * kRowPitch};
    const std::string number = std::to_string(level);
    Image& face = ui::image(grid, "Level" + number, "level_tile", at, {kTileSize, kTileSize});
    Object& o = face.object();
    Button& button = o.add<Button>();
    button.interactable = false;
    button.disabledColor = Color::white();  // the padlock shows it is locked
    ui::pressFeedback(button);
    button.onClick.add(manager, "SelectLevel", level);
    button.onClick.add(manager, "Next");

    Object& stars = o.createChild("Stars");
    stars.transform.position = {0, -22, 0};
    for (int slot = 0; slot < 3; ++slot) starSlot(stars, slot);

    Text& digits = level_selection::caption(o, "Level " + number, number, 50, {0, 18}, {100, 60},
                                            Color::white());
    digits.outline = ui::kInk;

    Image& ring = level_selection::picture(o, "NextRing", "level_tile_ring", {0, 0},
                                           {kTileSize * 1.15f, kTileSize * 1.15f});
    level_selection::pulse(ring.object());
    ui::keys(ring.object(), {"Return", "Space"});  // the level marked to play next
    ring.object().get<KeyShortcut>()->target = &o;
    ring.object().setActive(false);

    Image& lock = ui::image(o, "Lock", "level_tile_locked", {0, 0}, {kTileSize, kTileSize});
    level_selection::shakeWhenTapped(lock.object().add<Button>(), o);
    level_selection::caption(lock.object(), "Number", number, 20, {0, -29}, {60, 24},
                             Color::hex(0x55525E));
}

void addBackdrop(Object& screen) {
    level_selection::picture(screen, "Shop", "counter_bg", {0, 0},
                             {ReferenceView::kWidth, ReferenceView::kHeight});
    Image& haze = ui::rect(screen, "Haze", {0, 0}, {ReferenceView::kWidth, ReferenceView::kHeight},
                           ui::kCream.withAlpha(0.55f));
    haze.raycastTarget = false;
}

void addBoard(Object& screen, LevelSelectionManager& manager) {
    Image& board = level_selection::picture(screen, "Board", "panel_board", kBoardAt);
    level_selection::caption(board.object(), "Title", "Choose a level", 44,
                             {0, board.size.y / 2 - 46}, {600, 80}, Color::white());
    Object& grid = board.object().createChild("Levels");
    grid.transform.position = {-kBoardAt.x, -kBoardAt.y, 0};
    manager.levels = &grid;
    for (int level = 1; level <= kLevelCount; ++level) tile(grid, manager, level);
}

// Right of the board: the mode the grid chooses levels for, a tap away from the mode screen.
void addModeButton(Object& screen, LevelSelectionManager& manager) {
    constexpr Vec2 kAt{548, 196};
    Text& caption = level_selection::caption(screen, "ModeCaption", "Mode", 28, kAt + Vec2{0, 74},
                                             {180, 40}, ui::kInk);
    caption.outline = Color::white();
    Image& icon = ui::image(screen, "Mode", "mode_classic", kAt, {104, 104});
    Button& b = icon.object().add<Button>();
    Text& label =
        level_selection::caption(icon.object(), "Label", "", 34, {0, -76}, {190, 44}, ui::kInk);
    label.outline = Color::white();
    ModeBadge& badge = b.object().add<ModeBadge>();
    Assets& assets = screen.world().service<Assets>();
    badge.label = &label;
    badge.icon = &icon;
    badge.classicIcon = assets.sprite("mode_classic");
    badge.relaxedIcon = assets.sprite("mode_relaxed");
    badge.audioSource = manager.audioSource;
    badge.BtnClick = manager.BtnClick;
    badge.OnOpenLevelLoad = "ModeSelection";
    ui::pressFeedback(b);
    b.onClick.add(badge, "OpenDelay");
    ui::keys(b.object(), {"M"});
}

void addBackButton(Object& screen, LevelSelectionManager& manager) {
    constexpr float kScale = 0.72f;
    Button& back = ui::button(screen, "Back", "icon_back_arrow", {-574, 294});
    back.object().transform.scale = {kScale, kScale, 1};
    ui::pressFeedback(back);
    back.onClick.add(manager, "BackDelay");
}

}  // namespace

void buildLevelSelection(World& world) {
    loadArt(world);
    addCamera(world);
    LevelSelectionManager& manager = addManager(world);

    Object& screen = screenCanvas(world, "Screen", 0);
    addBackdrop(screen);
    addBoard(screen, manager);
    addBackButton(screen, manager);
    addModeButton(screen, manager);
    level_selection::addServices(screen, manager);

    Object& loading = screenCanvas(world, "LoadingScreen", 30);
    level_selection::buildLoadingScreen(loading);
    loading.setActive(false);
    manager.loadingImg = &loading;
}

}  // namespace tilltime
