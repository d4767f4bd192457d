#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tilltime {

// The program's command line.
struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool noAds = false;
    bool noAnalytics = false;
    std::optional<std::string> scene;
    std::optional<std::string> script;
    std::optional<std::string> trace;
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> screenshot;
    std::optional<long> frames;
    std::optional<int> level;
    std::optional<int> autoplay;  // the level the bot plays
    std::optional<long> monkey;   // random events to send
};

// Parses argv; on a bad option returns nullopt with the reason in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usageText();

// A seed of the random source, the same on the command line and in scripts: 0 to 2^64 - 1.
std::optional<std::uint64_t> parseSeed(const std::string& text);

}  // namespace tilltime
