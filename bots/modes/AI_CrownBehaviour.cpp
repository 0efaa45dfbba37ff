/*
 * Builds the crown bot's states and answers two questions for them: whether a free crown still
 * lies at a spot, and whether this bot's player owns one. Both answers come from a fresh scan of
 * the spawned crowns. The states use them to decide when to start and when to stop.
 */
#include "bots/modes/AI_CrownBehaviour.h"

#include "engine/core/Transform.h"
#include "match/PlayerData.h"
#include "match/modes/crown/CrownObject.h"

#include <algorithm>

namespace Vorn::Gameplay {

void AI_CrownBehaviour::OnInitialize() {
    AI_Behaviour::OnInitialize();
    Manager()->Attack.AggressiveMode = true;
    idle = std::make_unique<AI_Crown_Idle>(this);
    moveTowards = std::make_unique<AI_Crown_MoveTowards>(this);
    keep = std::make_unique<AI_Crown_Keep>(this);
    attacking = std::make_unique<AI_Attacking<AI_CrownBehaviour>>(this);
    runToSafeSpot = std::make_unique<AI_RunToSafeSpot<AI_CrownBehaviour>>(this);
    randomAction = std::make_unique<AI_RandomAction<AI_CrownBehaviour>>(this);
    revive = std::make_unique<AI_Revive<AI_CrownBehaviour>>(this);
    reviveTeammate = std::make_unique<AI_ReviveTeammate<AI_CrownBehaviour>>(this);
    // Comes last because idle reaches the other states through this object's pointers.
    SetState(idle.get());
}

bool AI_CrownBehaviour::FreeCrownNear(const Engine::Vector3& point) {
    const auto& crowns = CrownObject::Spawned;
    return std::any_of(crowns.begin(), crowns.end(), [&point](const CrownObject* crown) {
        if (crown == nullptr || crown->OwnerId() != 0) {
            return false;
        }
        const Engine::Vector3 at = crown->transform()->position();
        // Height is left out because the walk's goal lies below the crown. A goal shifted by 0.5
        // in x and z gives 0.25 + 0.25 = 0.5, still under 1.
        const float dx = at.x - point.x;
        const float dz = at.z - point.z;
        return dx * dx + dz * dz < 1.0f;
    });
}

bool AI_CrownBehaviour::HoldsCrown() const {
    const PlayerData* player = Manager()->player.Get();
    if (player == nullptr) {
        return false;
    }
    // A crown's owner id is matched against the player's net id, not the controller id.
    const std::uint32_t id = player->netId();
    const auto& crowns = CrownObject::Spawned;
    return std::any_of(crowns.begin(), crowns.end(),
                       [id](const CrownObject* crown) { return crown != nullptr && crown->OwnerId() == id; });
}

} // namespace Vorn::Gameplay
