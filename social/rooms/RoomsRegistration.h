#pragma once

namespace Vorn::Game::Social {

/// Registers the custom-room component types, so scene and template files can name them. Safe to call
/// more than once.
void RegisterRoomsTypes();

} // namespace Vorn::Game::Social
