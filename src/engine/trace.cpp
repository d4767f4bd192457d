/*
 * Passes each event to the sinks in the order they were added; ids count up, so removing one
 * leaves the others valid.
 */
#include "engine/trace.hpp"

#include <algorithm>

namespace tilltime {

int Trace::addSink(Sink sink) {
    sinks_.push_back({nextId_, std::move(sink)});
    return nextId_++;
}

void Trace::removeSink(int id) {
    std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

void Trace::emit(std::string_view kind, const Json& fields) const {
    for (std::size_t i = 0; i < sinks_.size(); ++i) sinks_[i].sink(kind, fields);
}

}  // namespace tilltime
