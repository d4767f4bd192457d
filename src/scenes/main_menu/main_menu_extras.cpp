#include "scenes/main_menu/main_menu_extras.hpp"

#include <array>

#include "game/menus/main_menu_manager.hpp"
#include "game/presentation/auto_scroll_rect_vertical.hpp"
#include "game/presentation/show_hide.hpp"
#include "game/presentation/sprite_button.hpp"
#include "game/presentation/toast.hpp"
#include "scenes/art/customer_art.hpp"
#include "scenes/common/menu_button.hpp"
#include "scenes/common/ui_build.hpp"

namespace tilltime::main_menu {

namespace {

// In the top left corner, on the awning, clear of the sign, the icon ads and the button row.
constexpr Vec2 kCreditsButton{-560, 290};
constexpr Vec2 kCloseButton{318, 218};  // on the card's top right corner
constexpr Vec2 kListView{640, 360};
constexpr float kListY = -40;
constexpr float kRowHeight = 52;
constexpr float kListMargin = 34;  // above the first row and below the last
constexpr float kGlideSeconds = 9;

struct Row {
    const char* text;
    bool heading;
};

// Our own art and sounds are drawn and synthesised by the game's code; the rest is what the
// game is built on, with the licence each comes under.
constexpr std::array kRows{
    Row{"Made by", true},
    Row{"The Till Time team", false},
    Row{"", false},
    Row{"Art and sounds", true},
    Row{"Drawn and made in the game's own code", false},
    Row{"", false},
    Row{"Fonts", true},
    Row{"Quicksand: SIL Open Font License 1.1", false},
    Row{"DejaVu Sans: Bitstream Vera licence", false},
    Row{"Noto Color Emoji: SIL Open Font License 1.1", false},
    Row{"", false},
    Row{"Libraries", true},
    Row{"SDL2: zlib licence", false},
    Row{"SDL2_image, SDL2_ttf, SDL2_mixer: zlib licence", false},
    Row{"", false},
    Row{"Thank you for playing!", true},
};

void creditsList(Object& card) {
    Object& view = card.createChild("List");
    view.transform.position = {0, kListY, 0};
    ScrollRect& scroll = view.add<ScrollRect>();
    scroll.viewportSize = kListView;
    scroll.horizontal = false;
    const float height = kRowHeight * static_cast<float>(kRows.size()) + 2 * kListMargin;
    scroll.contentSize = {kListView.x, height};
    ui::rect(view, "Back", {0, 0}, kListView, ui::kCream);  // takes the drags
    Object& content = view.createChild("Content");
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        const float y = height / 2 - kListMargin - kRowHeight * (static_cast<float>(i) + 0.5f);
        Text& line = ui::label(content, "Row" + std::to_string(i), row.text, row.heading ? 36 : 27,
                               {0, y}, {kListView.x, kRowHeight}, ui::kInk, row.heading);
        line.raycastTarget = false;
    }
    scroll.content = &content;
    scroll.setVerticalNormalizedPosition(0);  // where the glide sets off from
    AutoScrollRectVertical& glide = view.add<AutoScrollRectVertical>();
    glide.myScrollRect = &scroll;
    glide.scrollTime = kGlideSeconds;
}

}  // namespace

void addCredits(Object& canvas, MainMenuManager& menu) {
    Button& open = ui::menuButton(canvas, "Credits", "icon_credits", kCreditsButton, 0.6f, {}, 0,
                                  menu, "PopUpSound");
    Object& card = ui::panel(canvas, "CreditsPanel", "panel", "Credits");
    Object& panel = *card.parent();
    ShowHide& showHide = panel.add<ShowHide>();
    open.onClick.add(showHide, "Show");
    creditsList(card);
    Button& close = ui::menuButton(card, "Close", "icon_close", kCloseButton, 0.55f, {}, 0, menu,
                                   "ButtonClickSound");
    close.onClick.add(showHide, "Hide");
    ui::keys(close.object(), {"Escape"});  // the back key closes the credits, not the game
}

void greetOnTap(Object& passerBy, Object& figure) {
    Image* body = figure.get<Image>();
    if (body) body->raycastTarget = true;
    SpriteButton& button = figure.add<SpriteButton>();
    button.onPress = Color::hex(0xBDBDC6);  // a shade darker while held
    Object& hello = passerBy.createChild("Hello");
    hello.transform.position = {125, art::kCustomerHeight * 0.64f, 0};  // before their face
    ui::label(hello, "Text", "Hi!", 56, {0, 0}, {140, 60}, Color::white()).outline = ui::kInk;
    Toast& toast = hello.add<Toast>();
    toast.seconds = 1.5f;
    hello.setActive(false);
    button.onClick.add(toast, "Show");
}

}  // namespace tilltime::main_menu
