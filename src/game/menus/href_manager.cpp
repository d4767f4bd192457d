/*
 * Connects the rich-text label on the same object to a list of named links. Enabling installs a
 * callback that passes the clicked name to OnHrefClick, which searches the list in order;
 * disabling removes it.
 */
#include "game/menus/href_manager.hpp"

#include "engine/ui/rich_text.hpp"
#include "engine/world.hpp"

namespace tilltime {

void HrefManager::describe(OpTable& t) {
    t.add<&HrefManager::OnHrefClick>("OnHrefClick");
}

void HrefManager::onEnable() {
    RichText* label = getComponent<RichText>();
    if (!label) return;
    label->onLinkClicked = [this](const std::string& name) { OnHrefClick(name); };
    subscribed_ = true;
}

void HrefManager::onDisable() {
    // If no label was found on enabling, no callback was installed, so a handler set by other code
    // is left alone.
    if (!subscribed_) return;
    subscribed_ = false;
    // The callback holds a bare this pointer, so leaving it in place would let clicks reach a
    // disabled component.
    if (RichText* label = getComponent<RichText>()) label->onLinkClicked = nullptr;
}

void HrefManager::OnHrefClick(const std::string& hrefName) {
    log().info("Click on the " + hrefName);
    for (const HyperLinkDetails& link : hyperLinkDetails) {
        if (link.hyperlinkName != hrefName) continue;
        world().openUrl(link.hyperlinkURL);
        return;
    }
}

}  // namespace tilltime
