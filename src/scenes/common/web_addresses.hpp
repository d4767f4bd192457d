#pragma once

#include <string_view>

// Every web address the game opens, in one place: change them here when the game gets its own
// pages. They are placeholders on the reserved example domain until then.
namespace tilltime::web {

inline constexpr std::string_view kPrivacyPolicy = "https://example.com/tilltime/privacy";
inline constexpr std::string_view kTerms = "https://example.com/tilltime/terms";
// The store page that lists the publisher's other games (the main menu's "more games").
inline constexpr std::string_view kMoreGames = "https://example.com/tilltime/more-games";
// The game's store page, where the rate prompt sends the player.
inline constexpr std::string_view kRateUs = "https://example.com/tilltime";

}  // namespace tilltime::web
