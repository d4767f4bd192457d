// The preference store: its file, refused keys, damaged files, and saves cut short by a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "support/temp_dir.hpp"

namespace tilltime {
namespace {

namespace fs = std::filesystem;
using test::readFile;

// Replaces the file if it exists. The stream is a temporary, so it is closed and the bytes are
// handed over before the function returns.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The files of a folder whose name starts with `prefix`.
std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    // The order is whatever the folder iterator gives, so callers sort or only count. Entries are
    // matched by name alone, which finds folders and links too.
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(prefix)) out.push_back(entry.path());
    return out;
}

class PrefsTest : public ::testing::Test {
  protected:
    // The log writes into capture, which is declared first and so is destroyed after it. The paths
    // below also depend on the order of declaration, each being built from the one before.
    PrefsTest() { log.addSink(capture.sink()); }

    LogCapture capture;
    Log log;
    const test::TempDir temp{"prefs"};
    const fs::path dir = temp.path();
    const fs::path file = dir / "prefs.txt";
};

TEST_F(PrefsTest, ValuesComeBackFromTheFile) {
    {
        // The inner block ends the first store before the second opens, so the values below can
        // only have come from the file.
        Prefs p(log);
        p.open(file);
        EXPECT_TRUE(p.set("Gold", 120));
        EXPECT_TRUE(p.set("Levels", 4));
        // In the file the value stands before the key, so the rest of the line is the key, double
        // and trailing blanks included.
        EXPECT_TRUE(p.set("a key with  blanks ", -7));
        EXPECT_TRUE(p.set("Min", INT_MIN));
        EXPECT_TRUE(p.set("Max", INT_MAX));
        EXPECT_TRUE(p.set("Gold", 130));
        EXPECT_TRUE(p.dirty());
        ASSERT_TRUE(p.flush());
        EXPECT_FALSE(p.dirty());
    }
    Prefs again(log);
    again.open(file);
    EXPECT_EQ(again.entries(), (std::map<std::string, int, std::less<>>{{"Gold", 130},
                                                                        {"Levels", 4},
                                                                        {"a key with  blanks ", -7},
                                                                        {"Min", INT_MIN},
                                                                        {"Max", INT_MAX}}));
    EXPECT_TRUE(capture.lines.empty());
    EXPECT_TRUE(filesStartingWith(dir, "prefs.txt.").empty()) << "no temp file is left behind";
}

TEST_F(PrefsTest, HasGetRemoveAndDeleteAll) {
    Prefs p(log);
    p.open(file);
    EXPECT_FALSE(p.has("Gold"));
    EXPECT_EQ(p.get("Gold"), 0);
    EXPECT_EQ(p.get("Gold", 25), 25);

    // A stored zero must not be mistaken for a missing key: get returns 0 here, not the fallback
    // of 25.
    p.set("Gold", 0);
    EXPECT_TRUE(p.has("Gold")) << "a stored zero is still stored";
    EXPECT_EQ(p.get("Gold", 25), 0);
    p.set("Cash", 3);
    p.remove("Gold");
    EXPECT_FALSE(p.has("Gold"));
    EXPECT_TRUE(p.has("Cash"));
    ASSERT_TRUE(p.flush());

    p.deleteAll();
    EXPECT_FALSE(p.has("Cash"));
    ASSERT_TRUE(p.flush());
    Prefs again(log);
    again.open(file);
    EXPECT_TRUE(again.entries().empty());
    EXPECT_TRUE(capture.lines.empty());
}

TEST_F(PrefsTest, SavesOnlyWhenSomethingChanged) {
    Prefs p(log);
    p.open(file);
    p.set("Gold", 5);
    ASSERT_TRUE(p.flush());
    // With the file gone, a flush that writes would bring it back. Setting an equal value leaves
    // the store clean, so flush succeeds without touching the disk.
    fs::remove(file);
    p.set("Gold", 5);  // the same value
    EXPECT_FALSE(p.dirty());
    ASSERT_TRUE(p.flush());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrefsTest, KeyTheFileCannotHoldIsRefusedAndNothingIsWritten) {
    // A line break would split the entry in two. The nul case passes its length of 8, since the
    // literal alone would stop at the nul and give the harmless key "nul".
    const std::string keys[] = {"", "two\nlines", "carriage\rreturn", std::string("nul\0byte", 8),
                                "\n"};
    Prefs p(log);
    p.open(file);
    for (const std::string& key : keys) {
        SCOPED_TRACE(testing::PrintToString(key));
        capture.lines.clear();
        EXPECT_FALSE(p.set(key, 1));
        EXPECT_EQ(capture.count(LogLevel::Error), 1);
        EXPECT_FALSE(p.has(key));
    }
    EXPECT_FALSE(p.dirty());
    ASSERT_TRUE(p.flush());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string good = Prefs::serialize({{"Gold", 10}, {"Levels", 3}});
    // Pins the format that the cases below are written in: a header, one line per entry with the
    // value first, and an end line with the number of entries.
    ASSERT_EQ(good, "tilltime-prefs 1\n10 Gold\n3 Levels\nend 2\n");
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text breaks one thing. Cutting 9 bytes drops the end line and leaves "3 Leve". The
    // duplicate key comes with a matching count of 2, so the count cannot give it away. 4294967296
    // is 2^32, which would wrap to 0 in 32 bits. The garbage literal is split because the E after
    // \x7f would otherwise be read as another hex digit.
    const Case cases[] = {
        {"garbage",
         "\x7f"
         "ELF garbage\n\x01\x02"},
        {"empty", ""},
        {"no end line", "tilltime-prefs 1\n10 Gold\n3 Levels\n"},
        {"cut inside a line", good.substr(0, good.size() - 9)},
        {"last line without its newline", good.substr(0, good.size() - 1)},
        {"a duplicate key", "tilltime-prefs 1\n10 Gold\n11 Gold\nend 2\n"},
        {"a count that does not match", "tilltime-prefs 1\n10 Gold\nend 2\n"},
        {"bytes after the end line", good + "5 Cash\n"},
        {"a value that is not a number", "tilltime-prefs 1\nten Gold\nend 1\n"},
        {"a value out of range", "tilltime-prefs 1\n4294967296 Gold\nend 1\n"},
        {"another header", "tilltime-prefs 2\n10 Gold\nend 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's index in the array names its folder, so the copies moved aside can be counted
        // for each case alone.
        const fs::path caseDir = dir / std::to_string(&c - cases);
        fs::create_directories(caseDir);
        const fs::path path = caseDir / "prefs.txt";
        writeFile(path, c.text);
        capture.lines.clear();

        Prefs p(log);
        p.open(path);
        EXPECT_TRUE(p.entries().empty());
        // An assertion rather than an expectation, because the next line reads the first captured
        // entry.
        ASSERT_EQ(capture.count(LogLevel::Warning), 1);
        EXPECT_NE(capture.lines[0].message.find("moved"), std::string::npos)
            << capture.lines[0].message;
        EXPECT_FALSE(fs::exists(path));
        const auto aside = filesStartingWith(caseDir, "prefs.txt.bad");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), c.text) << "the damaged file is kept as it was";

        // The store works on from there.
        p.set("Gold", 1);
        ASSERT_TRUE(p.flush());
        Prefs again(log);
        again.open(path);
        EXPECT_EQ(again.get("Gold"), 1);
        // Still only the first warning: the file written after the damage opens without complaint.
        EXPECT_EQ(capture.count(LogLevel::Warning), 1);
    }
}

// Runs `body` in a child process and says whether it finished within `seconds`; a child that
// hangs is killed, so a blocking open fails the test instead of hanging it.
bool finishesWithin(int seconds, const std::function<void()>& body) {
    const pid_t child = ::fork();
    // The child leaves through _exit, which skips exit handlers and destructors, so the copied
    // test program does not run its own ending a second time.
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    // Polls every 10 ms, 100 times a second: for 10 seconds that is 1000 tries. A child ended by a
    // signal counts as not finished; its exit code is not looked at.
    for (int i = 0; i < seconds * 100; ++i) {
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
}

TEST_F(PrefsTest, SaveNeverWritesThroughALinkBesideTheFile) {
    const fs::path victim = dir / "victim.txt";
    writeFile(victim, "keep me\n");
    // Links at names a save might pick for its temp file. Opening one for writing without care
    // would follow it and overwrite the victim.
    for (const char* name : {"prefs.txt.tmp", "prefs.txt.tmp-000000"})
        fs::create_symlink(victim, dir / name);
    Prefs p(log);
    p.open(file);
    p.set("Gold", 5);
    ASSERT_TRUE(p.flush());
    EXPECT_EQ(readFile(victim), "keep me\n");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(readFile(file), Prefs::serialize({{"Gold", 5}}));
    EXPECT_TRUE(filesStartingWith(dir, "prefs.txt.tmp").empty())
        << "temp files a killed run left are cleaned up when the store opens";
}

TEST_F(PrefsTest, FailedSaveLeavesNoTempFile) {
    Prefs p(log);
    p.open(file);
    // A folder with something in it cannot be replaced by a rename. It is made after open, because
    // open would have moved it aside.
    fs::create_directories(file / "in the way");  // the rename over it fails
    p.set("Gold", 5);
    EXPECT_FALSE(p.flush());
    EXPECT_EQ(capture.count(LogLevel::Error), 1);
    EXPECT_TRUE(filesStartingWith(dir, "prefs.txt.").empty());
    EXPECT_TRUE(p.dirty()) << "the next frame tries again";
}

TEST_F(PrefsTest, SpecialOrHugeFileIsMovedAsideWithoutBlocking) {
    struct Case {
        const char* what;
        // Puts the obstacle at the given path. It is called twice per case, once for the child's
        // trial and once for the checks in this process.
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at); }},
        {"a file past the size limit",
         [](const fs::path& at) { writeFile(at, std::string(Prefs::kMaxFileBytes + 1, '1')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path caseDir = dir / std::to_string(&c - cases);
        // The trial gets its own subfolder, since opening the store there moves the obstacle away.
        // Only once the child has shown that open returns does this process try it too, where the
        // log can be captured.
        fs::create_directories(caseDir / "first");
        c.make(caseDir / "first" / "prefs.txt");
        ASSERT_TRUE(finishesWithin(10, [&] {
            Log quiet;
            Prefs p(quiet);
            p.open(caseDir / "first" / "prefs.txt");
        })) << "opening the store hangs";

        const fs::path path = caseDir / "prefs.txt";
        c.make(path);
        capture.lines.clear();
        Prefs p(log);
        p.open(path);
        EXPECT_TRUE(p.entries().empty());
        EXPECT_EQ(capture.count(LogLevel::Warning), 1);
        // symlink_status looks at the entry itself and not at a link's target, so a link left in
        // place is seen whatever it points to.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        EXPECT_EQ(filesStartingWith(caseDir, "prefs.txt.bad").size(), 1u);
        p.set("Gold", 1);
        EXPECT_TRUE(p.flush());
    }
}

TEST_F(PrefsTest, KeptAsideCopiesAreNeverOverwritten) {
    const std::string damaged[] = {"first damage\n", "second damage\n", "third damage\n"};
    for (const std::string& text : damaged) {
        writeFile(file, text);
        Prefs p(log);
        p.open(file);  // all three within a second or two
    }
    std::vector<std::string> kept;
    for (const fs::path& aside : filesStartingWith(dir, "prefs.txt.bad"))
        kept.push_back(readFile(aside));
    // The folder gives no fixed order. Sorting makes the comparison stable, and a copy overwritten
    // by a later one would show up as a missing line.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept,
              (std::vector<std::string>{"first damage\n", "second damage\n", "third damage\n"}));
}

TEST_F(PrefsTest, StoreIsCappedInKeysAndKeyLength) {
    Prefs p(log);
    p.open(file);
    // Fills the store to exactly its limit without a complaint. The cap then holds for new keys
    // only, so k0 can still change.
    for (std::size_t i = 0; i < Prefs::kMaxKeys; ++i)
        ASSERT_TRUE(p.set("k" + std::to_string(i), 1));
    EXPECT_TRUE(capture.lines.empty());
    EXPECT_FALSE(p.set("one too many", 1));
    EXPECT_EQ(capture.count(LogLevel::Error), 1);
    EXPECT_TRUE(p.set("k0", 2)) << "a stored key still takes new values";
    EXPECT_FALSE(p.set(std::string(Prefs::kMaxKeyBytes + 1, 'x'), 1));
    EXPECT_EQ(capture.count(LogLevel::Error), 2);

    // The fullest store, with the longest keys, fits the file limit and reads back.
    p.deleteAll();
    for (std::size_t i = 0; i < Prefs::kMaxKeys; ++i) {
        std::string key = std::to_string(i);
        // Pads the number with letters up to the longest key allowed. The digits in front keep the
        // keys distinct, as in 1kk and 10k, and INT32_MIN is the longest value at 11 characters.
        key.resize(Prefs::kMaxKeyBytes, 'k');
        ASSERT_TRUE(p.set(key, INT32_MIN));
    }
    ASSERT_TRUE(p.flush());
    EXPECT_LE(fs::file_size(file), Prefs::kMaxFileBytes);
    Prefs again(log);
    again.open(file);
    EXPECT_EQ(again.entries().size(), Prefs::kMaxKeys);

    // A file past the caps is not one of ours.
    std::map<std::string, int, std::less<>> tooMany;
    // Runs up to and including the limit, so there is one entry too many. The keys are short,
    // which leaves the number of entries as the only reason to refuse the text.
    for (std::size_t i = 0; i <= Prefs::kMaxKeys; ++i) tooMany["k" + std::to_string(i)] = 1;
    std::map<std::string, int, std::less<>> out;
    EXPECT_FALSE(Prefs::parse(Prefs::serialize(tooMany), out));
}

TEST_F(PrefsTest, MissingDataFolderIsCreated) {
    const fs::path nested = dir / "xdg" / "tilltime" / "prefs.txt";
    Prefs p(log);
    p.open(nested);
    // The folders exist as soon as the store is opened, before anything is saved.
    EXPECT_TRUE(fs::is_directory(nested.parent_path()));
    p.set("Gold", 9);
    ASSERT_TRUE(p.flush());
    EXPECT_EQ(readFile(nested), Prefs::serialize({{"Gold", 9}}));
    EXPECT_TRUE(capture.lines.empty());
}

// A child process saves the whole store over and over, each save with every key at one new
// value, and is killed at a random moment. Whatever the moment, the file must read back as one
// complete save, and never as an older one than the child had finished when it was started.
TEST_F(PrefsTest, KilledWhileSavingLeavesTheOldOrTheNewStore) {
    constexpr int kKeys = 100;
    constexpr int kRounds = 20;
    const auto key = [](int i) { return "k" + std::to_string(i); };
    {
        Prefs p(log);
        p.open(file);
        // Round zero: a complete store with every key at 0, which matches the initial lastValue.
        for (int i = 0; i < kKeys; ++i) p.set(key(i), 0);
        ASSERT_TRUE(p.flush());
    }
    std::mt19937 rng(std::random_device{}());
    // Up to 20 ms, counted from the child's first finished save, so the kill can land at any stage
    // of a later one.
    std::uniform_int_distribution<int> killAfterMicros(0, 20000);
    int lastValue = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The child sends one byte through this pipe after its first save, which tells the parent
        // that there is a newer store on disk to look for.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            Log childLog;
            Prefs p(childLog);
            p.open(file);
            // Carries on from the stored value, so the numbers keep rising from round to round.
            int value = p.get("k0");
            // told is false only on the first pass, so the byte is sent once. The loop has no end
            // of its own; the child stops by the kill, or with code 3 or 4 if a save or the write
            // fails.
            for (bool told = false;; told = true) {
                ++value;
                for (int i = 0; i < kKeys; ++i) p.set(key(i), value);
                if (!p.flush()) ::_exit(3);
                if (!told && ::write(ready[1], "s", 1) != 1) ::_exit(4);
            }
        }
        ::close(ready[1]);
        char saved = 0;
        // The parent has closed its copy of the write end, so if the child dies early the read
        // returns 0 instead of waiting for ever.
        const bool childSaved = ::read(ready[0], &saved, 1) == 1;  // its first save is done
        ::close(ready[0]);
        if (childSaved)
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting also makes sure that the child is gone before the store is opened here.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(childSaved) << "the child stopped before its first save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        capture.lines.clear();
        Prefs p(log);
        p.open(file);
        // The message is read only when the check fails, and then there is at least one line.
        EXPECT_TRUE(capture.lines.empty()) << capture.lines[0].message;
        ASSERT_EQ(p.entries().size(), static_cast<std::size_t>(kKeys));
        const int value = p.get("k0");
        // A save cut in half would show up as keys with different values.
        for (int i = 1; i < kKeys; ++i) ASSERT_EQ(p.get(key(i)), value) << key(i);
        // Strictly greater, because the child had finished at least one save: if the last round
        // ended at 40, this child saved 41 before the kill, and reading 40 again would mean a
        // finished save was lost.
        EXPECT_GT(value, lastValue);
        lastValue = value;
    }
}

}  // namespace
}  // namespace tilltime
