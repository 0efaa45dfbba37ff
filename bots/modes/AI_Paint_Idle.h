#pragma once
// What a paint bot does with nothing to do: revive itself when down; else, unless a diversion is drawn,
// try an attack and then painting by the weapon's start chances, and fall back to a diversion (leaving
// its swim first). While idle it may answer the next hit it takes with an attack on the attacker.

#include "bots/AI_State.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Vorn::Gameplay {

class AI_PaintBehaviour;
class PlayerData;

class AI_Paint_Idle : public AI_State<AI_PaintBehaviour> {
public:
    explicit AI_Paint_Idle(AI_PaintBehaviour* behaviour);

    void Start() override;
    void OnUpdate() override;
    void Destroy() override;
    void OnPlayerTookDamage(PlayerData* attacker, PlayerData* victim, std::uint16_t value, std::uint8_t type,
                            std::uint8_t flags);

    /// The next hit taken starts a counter-attack.
    bool counterAttack = false;

private:
    void DrawCounterAttack();
    Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t> Handler();
};

} // namespace Vorn::Gameplay
