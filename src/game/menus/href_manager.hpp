#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"

namespace tilltime {

// One named link of a rich text and the web address it opens.
struct HyperLinkDetails {
    std::string hyperlinkName;
    std::string hyperlinkURL;
};

// Opens the web address of a link clicked in the rich-text label on its own object, looked up
// by the link's name. It listens while it is enabled, so a panel shown again has live links.
class HrefManager : public Behaviour<HrefManager> {
  public:
    static constexpr std::string_view kType = "HrefManager";
    static void describe(OpTable& t);

    std::vector<HyperLinkDetails> hyperLinkDetails;

    // The first entry of that exact name opens its address; an unknown name opens nothing.
    void OnHrefClick(const std::string& hrefName);

    void onEnable() override;
    void onDisable() override;

  private:
    bool subscribed_ = false;
};

}  // namespace tilltime
