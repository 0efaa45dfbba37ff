// The match start operations of the mode manager: filling empty seats with bots, the bots' heroes and
// invented profiles, sorting into teams, resetting scores, and removing and spawning heroes.

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "match/AuthorityGuard.h"
#include "match/BotDifficulty.h"
#include "match/EnumExtensions.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/SpawnAIDataProperties.h"
#include "match/Teams.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkServer.h"
#include "netplay/ClusterManager.h"
#include "netplay/Log.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "online/containers/Title.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

#define SPAWNING_SIGNATURE(ret, name, args) "System." ret " Vorn.Gameplay.ModeManagerBase::" name "(" args ")"

using Lumio::Shared::Models::Rarity;
using Lumio::Shared::Models::RoomModel;
using Lumio::Shared::Models::SharedCatalog;

/// A dedicated server's assigned room, or null.
const RoomModel* AssignedRoom() {
    if (!Netcode::NetworkServer::IsHeadless() || !Networking::ClusterManager::HasInstanceCheck()) {
        return nullptr;
    }
    const auto& room = Networking::ClusterManager::Inst()->AssignedRoom.Value;
    return room ? &*room : nullptr;
}

int RandomBetween(int minInclusive, int maxExclusive) {
    return Lumio::Utility::RandomGenerator::Local().Next(minInclusive, maxExclusive);
}

/// The humans' averages the bots' invented profiles are built around.
struct HumanAverages {
    int trophies = 0;
    int level = 0;
    int paintWeaponLevel = 0;
};

double MeanPaintWeaponLevel(PlayerData& record) {
    PlayerBackendData* backend = record.Backend();
    if (backend == nullptr || backend->PaintWeapons.empty()) {
        return 0.0; // without paint weapons a human counts as level 0
    }
    double sum = 0.0;
    for (const auto& weapon : backend->PaintWeapons) {
        sum += weapon.lvl;
    }
    return sum / static_cast<double>(backend->PaintWeapons.size());
}

HumanAverages AveragesOfHumans() {
    HumanAverages averages;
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
    if (humans == 0) {
        return averages;
    }
    averages.trophies = static_cast<int>(trophies / humans);
    averages.level = std::max(0, std::min(9, static_cast<int>(levels / humans)));
    averages.paintWeaponLevel = std::min(19, std::max(0, static_cast<int>(weapons / humans)));
    return averages;
}

const RarityTable& TableFor(const GameModeSettings& settings, Rarity rarest) {
    switch (rarest) {
    case Rarity::Rare:
        return settings.aiRarityForRarePlayer;
    case Rarity::Epic:
        return settings.aiRarityForEpicPlayer;
    case Rarity::Legendary:
        return settings.aiRarityForLegendaryPlayer;
    default:
        return settings.aiRarityForCommonPlayer;
    }
}

} // namespace

// Bots.

void ModeManagerBase::FillEmptyPlayerSlotsWithAI() {
    if (!AuthorityOnly(*this, SPAWNING_SIGNATURE("Void", "FillEmptyPlayerSlotsWithAI", ""))) {
        return;
    }
    HumanAverages averages = AveragesOfHumans();
    if (BotDifficulty::levelSettings) {
        for (const AILevelRange& range : BotDifficulty::levelSettings()) {
            if (range.trophies > averages.trophies) {
                averages.level = range.level.Random();
                break;
            }
        }
    }
    if (const RoomModel* room = AssignedRoom(); room != nullptr && room->groups) {
        const auto& groups = *room->groups;
        for (const auto& group : groups) {
            for (const auto& member :
                 group.members.value_or(std::vector<Lumio::Shared::Models::RoomMember>{})) {
                if (member.IsFree() || member.IsUser() || PlayerData::FindById(*member.id) != nullptr) {
                    continue;
                }
                SpawnAIDataProperties bot;
                bot.playerId = *member.id;
                bot.heroId = GenerateAIHeroID();
                const int spread = averages.trophies / 3;
                bot.fakeTrophies = std::max(0, averages.trophies + RandomBetween(-spread, spread));
                bot.fakeLvl = averages.level;
                bot.fakePaintWeaponLvl = averages.paintWeaponLevel;
                SpawnAI(bot);
            }
        }
        for (std::size_t i = 0; i < groups.size(); ++i) {
            int present = 0;
            for (const auto& member :
                 groups[i].members.value_or(std::vector<Lumio::Shared::Models::RoomMember>{})) {
                if (!member.IsFree() && (!member.IsUser() || PlayerData::FindById(*member.id) != nullptr)) {
                    ++present;
                }
            }
            for (int missing = 0; present + missing < Settings().minRequiredPlayersPerTeam; ++missing) {
                SpawnAIDataProperties bot;
                // Each further bot of the group needs an id of its own.
                bot.playerId = "rg" + std::to_string(i) + (missing == 0 ? "" : "_" + std::to_string(missing));
                bot.ticketId = room->id.value_or("") + ":" + std::to_string(i);
                bot.heroId = GenerateAIHeroID();
                bot.fakeLvl = averages.level;
                bot.fakePaintWeaponLvl = averages.paintWeaponLevel;
                SpawnAI(bot);
            }
        }
        return;
    }
    const Lumio::Shared::Models::TrophySettings& trophy = Networking::Title::Settings::Trophy().Value;
    const float product = trophy.generateBotTrophyMultiplier * static_cast<float>(averages.trophies);
    const int target = trophy.generateBotTrophyRange.Clamp(static_cast<int>(std::nearbyint(product)));
    for (int k = RequiredAICount() - 1; k >= 0; --k) {
        SpawnAIDataProperties bot;
        bot.playerId = std::to_string(k);
        bot.heroId = GenerateAIHeroID();
        bot.fakeLvl = averages.level;
        bot.fakePaintWeaponLvl = averages.paintWeaponLevel;
        bot.fakeTrophies = std::max(0, target + RandomBetween(-trophy.eloKFactor, trophy.eloKFactor));
        SpawnAI(bot);
    }
}

PlayerData* ModeManagerBase::SpawnAI(const SpawnAIDataProperties& props) {
    PlayerData* record = PlayerData::FindById(props.playerId);
    if (record == nullptr) {
        SceneData* scene = SceneData::Inst();
        const GameMode* mode = scene != nullptr ? scene->Mode() : nullptr;
        if (mode == nullptr || !mode->aiDataPrefab) {
            Networking::Log::Error("No bot record template for the " + Settings().Id() + " mode");
            return nullptr;
        }
        Engine::GameObject* copy = Engine::Instantiate(mode->aiDataPrefab.Get());
        record = copy->GetComponent<PlayerData>();
        if (record == nullptr) {
            Networking::Log::Error("The bot record template has no PlayerData");
            Engine::Object::Destroy(copy);
            return nullptr;
        }
        props.ApplyTo(*record);
        if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
            server->Spawn(copy);
        }
    }
    record->SetIsConnected(true);
    return record;
}

std::string ModeManagerBase::GenerateAIHeroID() {
    if (AIHeroIdDrop.Count() > 0) {
        return AIHeroIdDrop.Drop();
    }
    const auto catalog = SharedCatalog::Current();
    Rarity rarest = Rarity::Common;
    for (PlayerData* record : PlayerData::Spawned) {
        if (record->IsBot()) {
            continue;
        }
        if (const auto hero = Lumio::Shared::Models::CatalogTables::Find(catalog->Heroes, record->HeroId())) {
            rarest = std::max(rarest, hero->Rarity());
        }
    }
    const RarityTable& table = TableFor(Settings(), rarest);
    if (catalog->RawCatalog) {
        for (const auto& item : *catalog->RawCatalog) {
            const auto hero = Lumio::Shared::Models::CatalogTables::Find(catalog->Heroes, item.id);
            if (item.itemClass != Lumio::Shared::Models::GD::ItemClass::HERO || hero == nullptr) {
                continue;
            }
            const auto found = std::find(table.drops.begin(), table.drops.end(), hero->Rarity());
            const auto index = static_cast<std::size_t>(found - table.drops.begin());
            if (found != table.drops.end() && index < table.weights.size()) {
                AIHeroIdDrop.Add(item.id, table.weights[index]);
            }
        }
    }
    return AIHeroIdDrop.Drop();
}

// Teams and scores.

void ModeManagerBase::SortPlayers() {
    if (!AuthorityOnly(*this, SPAWNING_SIGNATURE("Void", "SortPlayers", ""))) {
        return;
    }
    const RoomModel* room = AssignedRoom();
    if (room == nullptr) {
        Teams::Sort(PlayerData::Created, Settings(), false);
        return;
    }
    const auto& groups = room->groups.value_or(std::vector<Lumio::Shared::Models::RoomMemberGroup>{});
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (const auto& member :
             groups[i].members.value_or(std::vector<Lumio::Shared::Models::RoomMember>{})) {
            if (member.IsFree()) {
                continue;
            }
            PlayerData* record = PlayerData::FindById(*member.id);
            if (record == nullptr) {
                Networking::Log::Error("Unable to find room member while sorting: " + *member.id);
                continue;
            }
            if (const auto ticket = record->TicketID(); !ticket || ticket->empty()) {
                record->SetTicketID(room->id.value_or("") + ":" + std::to_string(i));
            }
        }
    }
    Teams::Sort(PlayerData::Created, Settings(), true);
}

void ModeManagerBase::ResetAllPlayerScores() {
    if (!AuthorityOnly(*this, SPAWNING_SIGNATURE("Void", "ResetAllPlayerScores", "")) ||
        SceneData::Inst() == nullptr) {
        return;
    }
    for (PlayerData* record : std::vector<PlayerData*>(PlayerData::Spawned)) {
        record->SetScore(Settings().initialPlayerScore);
    }
}

// Heroes.

bool ModeManagerBase::DestroyCharacters() {
    if (!AuthorityOnly(*this, SPAWNING_SIGNATURE("Boolean", "DestroyCharacters", ""))) {
        return false;
    }
    bool destroyed = false;
    for (PlayerData* record : std::vector<PlayerData*>(PlayerData::Spawned)) {
        Networking::NetworkCharacter* character = record->HasCharacter() ? record->Character() : nullptr;
        if (character == nullptr) {
            continue;
        }
        Engine::GameObject* object = character->gameObject();
        character->NetworkDestroy();
        // Gone at once, so the heroes spawned next do not meet it.
        if (object->IsAlive()) {
            Engine::Object::DestroyImmediate(object);
        }
        destroyed = true;
    }
    return destroyed;
}

void ModeManagerBase::SpawnCharacters() {
    if (!AuthorityOnly(*this, SPAWNING_SIGNATURE("Void", "SpawnCharacters", ""))) {
        return;
    }
    for (PlayerData* record : std::vector<PlayerData*>(PlayerData::Created)) {
        PlayerBackendData* backend = record->Backend();
        if (record->Character() == nullptr && backend != nullptr && backend->IsFetched && record->IsReady()) {
            SpawnCharacter(*record);
        }
    }
}

std::pair<Engine::Vector3, Engine::Quaternion> ModeManagerBase::GetSpawnPoint(PlayerData& player) {
    const auto& provide = Networking::NetworkSpawnPoint::Provide;
    const std::optional<Networking::NetworkSpawnPoint::Place> place =
        provide ? provide(player.TeamID()) : std::nullopt;
    if (!place) {
        return {Engine::Vector3{}, Engine::Quaternion::identity};
    }
    return {place->position, place->rotation};
}

Networking::NetworkCharacter* ModeManagerBase::SpawnCharacter(PlayerData& player) {
    if (!AuthorityOnly(*this, SPAWNING_SIGNATURE("Vorn.Networking.NetworkCharacter", "SpawnCharacter",
                                                 "Vorn.Gameplay.PlayerData"))) {
        return nullptr;
    }
    if (Networking::NetworkCharacter* existing = player.Character()) {
        Networking::Log::Error("Can't spawn character, Player already has one PlayerID : " +
                               player.PlayerID());
        return existing;
    }
    const auto [position, rotation] = GetSpawnPoint(player);
    PlayerBackendData* backend = player.Backend();
    Networking::NetworkCharacter* characterTemplate =
        backend != nullptr ? backend->CharacterTemplate() : nullptr;
    if (characterTemplate == nullptr) {
        Networking::Log::Error("Can't spawn character, no unlocked hero with a template. PlayerID : " +
                               player.PlayerID());
        return nullptr;
    }
    Engine::GameObject* original = characterTemplate->gameObject();
    // The copy starts inactive, so it wakes only once it carries its controller id.
    original->SetActive(false);
    Engine::GameObject* copy = Engine::Instantiate(original, position, rotation);
    copy->SetName(original->name());
    auto* character = copy->GetComponent<Networking::NetworkCharacter>();
    character->SetControllerID(player.ControllerID());
    copy->SetActive(true);
    character->Initialize();
    character->SetControllerEnabled(
        EnumExtensions::IsFlagSet(Settings().whenCharactersCanBeControlled, GetMatchStatus()));
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Spawn(copy);
    }
    return character;
}

} // namespace Vorn::Gameplay
