#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tilltime::os {

// Where the game keeps its files: the override when given, else $XDG_DATA_HOME/tilltime,
// else ~/.local/share/tilltime.
std::filesystem::path dataDir(const std::optional<std::string>& override);

}  // namespace tilltime::os
