#pragma once

namespace Vorn::Client {

/// Adds the first scene of the game, built in code, to the build list. The scene carries the backend
/// manager (kept across loads), the sign-in dialog and the loading tips; the dialog's guest route is
/// taken at once, as the scene has no buttons to tap.
void RegisterBootScene();

} // namespace Vorn::Client
