#pragma once

namespace Vorn::Game::Social {

/// Registers the component types of the sign-in and account screens, so scene and template files can
/// name them. Safe to call more than once.
void RegisterSignInTypes();

} // namespace Vorn::Game::Social
