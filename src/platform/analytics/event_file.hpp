#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tilltime {

// A JSON-lines file that only grows by whole lines: each line goes to the disk in one append
// write, so a process killed at any moment leaves every line before it complete. Once the
// next line would take the file past `maxBytes`, the file is renamed to its older name
// ("analytics.1.jsonl" beside "analytics.jsonl", replacing the one before) and a new file
// starts, so the two together never hold much more than twice the limit.
class EventFile {
  public:
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;  // 1 MB

    explicit EventFile(std::filesystem::path path, std::uintmax_t maxBytes = kMaxBytes);

    // Appends `line` and a newline. False, with the reason in `error`, when the line could
    // not be written; the file then ends as it did before.
    bool append(std::string_view line, std::string& error);

    // Set by an append that found the file ending in a torn line (left by a power cut or a
    // full disk) and cut that line off before writing; cleared when read.
    bool takeRepairedTail();

    const std::filesystem::path& path() const { return path_; }
    // The one older file kept by rotation.
    std::filesystem::path olderPath() const;

  private:
    bool rotate(std::string& error);

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    bool checkedTail_ = false;
    bool repairedTail_ = false;
};

}  // namespace tilltime
