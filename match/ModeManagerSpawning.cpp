// The match start operations of the mode manager: filling empty seats with bots (the policy is the
// BotSeatFiller's), spawning one bot record, sorting into teams, resetting scores, and removing and
// spawning heroes.

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "match/AuthorityGuard.h"
#include "match/EnumExtensions.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/SpawnAIDataProperties.h"
#include "match/Teams.h"
#include "netcode/NetworkServer.h"
#include "netplay/ClusterManager.h"
#include "netplay/Log.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

#define SPAWNING_SIGNATURE(ret, name, args) "System." ret " Vorn.Gameplay.ModeManagerBase::" name "(" args ")"

using Lumio::Shared::Models::RoomModel;

/// A dedicated server's assigned room, or null.
const RoomModel* AssignedRoom() {
    // Any process that is not headless gets null here, so a player hosting a match takes the path
    // without a room even if a cluster manager exists.
    if (!Netcode::NetworkServer::IsHeadless() || !Networking::ClusterManager::HasInstanceCheck()) {
        return nullptr;
    }
    // The result points into the cluster manager's own value. Use it within the current call and
    // don't store it, since a new assignment would change what it points to.
    const auto& room = Networking::ClusterManager::Inst()->AssignedRoom.Value;
    return room ? &*room : nullptr;
}

} // namespace

// Bots.

void ModeManagerBase::FillEmptyPlayerSlotsWithAI() {
    if (!AuthorityOnly(*this, SPAWNING_SIGNATURE("Void", "FillEmptyPlayerSlotsWithAI", ""))) {
        return;
    }
    // A null room is a normal argument here; it means no dedicated room was assigned.
    BotSeats.Fill(*this, AssignedRoom());
}

// Looks the id up first, so a second call for the same bot returns the existing record instead of
// creating another. The properties are applied only to a new record; a reused one keeps what it
// has. Null means the mode has no template or the template lacks the component.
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
            // The copy already exists at this point, so it is destroyed here rather than left in
            // the scene without a record.
            Engine::Object::Destroy(copy);
            return nullptr;
        }
        // Applied before the network spawn, so the record already carries the bot's properties
        // when it is announced.
        props.ApplyTo(*record);
        if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
            server->Spawn(copy);
        }
    }
    // Runs for new and reused records alike, so a bot whose record was marked disconnected counts
    // as connected again.
    record->SetIsConnected(true);
    return record;
}

std::string ModeManagerBase::GenerateAIHeroID() {
    return BotSeats.DrawHeroId(Settings());
}

// Teams and scores.

void ModeManagerBase::SortPlayers() {
    if (!AuthorityOnly(*this, SPAWNING_SIGNATURE("Void", "SortPlayers", ""))) {
        return;
    }
    // Without a room the records are sorted by the mode's settings alone. With one, each room
    // group is first turned into a shared ticket, and the sort is told to take the room into
    // account.
    const RoomModel* room = AssignedRoom();
    if (room == nullptr) {
        Teams::Sort(PlayerData::Created, Settings(), false);
        return;
    }
    const auto& groups = room->groups.value_or(std::vector<Lumio::Shared::Models::RoomMemberGroup>{});
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (const auto& member :
             groups[i].members.value_or(std::vector<Lumio::Shared::Models::RoomMember>{})) {
            // A free seat has no user behind it, so it is skipped before its id is dereferenced
            // below.
            if (member.IsFree()) {
                continue;
            }
            PlayerData* record = PlayerData::FindById(*member.id);
            if (record == nullptr) {
                Networking::Log::Error("Unable to find room member while sorting: " + *member.id);
                continue;
            }
            // Members of one group get the same ticket, made of the room id and the group's index:
            // group 1 of room "r7" gives "r7:1". A record that already has a ticket keeps it, so
            // sorting again does not regroup anyone.
            if (const auto ticket = record->TicketID(); !ticket || ticket->empty()) {
                record->SetTicketID(room->id.value_or("") + ":" + std::to_string(i));
            }
        }
    }
    Teams::Sort(PlayerData::Created, Settings(), true);
}

void ModeManagerBase::ResetAllPlayerScores() {
    // The guard is evaluated first, so a client logs its warning even when there is no arena.
    // Without an arena the scores stay as they are.
    if (!AuthorityOnly(*this, SPAWNING_SIGNATURE("Void", "ResetAllPlayerScores", "")) ||
        SceneData::Inst() == nullptr) {
        return;
    }
    // Walks a copy of the list, because each score write raises a hub event whose handlers could
    // change the list during the loop.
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
        // The object is fetched before the network destroy, because the character must not be used
        // after it.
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
    // Safe to repeat: records that already have a hero are skipped, and one that is not ready or
    // not yet fetched is picked up by a later call.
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
    // With no provider installed, or none of its places fitting the team, the hero appears at the
    // origin without rotation instead of failing.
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
    // Returns the hero the record already has, so a caller gets a usable pointer although nothing
    // new was spawned.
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
    // The copy starts inactive, so it wakes only once it carries its controller id. The template stays as
    // it was: a loopback client in this process makes its copies of the hero from it too.
    const bool templateActive = original->activeSelf();
    original->SetActive(false);
    Engine::GameObject* copy = Engine::Instantiate(original, position, rotation);
    original->SetActive(templateActive);
    copy->SetName(original->name());
    auto* character = copy->GetComponent<Networking::NetworkCharacter>();
    character->SetControllerID(player.ControllerID());
    copy->SetActive(true);
    character->Initialize();
    // Control follows the status at this moment, so a status change has to be stored before the
    // heroes are spawned for it.
    character->SetControllerEnabled(
        EnumExtensions::IsFlagSet(Settings().whenCharactersCanBeControlled, GetMatchStatus()));
    // Comes last, so the hero is named, initialised and has its control set before the network
    // announces it. Without an active server it stays local and is still returned.
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Spawn(copy);
    }
    return character;
}

} // namespace Vorn::Gameplay
