#pragma once

namespace Vorn::Gameplay {

/// Registers the component types of every match mode (and the arena objects they use).
void RegisterModeTypes();

} // namespace Vorn::Gameplay
