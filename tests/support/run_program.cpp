/*
 * Starts a program with posix_spawn, its output sent to files, and reads them back once waitpid
 * reports the exit. The constructor launches, wait() reaps and collects, and the destructor reaps
 * a child nobody waited for; pid_ tells them whether a wait is still owed. The functions at the
 * end add the game's binary and its script arguments.
 */
#include "support/run_program.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace tilltime::test {

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& args,
                               const RunOptions& options)
    : outputs_(std::make_unique<TempDir>("run")) {
    // The output goes to files rather than pipes, so a program that writes much to both
    // streams cannot stall on a full pipe while nobody reads it.
    ownOut_ = options.stdoutFile.empty();
    out_ = ownOut_ ? *outputs_ / "stdout" : options.stdoutFile;
    err_ = *outputs_ / "stderr";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order added, so a relative stdoutFile is opened against this
    // process's folder before the child changes its own.
    if (!options.workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&files, options.workingDir.c_str());
    // argv takes writable strings, hence the copies. The list must be complete before pointers
    // into it are taken, as growth could move the strings.
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) == 0)
        pid_ = pid;
    else
        startError_ = "cannot start " + program;
    posix_spawn_file_actions_destroy(&files);
}

RunningProgram::~RunningProgram() {
    if (pid_ > 0) wait();
}

ProgramRun RunningProgram::wait() {
    ProgramRun run;
    run.err = startError_;
    if (pid_ <= 0) return run;
    int status = 0;
    // A signal handled here can interrupt waitpid; only then is it tried again.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Cleared so that neither a second wait() nor the destructor waits on a pid already reaped.
    pid_ = -1;
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    if (ownOut_) run.out = readFile(out_);
    run.err += readFile(err_);
    return run;
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const RunOptions& options) {
    return RunningProgram(program, args, options).wait();
}

std::string tillTimeProgram() {
    return TILLTIME_BINARY;
}

ProgramRun runTillTime(const std::vector<std::string>& args, const RunOptions& options) {
    return runProgram(tillTimeProgram(), args, options);
}

ProgramRun playScript(const std::string& script, const std::filesystem::path& dataDir) {
    const auto run = [&](const std::filesystem::path& data) {
        return runTillTime({"--headless", "--script",
                            std::string(TILLTIME_SCRIPTS_DIR) + "/" + script, "--data-dir",
                            data.string()});
    };
    if (!dataDir.empty()) return run(dataDir);
    // Outlives the run in the return below, so the folder goes only after the game has exited.
    const TempDir fresh("script data");
    return run(fresh / "data");
}

}  // namespace tilltime::test
