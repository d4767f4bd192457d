/*
 * Turns the game's analytics calls into trace lines and, once a file is set, into JSON lines on
 * disk. One component runs at a time: waking claims a class-wide handle through OnePerRun, and
 * destruction gives it back. A progression event is traced first and then recorded, stamped with
 * the time and the run's id. Events sent before writeTo are only traced and do not reach the file
 * later.
 */
#include "platform/analytics/analytics_service.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/json.hpp"
#include "engine/world.hpp"
#include "platform/one_per_run.hpp"

namespace tilltime {

namespace {

using Running = OnePerRun<AnalyticsService>;

// 16 hex digits from the system's entropy: two runs never share an id.
std::string makeRunId() {
    std::random_device entropy;
    char text[17];
    // Each draw is padded to eight digits, so the id is always 16 characters and fills the buffer
    // exactly with its terminator.
    std::snprintf(text, sizeof text, "%08x%08x", static_cast<unsigned>(entropy()),
                  static_cast<unsigned>(entropy()));
    return text;
}

// Now in UTC, ISO 8601 to the millisecond: 2026-12-24T22:04:37.123Z.
std::string utcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part within the current second: 1500 ms since the epoch leaves 500.
    // Padding to three digits below writes 7 ms as .007.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%s.%03dZ", date, static_cast<int>(millis));
    return text;
}

}  // namespace

std::string_view AnalyticsService::statusName(Status status) {
    switch (status) {
        case Status::Start:
            return "start";
        case Status::Complete:
            return "complete";
        case Status::Fail:
            return "fail";
    }
    return "start";
}

AnalyticsService* AnalyticsService::Instance() {
    return Running::instance();
}

AnalyticsService& AnalyticsService::ensure(World& world) {
    return Running::ensure(world);
}

AnalyticsService::AnalyticsService() : runId_(makeRunId()) {}

void AnalyticsService::awake() {
    // The result can be ignored: for a second instance claim has already destroyed its object, and
    // its later release leaves the handle alone because it points to the other one.
    Running::claim(*this);
}

void AnalyticsService::onDestroy() {
    Running::release(*this);
}

void AnalyticsService::writeTo(std::filesystem::path file) {
    file_.emplace(std::move(file));
    // A new file gets its own single warning, even if the previous file had already used one up.
    reportedWriteError_ = false;
}

void AnalyticsService::initialise() {
    initialised_ = true;
    object().world().trace().emit("analytics", Json().field("op", "initialise"));
}

void AnalyticsService::progressionEvent(Status status, const std::string& text) {
    object().world().trace().emit(
        "analytics",
        Json().field("op", "progression").field("status", statusName(status)).field("text", text));
    record(status, text);
}

void AnalyticsService::record(Status status, const std::string& text) {
    if (!file_) return;
    const Json line = Json()
                          .field("time", utcNow())
                          .field("run", runId_)
                          .field("status", statusName(status))
                          .field("text", text)
                          .field("initialised", initialised_);
    std::string error;
    const bool written = file_->append(line.str(), error);
    Log& log = object().world().log();
    // Asked after a failed append too, since the tail may have been cut before the write failed.
    // Reading clears the flag, so the cut is logged once.
    if (file_->takeRepairedTail())
        log.warning("The analytics file " + file_->path().string() +
                    " ended in a broken line, left by an earlier run; it was cut off");
    // One warning per file: a full disk would otherwise repeat it on every event.
    if (!written && !reportedWriteError_) {
        reportedWriteError_ = true;
        log.warning("Cannot write the analytics file " + file_->path().string() + ": " + error +
                    " (the game goes on without it)");
    }
}

}  // namespace tilltime
