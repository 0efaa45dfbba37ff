#pragma once

// The headless client's road to the backend: connect, sign in by device id, report who signed in and
// with which currencies. Until the game's own sign-in layer runs in the client, this is how a run
// without a window meets the backend.

#include <chrono>
#include <string>

namespace Vorn::Client {

// 0 when signed in (the player id and currencies are printed), 1 otherwise (the reason on standard error).
int SignInAndReport(const std::string& endpoint, const std::string& deviceId, std::chrono::seconds timeout);

} // namespace Vorn::Client
