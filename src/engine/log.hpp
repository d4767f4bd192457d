#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/listeners.hpp"

namespace tilltime {

enum class LogLevel { Info, Warning, Error };

std::string_view logLevelName(LogLevel level);

// The engine's log. Messages are passed to every sink byte for byte (trailing blanks included).
class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    // Adds a sink and returns its id, for removeSink.
    int addSink(Sink sink) { return sinks_.add(std::move(sink)); }
    void removeSink(int id) { sinks_.remove(id); }

    void info(const std::string& message) { write(LogLevel::Info, message); }
    void warning(const std::string& message) { write(LogLevel::Warning, message); }
    void error(const std::string& message) { write(LogLevel::Error, message); }
    void write(LogLevel level, const std::string& message);

    int errorCount() const { return errors_; }

  private:
    Listeners<Sink> sinks_;
    int errors_ = 0;
};

// A sink for tests: keeps every line.
struct LogCapture {
    struct Line {
        LogLevel level;
        std::string message;
    };
    std::vector<Line> lines;

    Log::Sink sink() {
        return [this](LogLevel level, const std::string& m) { lines.push_back({level, m}); };
    }
    bool contains(std::string_view message) const;
    int count(LogLevel level) const;
};

// Writes "[level] message" to stderr, with what a terminal would act on written out.
Log::Sink stderrSink();

}  // namespace tilltime
