#include "paint/grid/GridRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/grid/PaintGrid.h"

namespace Vorn::Gameplay::Painting {

void RegisterPaintGridTypes() {
    Engine::ComponentType::Of<PaintGrid>();
}

} // namespace Vorn::Gameplay::Painting
