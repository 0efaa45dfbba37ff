/*
 * Turns SIGTERM and SIGINT into a flag that the handler sets and StopRequested lets the frame loop
 * poll.
 */
#include "apps/vorn-server/ServerRun.h"

#include <csignal>
#include <unistd.h>

namespace Vorn::Server {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnStopSignal(int signal) {
    if (stopRequested != 0) {
        // _exit runs no destructors or exit handlers; a second SIGINT (2) gives exit code 130.
        _exit(128 + signal); // the operator insists: no orderly stop
    }
    stopRequested = 1;
}

} // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopRequested() {
    return stopRequested != 0;
}

} // namespace Vorn::Server
