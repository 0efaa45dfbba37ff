/*
 * Loads the match's templates and registers them by id. Settings, templates or heroes that cannot
 * be loaded are skipped without a message, so a missing id shows up no earlier than the spawn.
 */
#include "match/MatchSpawnables.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "match/GameplaySettings.h"
#include "models/GDIDs.h"
#include "netcode/SpawnRegistry.h"

#include <string>

namespace Vorn::Gameplay {

namespace {

// Skips an empty reference, so a mode may leave any of its templates unset.
void Register(const std::string& assetId, const Engine::Ref<Engine::GameObject>& object) {
    if (object) {
        Netcode::SpawnRegistry::Register(assetId, object.Get());
    }
}

} // namespace

void RegisterMatchSpawnables() {
    if (const auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings")) {
        Register("GameplayManager", settings->gameplayPrefab);
        for (const GameMode& mode : settings->allModes) {
            const std::string prefix = mode.m_Settings.Id() + "/";
            for (const Engine::Ref<Engine::GameObject>& object :
                 {mode.modeManagerPrefab, mode.playerDataPrefab, mode.aiDataPrefab}) {
                // The name is read just when the reference is set. A template named "Manager" in
                // mode "m" becomes "m/Manager".
                Register(object ? prefix + object->name() : std::string{}, object);
            }
        }
    }
    // Each id is copied into a string because it is joined to both the path and the asset id.
    for (std::string_view heroId : Lumio::Shared::Models::GD::IDs::HERO_IDS) {
        const std::string id(heroId);
        if (auto* hero = Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/" + id)) {
            Netcode::SpawnRegistry::Register("Characters/" + id, hero);
        }
    }
}

} // namespace Vorn::Gameplay
