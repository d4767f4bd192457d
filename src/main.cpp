/*
 * Hands the command line to runApp and returns its result as the exit code.
 */
#include "app/app.hpp"

int main(int argc, char** argv) {
    return tilltime::runApp(argc, argv);
}
