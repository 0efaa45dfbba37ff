/*
 * Fills the empty seats of a match with bots that resemble its humans. The humans' averages are
 * taken first, the adaptive difficulty may replace the level, and the resulting profile goes to
 * one of two ways of filling: by the room's groups when there are any, otherwise by the number of
 * bots the manager requires. Both ask the manager for a hero and hand it the finished bot. The
 * hero draw stands apart: it fills a weighted table from the catalog, guided by the rarest hero
 * among the spawned humans.
 */
#include "match/BotSeatFiller.h"

#include "match/BotDifficulty.h"
#include "match/GameModeSettings.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/SpawnAIDataProperties.h"
#include "models/GD.h"
#include "models/RoomModel.h"
#include "models/SharedCatalog.h"
#include "models/utility/RandomGenerator.h"
#include "online/containers/Title.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

int RandomBetween(int minInclusive, int maxExclusive) {
    return Lumio::Utility::RandomGenerator::Local().Next(minInclusive, maxExclusive);
}

double MeanPaintWeaponLevel(PlayerData& record) {
    PlayerBackendData* backend = record.Backend();
    if (backend == nullptr || backend->PaintWeapons.empty()) {
        return 0.0; // without paint weapons a human counts as level 0
    }
    double sum = 0.0;
    // Summed as a double so that the division keeps its fraction; the caller cuts it only after
    // averaging over the humans.
    for (const auto& weapon : backend->PaintWeapons) {
        sum += weapon.lvl;
    }
    return sum / static_cast<double>(backend->PaintWeapons.size());
}

const RarityTable& TableFor(const GameModeSettings& settings, Lumio::Shared::Models::Rarity rarest) {
    using Lumio::Shared::Models::Rarity;
    switch (rarest) {
    case Rarity::Rare:
        return settings.aiRarityForRarePlayer;
    case Rarity::Epic:
        return settings.aiRarityForEpicPlayer;
    case Rarity::Legendary:
        return settings.aiRarityForLegendaryPlayer;
    // Common and any rarity not named above share the common table.
    default:
        return settings.aiRarityForCommonPlayer;
    }
}

} // namespace

void BotSeatFiller::Fill(ModeManagerBase& manager, const Lumio::Shared::Models::RoomModel* room) {
    Profile profile = AveragesOfHumans();
    if (BotDifficulty::levelSettings) {
        // The first range whose threshold lies above the average wins, so the order of the ranges
        // matters. With thresholds 100 and 300, an average of 100 takes the second, since the
        // comparison is strict. If no range lies above, the humans' average level stays.
        for (const AILevelRange& range : BotDifficulty::levelSettings()) {
            if (range.trophies > profile.trophies) {
                profile.level = range.level.Random();
                break;
            }
        }
    }
    if (room != nullptr && room->groups) {
        FillRoomSeats(manager, *room, profile);
    } else {
        FillRequiredSeats(manager, profile);
    }
}

BotSeatFiller::Profile BotSeatFiller::AveragesOfHumans() {
    Profile averages;
    double trophies = 0.0;
    double levels = 0.0;
    double weapons = 0.0;
    int humans = 0;
    for (PlayerData* record : PlayerData::Created) {
        if (record->IsBot()) {
            continue;
        }
        ++humans;
        trophies += record->GetDataOrDefault<int>("hero_trophy", 0);
        levels += record->GetDataOrDefault<int>("hero_lvl", 0);
        weapons += MeanPaintWeaponLevel(*record);
    }
    // With no humans the default profile is returned, which also keeps the divisions below from
    // dividing by zero.
    if (humans == 0) {
        return averages;
    }
    averages.trophies = static_cast<int>(trophies / humans);
    // The average is cut to a whole number first and limited to 0 to 9 afterwards: levels 15 and 2
    // give 8.5, then 8. Limiting each human first would give 5.
    averages.level = std::max(0, std::min(9, static_cast<int>(levels / humans)));
    averages.paintWeaponLevel = std::min(19, std::max(0, static_cast<int>(weapons / humans)));
    return averages;
}

void BotSeatFiller::FillRoomSeats(ModeManagerBase& manager, const Lumio::Shared::Models::RoomModel& room,
                                  const Profile& profile) {
    using Lumio::Shared::Models::RoomMember;
    const auto& groups = *room.groups;
    for (const auto& group : groups) {
        for (const auto& member : group.members.value_or(std::vector<RoomMember>{})) {
            // The order of the tests matters: a free seat is ruled out before its id is read. A
            // bot that already has a player record is not spawned twice.
            if (member.IsFree() || member.IsUser() || PlayerData::FindById(*member.id) != nullptr) {
                continue;
            }
            SpawnAIDataProperties bot;
            bot.playerId = *member.id;
            bot.heroId = manager.GenerateAIHeroID();
            // A third of the average either way: 300 trophies give a spread of 100, so values
            // around 200 to 400.
            const int spread = profile.trophies / 3;
            bot.fakeTrophies = std::max(0, profile.trophies + RandomBetween(-spread, spread));
            bot.fakeLvl = profile.level;
            bot.fakePaintWeaponLvl = profile.paintWeaponLevel;
            manager.SpawnAI(bot);
        }
    }
    // This pass must follow the one above, since it counts the room's own bots as present without
    // looking them up. A user counts only with a player record, so a bot takes the place of one
    // who is absent.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        int present = 0;
        for (const auto& member : groups[i].members.value_or(std::vector<RoomMember>{})) {
            if (!member.IsFree() && (!member.IsUser() || PlayerData::FindById(*member.id) != nullptr)) {
                ++present;
            }
        }
        for (int missing = 0; present + missing < manager.Settings().minRequiredPlayersPerTeam; ++missing) {
            SpawnAIDataProperties bot;
            // Each further bot of the group needs an id of its own.
            bot.playerId = "rg" + std::to_string(i) + (missing == 0 ? "" : "_" + std::to_string(missing));
            // Bots added to one group share a ticket id built from the room id and the group's
            // index.
            bot.ticketId = room.id.value_or("") + ":" + std::to_string(i);
            bot.heroId = manager.GenerateAIHeroID();
            bot.fakeLvl = profile.level;
            bot.fakePaintWeaponLvl = profile.paintWeaponLevel;
            manager.SpawnAI(bot);
        }
    }
}

void BotSeatFiller::FillRequiredSeats(ModeManagerBase& manager, const Profile& profile) {
    const Lumio::Shared::Models::TrophySettings& trophy = Networking::Title::Settings::Trophy().Value;
    const float product = trophy.generateBotTrophyMultiplier * static_cast<float>(profile.trophies);
    // Rounds to the nearest whole number, in the default mode with halves going to the even one:
    // 212.5 becomes 212. The range limits the target only; the random offset added per bot can
    // still leave it, hence the floor of zero there.
    const int target = trophy.generateBotTrophyRange.Clamp(static_cast<int>(std::nearbyint(product)));
    // The count is read once, before the first spawn, and the ids run downwards: three bots are
    // "2", "1" and "0".
    for (int k = manager.RequiredAICount() - 1; k >= 0; --k) {
        SpawnAIDataProperties bot;
        bot.playerId = std::to_string(k);
        bot.heroId = manager.GenerateAIHeroID();
        bot.fakeLvl = profile.level;
        bot.fakePaintWeaponLvl = profile.paintWeaponLevel;
        bot.fakeTrophies = std::max(0, target + RandomBetween(-trophy.eloKFactor, trophy.eloKFactor));
        manager.SpawnAI(bot);
    }
}

std::string BotSeatFiller::DrawHeroId(const GameModeSettings& settings) {
    using Lumio::Shared::Models::CatalogTables;
    using Lumio::Shared::Models::Rarity;
    // A table that still has entries is drawn from as it is; the humans' heroes and the catalog
    // are consulted only when it is empty.
    if (AIHeroIdDrop.Count() > 0) {
        return AIHeroIdDrop.Drop();
    }
    const auto catalog = Lumio::Shared::Models::SharedCatalog::Current();
    Rarity rarest = Rarity::Common;
    for (PlayerData* record : PlayerData::Spawned) {
        if (record->IsBot()) {
            continue;
        }
        if (const auto hero = CatalogTables::Find(catalog->Heroes, record->HeroId())) {
            // Comparing with max relies on the rarities being numbered from common upwards.
            rarest = std::max(rarest, hero->Rarity());
        }
    }
    const RarityTable& table = TableFor(settings, rarest);
    if (catalog->RawCatalog) {
        for (const auto& item : *catalog->RawCatalog) {
            const auto hero = CatalogTables::Find(catalog->Heroes, item.id);
            if (item.itemClass != Lumio::Shared::Models::GD::ItemClass::HERO || hero == nullptr) {
                continue;
            }
            const auto found = std::find(table.drops.begin(), table.drops.end(), hero->Rarity());
            const auto index = static_cast<std::size_t>(found - table.drops.begin());
            // Drops and weights are paired by index, so a rarity missing from the drops, or one
            // beyond the end of the weights, adds no hero. Each hero gets the full weight of its
            // rarity: three heroes at weight 10 add 30 in total.
            if (found != table.drops.end() && index < table.weights.size()) {
                AIHeroIdDrop.Add(item.id, table.weights[index]);
            }
        }
    }
    return AIHeroIdDrop.Drop();
}

} // namespace Vorn::Gameplay
