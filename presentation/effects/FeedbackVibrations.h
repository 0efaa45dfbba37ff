#pragma once
// The phone's vibration on the match moments that matter to the local player: a hit taken, a knock-out
// or kill dealt or suffered, a point scored in the modes whose points are rare. Every pattern goes through
// the player's vibration switch. Subscribed from the first frame until destroyed. Main thread.

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace Vorn::Gameplay {

class PlayerData;

class FeedbackVibrations : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.FeedbackVibrations")
public:
    /// Every hit with an aggressor; only a hit the local player takes vibrates. (The hub's local-damage
    /// event tells of hits the local player deals, which must not shake the dealer's phone.)
    static void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                                   std::uint8_t damageType, std::uint8_t damageFlags);
    /// The pattern of a hit the local player took.
    static void OnLocalPlayerTookDamage(PlayerData* local, PlayerData* other, std::uint16_t damage,
                                        std::uint8_t damageType, std::uint8_t damageFlags);
    static void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);
    static void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                               std::uint8_t damageFlags);
    static void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                                   std::uint8_t damageFlags);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
