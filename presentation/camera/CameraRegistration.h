#pragma once

namespace Vorn::Gameplay {

/// The camera components the arenas name, and the orbit finders of the match rules and the graphics
/// settings.
void RegisterCameraTypes();

} // namespace Vorn::Gameplay
