#pragma once
// The description of one bot to spawn; ApplyTo writes it into a new bot record before it is spawned.

#include "engine/core/Delegate.h"

#include <string>

namespace Vorn::Gameplay {

class PlayerData;

struct SpawnAIDataProperties {
    std::string playerId;
    std::string ticketId;
    std::string heroId;
    std::string paintWeaponId;
    int fakeLvl = 0;
    int fakePaintWeaponLvl = 0;
    int fakeTrophies = 0;
    /// Run with the new record before its player id is set.
    Engine::Action<PlayerData*> initialize;

    /// Writes the description into a new bot record before it is spawned; the player id goes last, as
    /// it starts the bot's profile fetch, which reads the rest.
    void ApplyTo(PlayerData& record) const;
};

} // namespace Vorn::Gameplay
