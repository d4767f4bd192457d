#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tilltime {

class Log;

// The preference store: 32-bit integers under text keys, kept in one file. A save writes a
// new temp file of its own beside it, syncs it and renames it over the old one, so a crash
// leaves the old store or the new one, never a broken one. The engine saves at the end of every
// frame in which it changed; the store is capped so that such a save always stays small.
class Prefs {
  public:
    static constexpr std::size_t kMaxKeys = 1000;
    static constexpr std::size_t kMaxKeyBytes = 100;
    // The longest file a capped store can make; anything longer is not one of ours.
    static constexpr std::size_t kMaxFileBytes = 17 + kMaxKeys * (12 + kMaxKeyBytes + 1) + 10;

    explicit Prefs(Log& log) : log_(log) {}

    // Reads the store from `file` (creating its folder), and removes the temp files a killed
    // save left. Only a regular file is read, and never one longer than kMaxFileBytes; one that
    // cannot be read is moved aside (under a name of its own, never over an older copy) with a
    // warning and the store starts empty. Without a file the store lives in memory.
    void open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }

    bool has(std::string_view key) const;
    int get(std::string_view key, int fallback = 0) const;
    // Refused, with an error in the log, for a key the file cannot hold (empty, longer than
    // kMaxKeyBytes, or holding a line break or a NUL) and for a new key past kMaxKeys.
    bool set(std::string_view key, int value);
    void remove(std::string_view key);
    void deleteAll();

    // Writes the store now if it changed since the last save; false when the write failed.
    bool flush();
    bool dirty() const { return dirty_; }
    const std::map<std::string, int, std::less<>>& entries() const { return values_; }

    static bool keyFits(std::string_view key);
    // Parses a whole store file; false when it is not one.
    static bool parse(std::string_view text, std::map<std::string, int, std::less<>>& out);
    static std::string serialize(const std::map<std::string, int, std::less<>>& values);

  private:
    void read();
    void removeStaleTemps() const;
    void moveAside(const std::string& why);

    Log& log_;
    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    bool dirty_ = false;
    bool lastSaveFailed_ = false;
};

}  // namespace tilltime
