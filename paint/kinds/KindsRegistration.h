#pragma once

namespace Vorn::Gameplay::Weapons {

/// Registers the component types of the paint weapon kinds.
void RegisterPaintKindTypes();

} // namespace Vorn::Gameplay::Weapons
