#pragma once

#include <cstdio>
#include <string>

namespace tilltime {

class World;

// Writes the world's trace as JSON lines ("t", "frame", "kind", then the event's fields) to a
// file or stdout, and the log as "log" lines.
class TraceFile {
  public:
    TraceFile(World& world, std::FILE* out, bool owned);
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    static std::FILE* openFile(const std::string& path, std::string& error);
    // Writes out what is buffered (and closes an owned file); false, with the reason, when a
    // line of the trace could not be written, then or earlier.
    bool finish(std::string& error);

  private:
    World& world_;
    std::FILE* out_;
    bool owned_;
    int traceSink_ = 0;
    int logSink_ = 0;
    int writeErrno_ = 0;  // the first failed write's errno; 0 while every line was written
    bool finished_ = false;
};

}  // namespace tilltime
