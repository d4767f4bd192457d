#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace tilltime::test {

struct ProgramRun {
    int status = -1;  // exit status; -1 when it could not start or did not exit normally
    int signal = 0;   // the signal that ended it, 0 when it exited
    std::string out;  // all it wrote to stdout (empty when that went to a file of the caller's)
    std::string err;  // and to stderr
};

struct RunOptions {
    std::filesystem::path workingDir;  // empty: this process's own
    std::filesystem::path stdoutFile;  // empty: collected into ProgramRun::out

    static RunOptions in(std::filesystem::path folder) {
        RunOptions options;
        options.workingDir = std::move(folder);
        return options;
    }
};

// A program started and not waited for yet, for tests that act on it while it runs (a signal,
// a file it should have written by now). Waits for it when it goes, if nobody did.
class RunningProgram {
  public:
    RunningProgram(const std::string& program, const std::vector<std::string>& args,
                   const RunOptions& options = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }  // -1 when it could not start
    ProgramRun wait();                  // its exit and all it wrote

  private:
    std::unique_ptr<TempDir> outputs_;
    std::filesystem::path out_, err_;
    bool ownOut_ = true;
    pid_t pid_ = -1;
    std::string startError_;
};

// Runs `program` with these arguments, stdin empty, and waits for it. No shell stands between:
// each argument reaches the program as it is, blanks and quotes included.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const RunOptions& options = {});

// The same for the game's own program, as built beside these tests.
ProgramRun runTillTime(const std::vector<std::string>& args, const RunOptions& options = {});
std::string tillTimeProgram();

// A script of tests/scripts played headless by the game's program on the data folder
// `dataDir` (a fresh one of its own, gone after the run, when empty); its trace is `out`.
ProgramRun playScript(const std::string& script, const std::filesystem::path& dataDir = {});

}  // namespace tilltime::test
