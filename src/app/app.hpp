#pragma once

namespace tilltime {

// The program: parses the command line, sets up the engine and runs the game or a script.
int runApp(int argc, char** argv);

}  // namespace tilltime
