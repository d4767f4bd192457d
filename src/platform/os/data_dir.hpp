#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tilltime::os {

// Where the game keeps its files: the override when given, else $XDG_DATA_HOME/tilltime,
// else ~/.local/share/tilltime.
std::filesystem::path dataDir(const std::optional<std::string>& override);

// Where the game keeps what it can make again (pictures drawn once): $XDG_CACHE_HOME/tilltime,
// else ~/.cache/tilltime; empty when there is neither.
std::filesystem::path cacheDir();

}  // namespace tilltime::os
