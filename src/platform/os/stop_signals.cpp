#include "platform/os/stop_signals.hpp"

#include <signal.h>

#include <csignal>

namespace tilltime::os {

namespace {

// A signal handler can reach nothing else: one flag, written by the handler only.
volatile std::sig_atomic_t stopFlag = 0;

void onStopSignal(int) {
    stopFlag = 1;
}

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;  // the second one takes its default course
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

bool stopSignalled() {
    return stopFlag != 0;
}

}  // namespace tilltime::os
