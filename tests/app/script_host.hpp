#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/script.hpp"
#include "app/script_driver.hpp"
#include "engine/world.hpp"

namespace tilltime::test {

// A test that plays script text against its own world, in-process.
class ScriptHostTest : public ::testing::Test, public DriverHost {
  public:
    World& world() override { return w; }
    void stepFrame() override { w.step(ScriptDriver::kFrameSeconds); }

    // Runs the script; its exit status (0, or 2 on a bad line), -1 when it does not parse.
    int play(const std::string& text) {
        int badLine = 0;
        std::string error;
        const auto lines = parseScript(text, badLine, error);
        EXPECT_TRUE(lines) << error;
        if (!lines) return -1;
        ScriptDriver driver(*this);
        return driver.run(*lines);
    }

    World w;
};

}  // namespace tilltime::test
