#pragma once

#include <filesystem>
#include <string_view>

namespace tilltime::sdl {

// Whether drawing through OpenGL is likely to use a GPU, told without making an OpenGL context
// (which would load the OpenGL libraries even where they end up unused): a video driver that
// shows on a display, and a DRI render node of `drmClass` (the kernel's /sys/class/drm) run by
// a driver that renders. Render nodes of virtual or display-only drivers (vgem, vkms, qxl,
// bochs...) leave OpenGL to Mesa's llvmpipe, slower than SDL's own software renderer.
bool gpuLikely(std::string_view videoDriver,
               const std::filesystem::path& drmClass = "/sys/class/drm");

// Whether an OpenGL renderer's name is that of a software implementation.
bool softwareGl(std::string_view rendererName);

}  // namespace tilltime::sdl
