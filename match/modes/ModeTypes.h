#pragma once

namespace Vorn::Gameplay {

/// Registers the component types of every match mode (and the arena objects they use), and gives the
/// practice room football's ball action.
void RegisterModeTypes();

} // namespace Vorn::Gameplay
