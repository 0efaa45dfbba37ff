#pragma once
// A numbered checkpoint of the race course; the one marked final is the finish line. On the authority its
// presence volume reports heroes: a player's first pass is recorded, the first players through earn the
// rewards in order (one each), and every first pass is announced through the race hub. Passes are never
// reset during the scene. Placed by the course's designers.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSpawnable.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class Hero_VolumeTrigger;
class PlayerData;

class RaceCheckpoint : public SharedUtility::MonoSpawnable<RaceCheckpoint> {
    ENGINE_TYPE("Vorn.Gameplay.RaceCheckpoint")
public:
    RaceCheckpoint() = default;
    /// A copy takes the designer values; passes and rewards stay with the original.
    RaceCheckpoint& operator=(const RaceCheckpoint& other);

    bool isFinalCheckpoint = false;
    std::uint8_t checkpointId = 0;
    std::vector<std::int16_t> scoreRewards{3, 2, 1};
    /// The presence volume on the same object, found at registration.
    Engine::Ref<Hero_VolumeTrigger> volume2;
    /// Network ids of the rewarded players by reward slot; 0 = still free.
    std::vector<std::uint32_t> rewardedPlayers;
    std::set<std::uint32_t> passedPlayers;

    bool HasPassed(const PlayerData& player) const;
    /// The hero's first pass (authority): see the class comment.
    void OnEnter(Character::Hero* hero);
    /// The same for a player record.
    void Pass(PlayerData& player);

    /// The first live checkpoint with the id, or null.
    static RaceCheckpoint* FindById(std::uint8_t id);
    /// The first live final checkpoint, or null.
    static RaceCheckpoint* FindFinal();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialized() override;
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay
