/*
 * Picks the game's directories from an override and the environment, taking the first usable
 * choice; it builds paths only and creates nothing.
 */
#include "platform/os/data_dir.hpp"

#include <cstdlib>

namespace tilltime::os {

std::filesystem::path dataDir(const std::optional<std::string>& override) {
    if (override && !override->empty()) return *override;
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tilltime";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tilltime";
    // Last resort without either variable: a hidden directory under wherever the game was started.
    return std::filesystem::current_path() / ".tilltime";
}

std::filesystem::path cacheDir() {
    // A relative XDG path is not valid; it is ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME");
        xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "tilltime";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "tilltime";
    return {};
}

}  // namespace tilltime::os
