#pragma once

namespace Vorn::Gameplay::Weapons {

/// Registers the component types of swimming in paint.
void RegisterPaintSwimTypes();

} // namespace Vorn::Gameplay::Weapons
