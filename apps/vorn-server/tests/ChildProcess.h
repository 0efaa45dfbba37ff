#pragma once
// The programs the server tests run, and the time they are allowed.

#include "engine/core/ChildProcess.h"
#include "engine/core/Testing.h"

#include <chrono>

namespace Vorn::Server::Testing {

using Engine::Testing::ChildProcess;
using Engine::Testing::WaitFor;

/// A time limit that allows for CI's sanitized builds, which start and run the programs several times slower.
inline std::chrono::milliseconds Allowance(int seconds) {
    return Engine::Testing::RealTimeAllowance(std::chrono::seconds(seconds));
}

/// Seconds for a Super to charge from the blows of a fight against the server's bots, played in real time:
/// about 15 on a quiet machine, several times that while other builds and tests take the cores. The wait ends
/// as soon as it is charged.
inline constexpr int ChargeByFighting = 150;

} // namespace Vorn::Server::Testing
