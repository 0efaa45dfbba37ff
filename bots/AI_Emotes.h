#pragma once
// Says an emote of the bot's list now and then, and sometimes right after the bot's own knock-outs,
// kills and chicken deliveries, so that bots chat like players. It schedules its own runs.

#include "bots/AI_Module.h"

#include <cstdint>

namespace Vorn::Gameplay {

class AI_Controller;
class ChickenArenaBase;
class ChickenObject;
class PlayerData;

class AI_Emotes : public AI_Module<AI_Controller> {
public:
    /// Off for the clone behaviours.
    bool enabled = true;

    void Destroy() override;
    /// A random id of the controller's emote list through the bot's character; nothing while off,
    /// without a character or without ids.
    void SayRandomEmote();

protected:
    void OnInitialize() override;
    void OnUpdate() override;

private:
    void Subscribe(bool on);
    /// Says an emote when `player` is the bot's own record and a roll (0..99) falls below `chance`.
    void React(const PlayerData* player, std::int32_t chance);
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    void OnChickenInOrOut(PlayerData* player, ChickenObject* chicken, ChickenArenaBase* chickenBase);

    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
