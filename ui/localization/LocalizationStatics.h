#pragma once
// The localisation's static state (the applied flag, the reading order, the two registries) goes back to
// its start values when the engine resets, as at a new process.

namespace Vorn::UI {

/// Subscribes the reset to the engine's shutdown, once.
void HookStaticReset();

} // namespace Vorn::UI
