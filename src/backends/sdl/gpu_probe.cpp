/*
 * Guesses whether OpenGL would run on a GPU from the video driver's name and the kernel's device
 * links, and recognises software OpenGL by its renderer name. gpuLikely asks renders about the
 * driver behind each render node, stopping at the first that passes; softwareGl is a separate
 * substring test.
 */
#include "backends/sdl/gpu_probe.hpp"

#include <array>
#include <string>
#include <system_error>

namespace tilltime::sdl {

namespace {

// Kernel drivers with a render node but nothing to render with.
constexpr std::array kWithoutRendering = {
    std::string_view("vgem"),      std::string_view("vkms"),       std::string_view("qxl"),
    std::string_view("bochs"),     std::string_view("bochs-drm"),  std::string_view("cirrus"),
    std::string_view("ast"),       std::string_view("mgag200"),    std::string_view("udl"),
    std::string_view("simpledrm"), std::string_view("hyperv_drm"), std::string_view("gud"),
};

bool renders(std::string_view driver) {
    if (driver.empty()) return false;
    for (std::string_view none : kWithoutRendering)
        if (driver == none) return false;
    return true;
}

}  // namespace

bool gpuLikely(std::string_view videoDriver, const std::filesystem::path& drmClass) {
    if (videoDriver.empty() || videoDriver == "dummy" || videoDriver == "offscreen") return false;
#ifdef __linux__
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(drmClass, ec)) {
        if (!entry.path().filename().string().starts_with("renderD")) continue;
        // The driver's name is the last component of the link's target: one ending in "/i915"
        // gives "i915". A node whose link cannot be read is passed over.
        const auto driver = std::filesystem::read_symlink(entry.path() / "device" / "driver", ec);
        if (!ec && renders(driver.filename().string())) return true;
    }
    // Also reached when the folder cannot be opened, as the iterator then starts at its end.
    return false;
#else
    (void)drmClass;
    return true;
#endif
}

bool softwareGl(std::string_view name) {
    for (std::string_view word : {"llvmpipe", "softpipe", "swrast", "Software", "SWR"})
        if (name.find(word) != std::string_view::npos) return true;
    return false;
}

}  // namespace tilltime::sdl
