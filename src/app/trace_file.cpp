/*
 * Turns each trace event into one JSON line, flushed as it is written, and sends log messages
 * through the same trace. The first write error is kept until finish() reports it.
 */
#include "app/trace_file.hpp"

#include <cerrno>
#include <cstring>

#include "engine/world.hpp"

namespace tilltime {

TraceFile::TraceFile(World& world, std::FILE* out, bool owned)
    : world_(world), out_(out), owned_(owned) {
    traceSink_ = world_.trace().addSink([this](std::string_view kind, const Json& fields) {
        Json line;
        line.field("t", world_.time().time)
            .field("frame", static_cast<std::int64_t>(world_.time().frameCount))
            .field("kind", kind);
        std::string text = line.str();
        if (!fields.empty()) {
            // Joins two JSON objects by dropping the first one's closing brace and the second
            // one's opening brace: {"t":1} and {"a":2} become {"t":1,"a":2}.
            text.pop_back();
            text += "," + fields.str().substr(1);
        }
        if (finished_) return;
        text += '\n';
        const bool written =
            std::fwrite(text.data(), 1, text.size(), out_) == text.size() && std::fflush(out_) == 0;
        // A nonzero value marks the failure, so EIO stands in when errno is 0.
        if (!written && writeErrno_ == 0) writeErrno_ = errno ? errno : EIO;
    });
    logSink_ = world_.log().addSink([this](LogLevel level, const std::string& message) {
        world_.trace().emit("log",
                            Json().field("level", logLevelName(level)).field("msg", message));
    });
}

TraceFile::~TraceFile() {
    // Both sinks capture this, so they go before the object does; the log sink, which feeds the
    // trace, goes first.
    world_.log().removeSink(logSink_);
    world_.trace().removeSink(traceSink_);
    std::string ignored;
    finish(ignored);
}

bool TraceFile::finish(std::string& error) {
    if (!finished_) {
        finished_ = true;
        if (std::fflush(out_) != 0 && writeErrno_ == 0) writeErrno_ = errno ? errno : EIO;
        if (owned_ && std::fclose(out_) != 0 && writeErrno_ == 0) writeErrno_ = errno ? errno : EIO;
    }
    if (writeErrno_ != 0) error = std::strerror(writeErrno_);
    return writeErrno_ == 0;
}

std::FILE* TraceFile::openFile(const std::string& path, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) error = std::strerror(errno);
    return f;
}

}  // namespace tilltime
