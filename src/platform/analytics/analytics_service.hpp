#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "platform/analytics/event_file.hpp"

namespace tilltime {

// Our local stand-in for a game-analytics service. It lives on a scene object kept alive
// across scene loads (its presence is what the game tests). Every call is an "analytics" line
// in the trace; every progression event is also one JSON line appended to the events file
// (analytics.jsonl in the data directory): the time in UTC, the run it came from, its status
// and text, and whether the service had been initialised. Nothing leaves the machine.
class AnalyticsService : public Behaviour<AnalyticsService> {
  public:
    static constexpr std::string_view kType = "AnalyticsService";

    enum class Status { Start, Complete, Fail };
    static std::string_view statusName(Status status);

    // The running service, or nullptr.
    static AnalyticsService* Instance();
    // The running service, made (on a root object kept alive across scene loads) if there is
    // none yet.
    static AnalyticsService& ensure(World& world);

    AnalyticsService();

    // Events go to this file from now on; without one (--no-analytics, tests) they are only
    // traced.
    void writeTo(std::filesystem::path file);
    const EventFile* file() const { return file_ ? &*file_ : nullptr; }

    void initialise();
    void progressionEvent(Status status, const std::string& text);

    bool initialised() const { return initialised_; }
    // Made when the service is, different for every run of the program.
    const std::string& runId() const { return runId_; }

    void awake() override;
    void onDestroy() override;

  private:
    void record(Status status, const std::string& text);

    bool initialised_ = false;
    std::string runId_;
    std::optional<EventFile> file_;
    bool reportedWriteError_ = false;
};

}  // namespace tilltime
