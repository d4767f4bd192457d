#pragma once

#include <functional>
#include <string_view>

#include "engine/json.hpp"
#include "engine/listeners.hpp"

namespace tilltime {

// Structured events of a run (scene changes, sounds, ads, log lines...), handed to sinks that
// write them out or keep them for tests. The sink adds the time and frame.
class Trace {
  public:
    using Sink = std::function<void(std::string_view kind, const Json& fields)>;

    int addSink(Sink sink) { return sinks_.add(std::move(sink)); }
    void removeSink(int id) { sinks_.remove(id); }
    void emit(std::string_view kind, const Json& fields = {}) const { sinks_.call(kind, fields); }

  private:
    Listeners<Sink> sinks_;
};

}  // namespace tilltime
