#pragma once
// One run of the dedicated server: settings applied, the first arena loaded, the server started from
// the network manager template, frames driven in real time until the stop, and the exit code.

#include "apps/vorn-server/LaunchSettings.h"

namespace Vorn::Server {

enum ExitCode : int {
    Stopped = 0,
    BadSetting = 2,
    PortUnavailable = 3,
    ContentMissing = 4,
    BackendRefused = 5,
};

/// Runs the server until it stops; the process's exit code.
int RunServer(const LaunchSettings& settings);

/// Installs the stop handlers: the first SIGTERM or SIGINT asks for a stop after the current frame, a
/// second one ends the process at once.
void InstallStopSignals();
/// True once a stop signal has arrived.
bool StopRequested();

} // namespace Vorn::Server
