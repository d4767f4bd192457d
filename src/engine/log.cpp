/*
 * Hands log messages to the sinks, all through write, and holds the searches over captured lines
 * and the sink that prints to stderr.
 */
#include "engine/log.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/utf8.hpp"

namespace tilltime {

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::write(LogLevel level, const std::string& message) {
    // Counted first, so a sink that reads errorCount() finds this error included.
    if (level == LogLevel::Error) ++errors_;
    sinks_.call(level, message);
}

// The whole message must be equal; a part of it does not match.
bool LogCapture::contains(std::string_view message) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& l) { return l.message == message; });
}

int LogCapture::count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.level == level; }));
}

Log::Sink stderrSink() {
    return [](LogLevel level, const std::string& message) {
        // A string_view need not end in a null character, hence the explicit length.
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(logLevelName(level).size()),
                     logLevelName(level).data(), terminalSafe(message).c_str());
    };
}

}  // namespace tilltime
