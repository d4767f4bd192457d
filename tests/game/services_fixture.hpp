#pragma once

// The smallest world for the ad and analytics hooks: the local ad and analytics services, kept
// alive across scene loads as the program makes them, and one journal of what the hooks did:
// the game's log lines and the services' trace lines, in the order they happened.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/world.hpp"
#include "game/state/constants.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/analytics/analytics_service.hpp"

namespace tilltime::test {

using Lines = std::vector<std::string>;

class ServicesWorld : public ::testing::Test {
  protected:
    ServicesWorld() {
        Constants::resetToInitialValues();
        w.log().addSink([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error) errors.push_back(message);
            journal.push_back("log " + message);
        });
        w.trace().addSink([this](std::string_view kind, const Json& fields) {
            if (kind == "ad" || kind == "analytics")
                journal.push_back(std::string(kind) + " " + fields.str());
        });
        ads = &AdService::ensure(w);
        analytics = &AnalyticsService::ensure(w);
    }

    // Loads a scene built by `build` (the services stay) and runs its first frame; the journal
    // then holds what happened from the scene's start on.
    void open(std::function<void(World&)> build) {
        w.scenes().add("Scene" + std::to_string(++scenes), std::move(build));
        w.scenes().load(w.scenes().count() - 1);
        w.scenes().applyPending();
        journal.clear();
        w.step(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    Lines take() { return std::exchange(journal, {}); }

    static constexpr double kFrame = 1.0 / 60.0;
    World w;
    AdService* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    Lines journal;
    Lines errors;
    int scenes = 0;
};

}  // namespace tilltime::test
