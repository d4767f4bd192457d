// Choosing between the GPU and the software renderer before any OpenGL is loaded: from the
// video driver and the kernel drivers behind the machine's render nodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/sdl/gpu_probe.hpp"
#include "support/case_name.hpp"
#include "support/temp_dir.hpp"

namespace tilltime::test {
namespace {

namespace fs = std::filesystem;

struct Machine {
    std::string name;
    std::string videoDriver;
    // Nodes of /sys/class/drm as "node:driver" ("" for a node without a driver).
    std::vector<std::string> nodes;
    bool gpu;
};

// A true row needs both a real display driver and at least one render node whose kernel driver can
// render. One good node is enough, as in the row with vgem beside amdgpu, while a card node alone
// does not count even with i915 behind it.
const Machine kMachines[] = {
    {"laptop with an Intel GPU", "x11", {"card0:i915", "renderD128:i915"}, true},
    {"desktop with two GPUs", "wayland", {"renderD128:amdgpu", "renderD129:nouveau"}, true},
    {"a GPU beside a virtual node", "x11", {"renderD128:vgem", "renderD129:amdgpu"}, true},
    {"virtual machine with a 3D GPU", "x11", {"renderD128:virtio_gpu"}, true},
    {"only a virtual render node", "x11", {"renderD128:vgem"}, false},
    {"display-only card", "x11", {"card0:qxl", "renderD128:qxl"}, false},
    {"a card without a render node", "x11", {"card0:i915"}, false},
    {"a render node without a driver", "x11", {"renderD128:"}, false},
    {"no drm devices at all", "x11", {}, false},
    {"no display at all", "dummy", {"renderD128:i915"}, false},
    {"drawing offscreen", "offscreen", {"renderD128:i915"}, false},
};

class GpuProbe : public ::testing::TestWithParam<Machine> {};

// Builds a small copy of the sysfs layout for each row and hands its path to the probe, so the
// answer does not depend on the machine running the test.
TEST_P(GpuProbe, ChoosesTheGpuOnlyWhereARenderNodeCanRender) {
    const Machine& m = GetParam();
    TempDir sys("gpu probe");
    const fs::path drm = sys / "class drm";
    const fs::path drivers = sys / "bus" / "drivers";
    // Made even for the row without nodes, which therefore tests an empty directory and not a
    // missing one.
    fs::create_directories(drm);
    for (const std::string& node : m.nodes) {
        // "card0:i915" splits into card0 and i915, and "renderD128:" into renderD128 and an empty
        // driver. A row needs its colon even when it has no driver.
        const auto colon = node.find(':');
        const std::string name = node.substr(0, colon), driver = node.substr(colon + 1);
        fs::create_directories(drm / name / "device");
        // The node keeps its device directory but gets no driver link.
        if (driver.empty()) continue;
        fs::create_directories(drivers / driver);
        // In sysfs the driver is a link whose target's last part is the driver's name, so the
        // target directory is made first and carries that name.
        fs::create_directory_symlink(drivers / driver, drm / name / "device" / "driver");
    }
    EXPECT_EQ(sdl::gpuLikely(m.videoDriver, drm), m.gpu);
}

INSTANTIATE_TEST_SUITE_P(Machines, GpuProbe, ::testing::ValuesIn(kMachines), NameEachCase());

TEST(GpuProbeNames, SoftwareOpenGlIsToldByItsRendererName) {
    // The first name carries version details after "llvmpipe", so the test cannot be a comparison
    // with the whole string.
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer"})
        EXPECT_TRUE(sdl::softwareGl(name)) << name;
    // "Mesa" also begins the name of a hardware renderer, so that word alone must not count as
    // software.
    for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600",
                             "NVIDIA GeForce GTX 1060/PCIe/SSE2"})
        EXPECT_FALSE(sdl::softwareGl(name)) << name;
}

}  // namespace
}  // namespace tilltime::test
