/*
 * Keeps integers in a sorted map and mirrors them to a text file made of a header, one "value key"
 * line per entry and a closing count. `open` loads the file through `read` and `parse`, and a file
 * that fails is moved aside. The setters change only the map and the dirty flag; `flush` does the
 * writing. `open` discards what the map held, so it has to come before any change that should
 * last.
 */
#include "engine/prefs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/json.hpp"
#include "engine/log.hpp"

namespace tilltime {

namespace {

constexpr std::string_view kHeader = "tilltime-prefs 1";

// write may accept fewer bytes than asked, so the loop resumes where it stopped: if 4096 of 10000
// bytes were taken, the next call starts at offset 4096. On false, errno still tells the cause.
bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Renames `from` to `to` unless `to` exists; false with errno set otherwise.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Other errors go back to the caller with errno intact; moveAside relies on EEXIST to try
    // another name.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link fails on an existing name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
}

// Syncing the folder makes a finished rename itself last through a power loss. It is best effort:
// a failure is ignored, as the file's data is already synced.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool Prefs::keyFits(std::string_view key) {
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it. Spaces
    // are allowed, because parse splits a line at its first space only.
    return !key.empty() && key.size() <= kMaxKeyBytes &&
           key.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

std::string Prefs::serialize(const std::map<std::string, int, std::less<>>& values) {
    std::string out(kHeader);
    out += '\n';
    // The value comes first so that the key may hold spaces: "5 high score" reads back as 5 under
    // "high score". For a = 1 and b = -2 the lines after the header are "1 a", "-2 b" and "end 2".
    for (const auto& [key, value] : values) {
        out += std::to_string(value);
        out += ' ';
        out += key;
        out += '\n';
    }
    out += "end " + std::to_string(values.size()) + "\n";
    return out;
}

// On false, `out` may hold the entries read before the fault, so the caller has to discard them.
bool Prefs::parse(std::string_view text, std::map<std::string, int, std::less<>>& out) {
    out.clear();
    std::size_t pos = 0;
    auto nextLine = [&](std::string_view& line) {
        const std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) return false;  // every line ends with a newline
        line = text.substr(pos, nl - pos);
        pos = nl + 1;
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != kHeader) return false;
    while (nextLine(line)) {
        // No entry can look like this line, since an entry starts with a number. The count must
        // match the entries read and nothing may follow, so a file with lost or appended lines is
        // refused.
        if (line.starts_with("end ")) {
            std::size_t count = 0;
            const auto digits = line.substr(4);
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            return ec == std::errc() && p == digits.data() + digits.size() && count == out.size() &&
                   pos == text.size();
        }
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return false;
        int value = 0;
        auto [p, ec] = std::from_chars(line.data(), line.data() + space, value);
        // The whole field up to the space must be a number that fits an int: "12x" stops early at
        // x, and 2147483648 is out of range.
        if (ec != std::errc() || p != line.data() + space) return false;
        const std::string_view key = line.substr(space + 1);
        // The size is tested before inserting, so entry 1000 is accepted and entry 1001 refuses
        // the whole file.
        if (!keyFits(key) || out.count(key) || out.size() >= kMaxKeys) return false;
        out.emplace(std::string(key), value);
    }
    return false;  // no end line: cut short
}

void Prefs::open(const std::filesystem::path& file) {
    file_ = file;
    values_.clear();
    dirty_ = false;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // file_ stays set after this failure, so a later flush still tries to save there.
    if (ec) {
        log_.error("Cannot create the data folder " + file_.parent_path().string() + ": " +
                   ec.message());
        return;
    }
    removeStaleTemps();
    read();
}

// A save killed before its rename leaves its temp file; nothing else uses those names.
void Prefs::removeStaleTemps() const {
    const std::string prefix = file_.filename().string() + ".tmp";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), ec)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        // Real directories are skipped, but a link to one is removed like a file.
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) continue;
        ::unlink(entry.path().c_str());  // a link goes, never what it points at
    }
}

void Prefs::read() {
    // Non-blocking, so that a FIFO put in the file's place cannot hang the start.
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // No file is the normal first start and gives no warning.
        if (errno != ENOENT)
            moveAside(std::string("it cannot be read (") + std::strerror(errno) + ")");
        return;
    }
    struct stat info {};
    std::string text;
    const char* problem = nullptr;
    // Checks the opened descriptor, not the path, so the file examined is the very one read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
    } else {
        char buffer[16384];
        while (!problem) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) problem = "it cannot be read";
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            // Tested after each chunk, so an oversized file stops the loop with at most one buffer
            // more than the limit in memory.
            if (text.size() > kMaxFileBytes) problem = "it is larger than any store the game keeps";
        }
    }
    ::close(fd);
    if (!problem && !parse(text, values_)) problem = "it is damaged";
    if (problem) {
        // Drops whatever parse stored before it failed.
        values_.clear();
        moveAside(problem);
    }
}

void Prefs::moveAside(const std::string& why) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string base = file_.string() + ".bad-" + std::to_string(stamp);
    // Two damaged files in one second get -2, -3...: a kept copy is never overwritten.
    std::filesystem::path aside = base;
    bool moved = false;
    // Only a taken name leads to another try; any other error ends the loop. The names run from
    // the plain base through -2 up to -999.
    for (int n = 2; !(moved = renameNoReplace(file_, aside)) && errno == EEXIST && n < 1000; ++n)
        aside = base + "-" + std::to_string(n);
    if (!moved) {
        log_.warning("The preference file " + file_.string() + " was ignored because " + why +
                     "; it could not be moved aside (" + std::strerror(errno) + ")");
    } else {
        log_.warning("The preference file " + file_.string() + " was moved to " + aside.string() +
                     " because " + why + "; starting from empty preferences");
    }
}

bool Prefs::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int Prefs::get(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Prefs::set(std::string_view key, int value) {
    if (!keyFits(key)) {
        log_.error("Preference key refused (empty, longer than " + std::to_string(kMaxKeyBytes) +
                   " bytes, or holding a line break or NUL): " + Json::quote(key));
        return false;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        // The cap applies to new keys only; a full store still accepts new values for the keys it
        // has.
        if (values_.size() >= kMaxKeys) {
            log_.error("The preference store is full (" + std::to_string(kMaxKeys) +
                       " keys); not stored: " + Json::quote(key));
            return false;
        }
        values_.emplace(std::string(key), value);
        dirty_ = true;
    } else if (it->second != value) {
        it->second = value;
        dirty_ = true;
    }
    return true;
}

void Prefs::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Prefs::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool Prefs::flush() {
    if (!dirty_) return true;
    // Without a file there is nothing to write, so the change counts as saved.
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    // A new file of a name of its own (O_EXCL): whatever lies in the folder, link or not, is
    // never written through.
    std::string temp = file_.string() + ".tmp-XXXXXX";
    const std::string data = serialize(values_);
    bool ok = false;
    // mkostemp replaces the X's in `temp` itself, so the rename and unlink below use the real
    // name. The temp file shares the target's folder because a rename cannot cross file systems.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd >= 0) {
        // The data must be synced before the rename, or a crash could leave the final name on an
        // incomplete file.
        ok = writeAll(fd, data) && ::fsync(fd) == 0;
        // close is the left operand so that it runs even after a failed write; its own error also
        // fails the save.
        ok = (::close(fd) == 0) && ok;
        ok = ok && ::rename(temp.c_str(), file_.c_str()) == 0;
    }
    if (!ok) {
        // Copied before unlink, which may change errno.
        const std::string reason = std::strerror(errno);
        if (fd >= 0) ::unlink(temp.c_str());
        // Stay dirty, so the next change or flush tries again; say it once per failure streak.
        if (!lastSaveFailed_)
            log_.error("Cannot save preferences to " + file_.string() + ": " + reason);
        lastSaveFailed_ = true;
        return false;
    }
    syncFolder(file_.parent_path());
    // Ends the failure streak, so a later failure is logged again.
    lastSaveFailed_ = false;
    dirty_ = false;
    return true;
}

}  // namespace tilltime
