#pragma once

namespace Vorn::Gameplay::Painting {

/// Registers the component types of the paint mode.
void RegisterPaintModeTypes();
/// Registers the paint weapons' templates for spawning on clients ("PaintWeapons/<id>").
void RegisterPaintModeSpawnables();

} // namespace Vorn::Gameplay::Painting
