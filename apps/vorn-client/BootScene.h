#pragma once

namespace Vorn::Client {

/// Adds the first scene of the game, built in code, to the build list.
void RegisterBootScene();

} // namespace Vorn::Client
