/*
 * Appends lines to a size-limited file, keeping one older file beside it. An append opens the
 * file, on the first time cuts off a torn last line, renames the file away if the new line would
 * not fit, and then writes. The descriptor lives for one attempt only, so after a rename the
 * second attempt opens a fresh file under the same path.
 */
#include "platform/analytics/event_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tilltime {

namespace {

// Call it straight after the failing call, while errno still holds that call's code.
std::string reason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Closes the descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// The length the file keeps once a torn last line (no newline at its end) is cut off.
off_t wholeLinesLength(int fd, off_t size) {
    char last = '\n';
    if (size == 0 || ::pread(fd, &last, 1, size - 1) != 1 || last == '\n') return size;
    char chunk[4096];
    for (off_t end = size; end > 0;) {
        // Reads blocks from the end backwards: a size of 10000 gives 5904 to 9999, then 1808 to
        // 5903, then 0 to 1807.
        const off_t start = end > static_cast<off_t>(sizeof chunk) ? end - sizeof chunk : 0;
        const ssize_t n = ::pread(fd, chunk, static_cast<std::size_t>(end - start), start);
        if (n <= 0) return size;  // cannot read it: leave it as it is
        for (ssize_t i = n - 1; i >= 0; --i)
            if (chunk[i] == '\n') return start + i + 1;
        end = start;
    }
    // No newline anywhere: the whole file is one torn line, so nothing of it is kept.
    return 0;
}

}  // namespace

EventFile::EventFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

std::filesystem::path EventFile::olderPath() const {
    std::filesystem::path older = path_;
    older.replace_extension();
    older += ".1";
    older += path_.extension();
    return older;
}

bool EventFile::takeRepairedTail() {
    const bool repaired = repairedTail_;
    repairedTail_ = false;
    return repaired;
}

bool EventFile::rotate(std::string& error) {
    if (std::rename(path_.c_str(), olderPath().c_str()) != 0) {
        error = reason("cannot rotate");
        return false;
    }
    return true;
}

bool EventFile::append(std::string_view line, std::string& error) {
    std::error_code ec;
    // The error code only stops this call from throwing; if the directory is still missing, the
    // open below fails and reports it.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);

    std::string record(line);
    record += '\n';
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Reading is needed for the tail check, and O_APPEND puts each write at the current end. A
        // new file is open to its owner only.
        Fd file(::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
        if (file.fd < 0) {
            error = reason("cannot open");
            return false;
        }
        struct stat st {};
        if (::fstat(file.fd, &st) != 0) {
            error = reason("cannot read its size");
            return false;
        }
        off_t size = st.st_size;
        if (!checkedTail_) {
            // Set before the check, so it is tried once per object even when the cut fails.
            checkedTail_ = true;
            const off_t whole = wholeLinesLength(file.fd, size);
            if (whole != size && ::ftruncate(file.fd, whole) == 0) {
                repairedTail_ = true;
                size = whole;
            }
        }
        // With a limit of 100, a file of 90 bytes takes a record of 10 but rotates for one of 11.
        // An empty file is never rotated, so a record longer than the limit is still written.
        if (attempt == 0 && size > 0 &&
            static_cast<std::uintmax_t>(size) + record.size() > maxBytes_) {
            if (!rotate(error)) return false;
            continue;  // and write into a new file
        }
        // One write, so that the line is either all there or not there at all.
        ssize_t n = -1;
        do n = ::write(file.fd, record.data(), record.size());
        while (n < 0 && errno == EINTR);
        if (n == static_cast<ssize_t>(record.size())) return true;
        error = n < 0 ? reason("cannot write") : "the disk took only part of the line";
        // size is the length before this write, after any tail cut, so truncating to it removes
        // just the partial line.
        if (n > 0 && ::ftruncate(file.fd, size) != 0) error += "; the part is left in the file";
        return false;
    }
    error = "cannot start a new file";
    return false;
}

}  // namespace tilltime
