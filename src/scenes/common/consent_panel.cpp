/*
 * Builds the splash backdrop and the question whether ads may be personalised. The panel holds the
 * question, a line of two links and two buttons, and its answers go by operation name to the
 * component the caller passes in. Nothing is decided or stored here.
 */
#include "scenes/common/consent_panel.hpp"

#include "engine/ui/rich_text.hpp"
#include "game/menus/href_manager.hpp"
#include "game/presentation/link_underlines.hpp"
#include "scenes/common/menu_button.hpp"
#include "scenes/common/ui_build.hpp"
#include "scenes/common/web_addresses.hpp"

namespace tilltime::ui {

namespace {

constexpr const char* kQuestion =
    "Till Time is free and shows ads from its local ad service. May it personalise them to "
    "what you like? Say no and you still get ads, just not personalised ones. You can change "
    "this any time with the privacy button on the main menu.";

// The two links, underlined in sky blue, opened by name.
void links(Object& card) {
    // The label starts empty because the rich text component on the same object supplies the
    // words.
    Text& text = label(card, "Links", "", 30, {0, -62}, {600, 48}, kSky);
    Object& o = text.object();
    RichText& rich = o.add<RichText>();
    rich.setMarkup("<link=\"privacy\">Privacy policy</link>        <link=\"terms\">Terms</link>");
    HrefManager& href = o.add<HrefManager>();
    // These keys must match the link names in the markup above, since a clicked link is looked up
    // by its name.
    href.hyperLinkDetails = {{"privacy", std::string(web::kPrivacyPolicy)},
                             {"terms", std::string(web::kTerms)}};
    LinkUnderlines& underline = o.add<LinkUnderlines>();
    underline.color = kSky;
}

}  // namespace

Object& splashBackground(Object& canvas) {
    Image& background = image(canvas, "Background", "splash_gradient", {0, 0},
                              {ReferenceView::kWidth, ReferenceView::kHeight});
    return background.object();
}

Object& consentPanel(Object& canvas, Component& answers) {
    Object& card = panel(canvas, "TermsPanel", "panel", "Your privacy");
    Text& question = label(card, "Question", kQuestion, 28, {0, 66}, {640, 180}, kInk, false);
    question.wrap = true;
    links(card);
    Button& yes = button(card, "Yes", "button_primary", {-160, -170}, "Yes, personalise", 32);
    Button& no = button(card, "No", "button_secondary", {160, -170}, "No, thanks", 32);
    for (Button* b : {&yes, &no}) {
        // The scale has to be set before pressFeedback, which takes the current scale as the size
        // to spring back to.
        b->object().transform.scale = {0.9f, 0.9f, 1};
        pressFeedback(*b, "click");
    }
    keys(yes.object(), {"Y"});
    keys(no.object(), {"N"});
    yes.onClick.add(answers, "OnClickYes");
    no.onClick.add(answers, "OnClickNo");
    // The card's parent is the root of the whole pop-in, so switching that shows or hides
    // everything.
    return *card.parent();
}

}  // namespace tilltime::ui
