/*
 * Registers the crown mode's component types and gives the hero skins a query that reads the live
 * crown list afresh on each call.
 */
#include "match/modes/crown/CrownTypes.h"

#include "engine/core/ComponentType.h"
#include "hero/CrownWearers.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownModeManager.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/crown/NetworkCrownSpawner.h"

#include <algorithm>

namespace Vorn::Gameplay {

void InstallCrownWearers() {
    Character::CrownWearers::liveCrownOwners = [] {
        std::vector<std::uint32_t> owners;
        for (const CrownObject* crown : CrownObject::Spawned) {
            const std::uint32_t owner = crown->OwnerId();
            // Free crowns have owner 0 and are skipped, and repeats are dropped: owners 7, 0, 7
            // give just 7.
            if (owner != 0 && std::find(owners.begin(), owners.end(), owner) == owners.end()) {
                owners.push_back(owner);
            }
        }
        return owners;
    };
}

void RegisterCrownTypes() {
    // The static initialiser runs once per process, so a later call does not reinstall a query
    // that was reset meanwhile.
    static const bool done = [] {
        Engine::ComponentType::Of<CrownModeManager>();
        Engine::ComponentType::Of<CrownModeEvents>();
        Engine::ComponentType::Of<CrownObject>();
        Engine::ComponentType::Of<NetworkCrownSpawner>();
        InstallCrownWearers();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
