#pragma once
// Registers the first-time-user steps, the step machine and the UI tutorial overlay with the engine.

namespace Vorn::Gameplay::FTUE {

void RegisterFtueTypes();

} // namespace Vorn::Gameplay::FTUE
