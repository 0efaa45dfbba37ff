#pragma once

namespace Vorn::Gameplay::Painting {

/// Registers the component types of the paint grids.
void RegisterPaintGridTypes();

} // namespace Vorn::Gameplay::Painting
