#pragma once
// The programs the server tests run, and the time they are allowed.

#include "engine/core/ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace Vorn::Server::Testing {

using Engine::Testing::ChildProcess;
using Engine::Testing::WaitFor;

/// A time limit that allows for CI's sanitized builds, which start and run the programs several times slower.
inline std::chrono::milliseconds Allowance(int seconds) {
    const char* ci = std::getenv("CI");
    const int factor = ci != nullptr && std::string(ci) == "true" ? 3 : 1;
    return std::chrono::milliseconds(seconds * 1000 * factor);
}

/// Seconds for a Super to charge from the blows of a fight against the server's bots, played in real time:
/// about 15 on a quiet machine, several times that while other builds and tests take the cores. The wait ends
/// as soon as it is charged.
inline constexpr int ChargeByFighting = 150;

} // namespace Vorn::Server::Testing
