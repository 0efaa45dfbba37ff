/*
 * Makes the brawl's components known to the engine and its pickup templates known to the spawn
 * registry. The two functions are independent: the first needs no settings, the second reads the
 * modes from the gameplay settings.
 */
#include "match/modes/brawl/BrawlRegistration.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "match/GameplaySettings.h"
#include "match/arena/ArenaTypes.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "netcode/SpawnRegistry.h"

namespace Vorn::Gameplay {

void RegisterBrawlTypes() {
    // The static's initialiser runs once, on the first call; later calls skip it.
    static const bool done = [] {
        RegisterArenaTypes();
        Engine::ComponentType::Of<BrawlModeManager>();
        Engine::ComponentType::Of<BrawlModeEvents>();
        Engine::ComponentType::Of<BrawlPointObject>();
        return true;
    }();
    (void)done;
}

void RegisterBrawlSpawnables() {
    const auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
    if (settings == nullptr) {
        return;
    }
    for (const GameMode& mode : settings->allModes) {
        // Modes without a prefab, or whose prefab has no brawl manager, are passed over.
        const auto* manager =
            mode.modeManagerPrefab ? mode.modeManagerPrefab->GetComponent<BrawlModeManager>() : nullptr;
        if (manager != nullptr && manager->pointTemplate) {
            Engine::GameObject* point = manager->pointTemplate->gameObject();
            // A mode id of "brawl" and a template named "point" give the key "brawl/point".
            Netcode::SpawnRegistry::Register(mode.m_Settings.Id() + "/" + point->name(), point);
        }
    }
}

} // namespace Vorn::Gameplay
