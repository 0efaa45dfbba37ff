/*
 * Turns the match's bots on or off as a group and adds single bots to a running match. Spawning
 * chooses the team with the fewest players, has the mode manager create the bot from a small set
 * of properties, then assigns the team and enables the controller on the record that comes back.
 * Nothing is kept here between calls, so the lists passed in and the match's own records are the
 * only state.
 */
#include "telemetry/devtools/DevBots.h"

#include "bots/AI_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "models/GDIDs.h"

#include <string>

namespace Vorn::Testing {

void ToggleBots(const std::vector<Gameplay::AI_Controller*>& bots) {
    if (bots.empty() || bots.front() == nullptr) {
        return;
    }
    // The first bot decides for the group, so a mixed group becomes uniform: with the first on and
    // the second off, both end up off.
    const bool enable = !bots.front()->enabled();
    for (Gameplay::AI_Controller* bot : bots) {
        if (bot != nullptr) {
            bot->SetEnabled(enable);
        }
    }
}

Gameplay::Team* SmallestTeam(const std::vector<Gameplay::Team*>& teams) {
    Gameplay::Team* smallest = nullptr;
    for (Gameplay::Team* team : teams) {
        // The strict comparison keeps the earlier team on a tie: sizes 3, 2, 2 give the second
        // entry.
        if (team != nullptr && team->Id != Gameplay::Team::UNSET &&
            (smallest == nullptr || team->Players.size() < smallest->Players.size())) {
            smallest = team;
        }
    }
    return smallest;
}

Gameplay::SpawnAIDataProperties DeveloperBotProperties(int playerCount) {
    using Ids = Lumio::Shared::Models::GD::IDs;
    Gameplay::SpawnAIDataProperties props;
    props.playerId = std::to_string(playerCount);
    props.heroId = std::string(Ids::HERO_IDS[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<std::int32_t>(Ids::HERO_IDS.size())))]);
    props.fakeLvl = 1;
    props.fakePaintWeaponLvl = 1;
    props.fakeTrophies = 10;
    return props;
}

Gameplay::PlayerData* SpawnDeveloperBot() {
    Gameplay::ModeManagerBase* mode = Gameplay::ModeManagerBase::Inst();
    if (mode == nullptr) {
        return nullptr;
    }
    // Chosen before the spawn, which may already place the bot.
    Gameplay::Team* team = SmallestTeam(Gameplay::Teams::List());
    // Without a usable team this stays UNSET, and the bot then keeps whatever team the spawn gave
    // it.
    const std::uint8_t teamId = team != nullptr ? team->Id : Gameplay::Team::UNSET;
    Gameplay::PlayerData* bot =
        mode->SpawnAI(DeveloperBotProperties(static_cast<int>(Gameplay::PlayerData::Created.size())));
    if (bot == nullptr) {
        return nullptr;
    }
    if (teamId != Gameplay::Team::UNSET) {
        bot->SetTeamID(teamId);
    }
    if (auto* controller = bot->GetComponent<Gameplay::AI_Controller>()) {
        controller->SetEnabled(true);
    }
    return bot;
}

} // namespace Vorn::Testing
