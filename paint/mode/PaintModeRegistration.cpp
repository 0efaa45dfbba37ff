/*
 * Makes the paint mode's component types known to the engine and its weapon prefabs known to the
 * spawn registry, under names built from the weapon ids.
 */
#include "paint/mode/PaintModeRegistration.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "match/Prefabs.h"
#include "models/GDIDs.h"
#include "netcode/SpawnRegistry.h"
#include "paint/mode/PaintModeEvents.h"
#include "paint/mode/PaintModeManager.h"

#include <string>

namespace Vorn::Gameplay::Painting {

void RegisterPaintModeTypes() {
    Engine::ComponentType::Of<PaintModeManager>();
    Engine::ComponentType::Of<PaintModeEvents>();
}

void RegisterPaintModeSpawnables() {
    for (std::string_view id : Lumio::Shared::Models::GD::IDs::PAINT_WEAPON_IDS) {
        // An id without a prefab is skipped silently here; ArmWithPaintWeapon logs the error when
        // such a weapon is asked for.
        if (auto* weapon = Prefabs::GetPaintWeapon<Engine::Transform>(std::string(id))) {
            Netcode::SpawnRegistry::Register("PaintWeapons/" + std::string(id), weapon->gameObject());
        }
    }
}

} // namespace Vorn::Gameplay::Painting
