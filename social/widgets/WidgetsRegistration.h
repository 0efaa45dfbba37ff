#pragma once

namespace Vorn::Game::Social {

/// Registers the dropdown component types, so scene and template files can name them. Safe to call more
/// than once.
void RegisterWidgetsTypes();

} // namespace Vorn::Game::Social
