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
            text.pop_back();
            text += "," + fields.str().substr(1);
        }
        std::fputs(text.c_str(), out_);
        std::fputc('\n', out_);
        std::fflush(out_);
    });
    logSink_ = world_.log().addSink([this](LogLevel level, const std::string& message) {
        world_.trace().emit("log",
                            Json().field("level", logLevelName(level)).field("msg", message));
    });
}

TraceFile::~TraceFile() {
    world_.log().removeSink(logSink_);
    world_.trace().removeSink(traceSink_);
    if (owned_) std::fclose(out_);
}

std::FILE* TraceFile::openFile(const std::string& path, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) error = std::strerror(errno);
    return f;
}

}  // namespace tilltime
