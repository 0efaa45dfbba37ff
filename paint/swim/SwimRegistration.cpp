#include "paint/swim/SwimRegistration.h"

#include "engine/core/ComponentType.h"
#include "paint/swim/PaintSwim.h"
#include "paint/swim/PaintSwimExitOverride.h"
#include "paint/swim/PaintSwimSettingsProvider.h"

namespace Vorn::Gameplay::Weapons {

void RegisterPaintSwimTypes() {
    Engine::ComponentType::Of<PaintSwim>();
    Engine::ComponentType::Of<PaintSwimSettingsProvider>();
    Engine::ComponentType::Of<PaintSwimExitOverride>();
    Engine::ComponentType::Of<PaintSwimExitOverridePointOnLine>();
}

} // namespace Vorn::Gameplay::Weapons
