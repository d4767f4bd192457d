#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace tilltime {

// Callables that listen to something (log lines, trace events, a service's event), each kept
// under an id that removes it again. They are called in the order they were added.
template <class Fn>
class Listeners {
  public:
    // Adds a listener and returns its id, for remove.
    int add(Fn fn) {
        entries_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }

    // Calls every listener. A listener that removes one must call a copy of the list.
    template <class... Args>
    void call(const Args&... args) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].fn(args...);
    }

  private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace tilltime
