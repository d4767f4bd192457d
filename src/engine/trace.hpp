#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.hpp"

namespace tilltime {

// Structured events of a run (scene changes, sounds, ads, log lines...), handed to sinks that
// write them out or keep them for tests. The sink adds the time and frame.
class Trace {
  public:
    using Sink = std::function<void(std::string_view kind, const Json& fields)>;

    int addSink(Sink sink);
    void removeSink(int id);
    void emit(std::string_view kind, const Json& fields = {}) const;

  private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::vector<Entry> sinks_;
    int nextId_ = 1;
};

}  // namespace tilltime
