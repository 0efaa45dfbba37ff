#pragma once
// Who the bots of a starting match are. Seats: with a room assigned to a dedicated server, one bot per
// placeholder member of its groups (the member's id), then, for each group with fewer members present
// than the mode's minimum per team, one bot per missing member ("rg" and the group index, further ones
// "_" and a count, each with the group's room ticket); without a room, the count the mode still
// requires, ids counting down to "0". Profiles: level, paint-weapon level and trophies invented near the
// humans' averages, the level picked by the adaptive difficulty when there is one. Heroes: drawn by
// rarity from a pool built on the first draw, for the rarest hero among the humans present then, and
// kept for the owner's life.
//
// Owned by the mode manager, which spawns each bot through its own virtual SpawnAI. Authority, main thread.

#include "models/utility/RandomDrop.h"

#include <string>
#include <utility>

namespace Lumio::Shared::Models {
struct RoomModel;
}

namespace Vorn::Gameplay {

class ModeManagerBase;
struct GameModeSettings;

class BotSeatFiller {
public:
    /// Spawns a bot for each empty seat through the manager's GenerateAIHeroID and SpawnAI, in seat
    /// order; `room` is the dedicated server's assigned room, or null.
    void Fill(ModeManagerBase& manager, const Lumio::Shared::Models::RoomModel* room);
    /// A bot's hero id from the pool, which the first draw builds with the settings' rarity tables.
    std::string DrawHeroId(const GameModeSettings& settings);
    /// Developer tools: the pool every later draw takes from; an empty one is built again on the next draw.
    void OverrideHeroDraw(Lumio::Utility::RandomDrop<std::string> drop) { AIHeroIdDrop = std::move(drop); }

private:
    /// The invented profile every bot of one fill starts from.
    struct Profile {
        int trophies = 0;
        int level = 0;
        int paintWeaponLevel = 0;
    };

    static Profile AveragesOfHumans();
    static void FillRoomSeats(ModeManagerBase& manager, const Lumio::Shared::Models::RoomModel& room,
                              const Profile& profile);
    static void FillRequiredSeats(ModeManagerBase& manager, const Profile& profile);

    Lumio::Utility::RandomDrop<std::string> AIHeroIdDrop;
};

} // namespace Vorn::Gameplay
