#include "paint/grid/GridRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"

namespace Vorn::Gameplay::Painting {

void RegisterPaintGridTypes() {
    Engine::ComponentType::Of<PaintGrid>();
    Engine::ComponentType::Of<PaintGridManager>();
}

} // namespace Vorn::Gameplay::Painting
