#pragma once

#include <string>

namespace Vorn::Client {

/// Adds the first scene of the game, built in code, to the build list. The scene carries the backend
/// manager (kept across loads) signing in with `deviceId` until the log-in dialog does the choosing.
void RegisterBootScene(std::string deviceId);

} // namespace Vorn::Client
