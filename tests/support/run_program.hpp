#pragma once

#include <string>
#include <vector>

namespace tilltime::test {

struct ProgramRun {
    int status = -1;  // exit status; -1 when it could not start or did not exit normally
    std::string out;  // all it wrote to stdout
    std::string err;  // and to stderr
};

// Runs `program` with these arguments, stdin empty, and waits for it. No shell stands between:
// each argument reaches the program as it is, blanks and quotes included.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args);

// The same for the game's own program, as built beside these tests.
ProgramRun runTillTime(const std::vector<std::string>& args);

}  // namespace tilltime::test
