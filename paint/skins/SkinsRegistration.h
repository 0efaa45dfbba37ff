#pragma once

namespace Vorn::Gameplay::Weapons {

/// Registers the weapon skins' component types with the engine's registry.
void RegisterPaintSkinTypes();

} // namespace Vorn::Gameplay::Weapons
