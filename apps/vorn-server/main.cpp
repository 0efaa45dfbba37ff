// vorn-server: the dedicated game server, in batch mode. See Usage() for its settings and exit codes.

#include "apps/vorn-server/LaunchSettings.h"
#include "apps/vorn-server/ServerRun.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace Vorn::Server;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseOutcome parsed = ParseSettings(args, ProcessEnvironment());
    if (parsed.help) {
        std::fputs(Usage().c_str(), stdout);
        return Stopped;
    }
    if (!parsed.settings) {
        std::fprintf(stderr, "vorn-server: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
        return BadSetting;
    }
    InstallStopSignals();
    return RunServer(*parsed.settings);
}
