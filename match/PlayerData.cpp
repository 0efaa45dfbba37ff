/*
 * Holds one participant's replicated match state and keeps the shared registries, team lists and
 * mode events in step with it. Changes go through the setters: on the authority they are called
 * directly, on a client the replication hooks call them, so both sides do the same bookkeeping.
 * Naming a record on the server starts the backend fetch, which returns through ApplyClientData,
 * UpdateHeroProperties and CheckIfPlayerIsReady. Links to the backend data, character and
 * networked player are looked up on demand and cached. OnDestroy undoes the registrations and
 * subscriptions.
 */
#include "match/PlayerData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/AuthorityGuard.h"
#include "match/ClientPlayerData.h"
#include "match/DataValue.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerBackendData.h"
#include "match/Teams.h"
#include "models/SharedCatalog.h"
#include "netplay/GSLumioManager.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/ServerInputManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {
namespace {
// Each field has a bit of its own, and Fields and the setter must name the same one. The bits do
// not overlap, so team and score together make 0x040 | 0x080 = 0x0C0.
constexpr std::uint64_t IgnoredBit = 0x001;
constexpr std::uint64_t ReadyBit = 0x002;
constexpr std::uint64_t PlayerIdBit = 0x004;
constexpr std::uint64_t HeroIdBit = 0x008;
constexpr std::uint64_t TicketBit = 0x010;
constexpr std::uint64_t ControllerBit = 0x020;
constexpr std::uint64_t TeamBit = 0x040;
constexpr std::uint64_t ScoreBit = 0x080;
constexpr std::uint64_t HitpointsBit = 0x100;
constexpr std::uint64_t AttackBit = 0x200;
} // namespace

const Netcode::SyncClass& PlayerData::Fields() {
    // Built on the first call and shared by all records. Only fields whose change needs local work
    // on a client have a hook; hero id, ticket, readiness, hit points and attack are registered
    // without one.
    static const auto table =
        Netcode::SyncClass()
            .Collection(&PlayerData::Data)
            .Field(&PlayerData::m_isIgnored, IgnoredBit, &PlayerData::OnIsIgnoredChange)
            .Field(&PlayerData::m_isReady, ReadyBit)
            .Field(&PlayerData::m_playerID, PlayerIdBit, &PlayerData::OnPlayerIdChange)
            .Field(&PlayerData::m_heroId, HeroIdBit)
            .Field(&PlayerData::m_ticketID, TicketBit)
            .Field(&PlayerData::m_controllerID, ControllerBit, &PlayerData::OnControllerIdChange)
            .Field(&PlayerData::m_teamID, TeamBit, &PlayerData::OnTeamIdChange)
            .Field(&PlayerData::m_score, ScoreBit, &PlayerData::OnScoreChange)
            .Field(&PlayerData::m_hitpoints, HitpointsBit)
            .Field(&PlayerData::m_attack, AttackBit);
    return table;
}

PlayerData::PlayerData() = default;

PlayerData& PlayerData::operator=(const PlayerData& other) {
    // Copies the values directly, not through the setters, so no event is raised and neither
    // Controllers nor the team lists learn of the copy. The cached links and the listening and
    // reporting flags stay this object's own.
    NetworkObject::operator=(other);
    m_isIgnored = other.m_isIgnored;
    m_isReady = other.m_isReady;
    m_playerID = other.m_playerID;
    m_heroId = other.m_heroId;
    m_ticketID = other.m_ticketID;
    m_controllerID = other.m_controllerID;
    m_teamID = other.m_teamID;
    m_score = other.m_score;
    m_hitpoints = other.m_hitpoints;
    m_attack = other.m_attack;
    ticket_ = other.ticket_;
    Data = other.Data;
    return *this;
}

PlayerData* PlayerData::FindById(const std::string& playerID) {
    // Records that are not named yet have an empty id, so an empty search would match any of them.
    if (playerID.empty()) {
        return nullptr;
    }
    for (PlayerData* record : Spawned) {
        if (record->m_playerID == playerID) {
            return record;
        }
    }
    return nullptr;
}

PlayerData* PlayerData::FindByController(std::uint8_t controllerId) {
    // 0 stands for no controller; SetControllerID never enters it in the map.
    if (controllerId == 0) {
        return nullptr;
    }
    auto found = Controllers.find(controllerId);
    return found != Controllers.end() ? found->second : nullptr;
}

// Setters.

void PlayerData::SetIsIgnored(bool value) {
    if (value == m_isIgnored) {
        return;
    }
    SetSyncVar<PlayerData>(m_isIgnored, value, IgnoredBit, &PlayerData::OnIsIgnoredChange);
    // Must follow the assignment, because RegisterCreated reads m_isIgnored to decide between
    // listing and removing the record.
    RegisterCreated();
}

void PlayerData::SetIsReady(bool value) {
    SetSyncVar<PlayerData>(m_isReady, value, ReadyBit);
}

void PlayerData::SetPlayerID(const std::string& value) {
    const std::string previous = m_playerID;
    SetSyncVar<PlayerData>(m_playerID, value, PlayerIdBit, &PlayerData::OnPlayerIdChange);
    // Only the first naming on the server fetches; a later change of id keeps the snapshot. A
    // record not yet spawned is left to OnStartServer.
    if (isServer() && previous.empty()) {
        if (PlayerBackendData* backend = Backend()) {
            backend->Fetch();
        }
    }
}

void PlayerData::SetHeroId(const std::string& value) {
    // Besides saving work, this ends the mutual calls with UpdateHeroProperties. If locked hero B
    // is requested and A is the first unlocked one, SetHeroId(B) leads to SetHeroId(A), which
    // computes A's values; the closing SetHeroId(A) then stops here.
    if (value == m_heroId) {
        return;
    }
    SetSyncVar<PlayerData>(m_heroId, value, HeroIdBit);
    // A record written before it is spawned takes its hero properties from the fetch at spawning.
    if (isServer()) {
        UpdateHeroProperties();
    }
    CheckIfPlayerIsReady();
}

std::optional<std::string> PlayerData::TicketID() const {
    // ticket_ tells an empty ticket from none at all, which the replicated text cannot: both are
    // sent as an empty string and read as none on a client.
    if (ticket_) {
        return ticket_;
    }
    // A client's copy knows only the replicated text.
    return m_ticketID.empty() ? std::nullopt : std::optional<std::string>(m_ticketID);
}

void PlayerData::SetTicketID(const std::optional<std::string>& value) {
    const std::optional<std::string> previous = ticket_;
    ticket_ = value;
    SetSyncVar<PlayerData>(m_ticketID, value.value_or(std::string()), TicketBit);
    // The check looks only at whether a ticket is present, so replacing one non-empty ticket by
    // another cannot change readiness. ticket_ is already assigned, as the check reads it.
    if (!previous || previous->empty()) {
        CheckIfPlayerIsReady();
    }
}

void PlayerData::SetControllerID(std::uint8_t value) {
    if (value == m_controllerID) {
        return;
    }
    // The old entry is removed only if it still belongs to this record. If A held 3 and B has
    // since been given 3, the entry points to B and must survive A's move to 5.
    if (auto found = Controllers.find(m_controllerID); found != Controllers.end() && found->second == this) {
        Controllers.erase(found);
    }
    if (value != 0) {
        Controllers[value] = this;
    }
    SetSyncVar<PlayerData>(m_controllerID, value, ControllerBit, &PlayerData::OnControllerIdChange);
}

// Moves the record between team lists, where team 0 has no list entry. From 1 to 2 it is removed
// from 1, added to 2 and the event carries 2; from 2 to 0 it is only removed, and the event
// carries 0. Setting the same team again repeats the add but raises nothing.
void PlayerData::SetTeamID(std::uint8_t value) {
    const std::uint8_t old = m_teamID;
    if (value != old) {
        Teams::Remove(old, this);
    }
    SetSyncVar<PlayerData>(m_teamID, value, TeamBit, &PlayerData::OnTeamIdChange);
    if (m_teamID != 0) {
        Teams::Add(m_teamID, this);
    }
    if (value != old) {
        ModeEventsBase::RaiseOnPlayerTeamChanged(this, value);
    }
}

void PlayerData::SetScore(float value) {
    const float old = m_score;
    SetSyncVar<PlayerData>(m_score, value, ScoreBit, &PlayerData::OnScoreChange);
    // Raised on every call, even for an unchanged score; listeners get the new value first, so a
    // step from 10 to 15 arrives as 15, 10.
    ModeEventsBase::RaiseOnPlayerScoreChange(this, value, old);
}

void PlayerData::SetHitpoints(std::uint16_t value) {
    SetSyncVar<PlayerData>(m_hitpoints, value, HitpointsBit);
}

void PlayerData::SetAttack(std::uint16_t value) {
    SetSyncVar<PlayerData>(m_attack, value, AttackBit);
    // m_attack is the replicated base and AttackValue the local product: a base of 200 with a
    // multiplier of 1.5 gives 300. It has to be worked out again whenever either factor changes.
    AttackValue = AttackMultipliers.Value() * static_cast<float>(m_attack);
}

void PlayerData::UpdateAttackValue(float multiplier) {
    AttackValue = static_cast<float>(m_attack) * multiplier;
}

void PlayerData::SetIsConnected(bool connected) {
    if (connected == m_IsConnected) {
        return;
    }
    m_IsConnected = connected;
    ModeEventsBase::RaiseOnPlayerConnectionChange(this);
}

// Links.

PlayerBackendData* PlayerData::Backend() {
    // The lookup runs once, and a null result is kept too, so the backend component must be on the
    // object before the first call.
    if (!fieldsInited) {
        fieldsInited = true;
        m_Backend = GetComponent<PlayerBackendData>();
    }
    return m_Backend.Get();
}

bool PlayerData::IsBot() const {
    // Looks the component up directly, since a const method cannot fill the cache that Backend
    // uses.
    const auto* backend = GetComponent<PlayerBackendData>();
    return backend != nullptr && backend->IsAI();
}

Networking::NetworkCharacter* PlayerData::Character() {
    // The cached link counts only while the character still has this record's controller id; after
    // a change of controller the spawned characters are searched again.
    if (HasCharacter_ && m_Character && m_Character->ControllerID() == m_controllerID) {
        return m_Character.Get();
    }
    for (Networking::NetworkCharacter* character : Networking::NetworkCharacter::Spawned) {
        if (!character->IsBeingDestroyed() && character->ControllerID() == m_controllerID) {
            m_Character = character;
            HasCharacter_ = true;
            return character;
        }
    }
    // With no match the last link is returned as it is, null if there is none.
    return m_Character.Get();
}

Networking::NetworkPlayer* PlayerData::GetNetPlayer() {
    // A bot has no networked player, and a record without its id names none: either would otherwise bind
    // to whichever player carries the same id (an unidentified one among them).
    if (m_playerID.empty() || IsBot()) {
        return nullptr;
    }
    // Same scheme as Character, keyed on the player id in place of the controller id.
    if (HasNetPlayer_ && m_NetPlayer && m_NetPlayer->PlayerID() == m_playerID) {
        return m_NetPlayer.Get();
    }
    for (Networking::NetworkPlayer* player : Networking::NetworkPlayer::Spawned) {
        if (!player->IsBeingDestroyed() && player->PlayerID() == m_playerID) {
            m_NetPlayer = player;
            HasNetPlayer_ = true;
            return player;
        }
    }
    return m_NetPlayer.Get();
}

Networking::INetworkPlayer* PlayerData::NetPlayer() const {
    // The cast is needed because GetNetPlayer may store the link it finds.
    return const_cast<PlayerData*>(this)->GetNetPlayer();
}

bool PlayerData::IsControlledLocally() {
    Networking::NetworkPlayer* player = GetNetPlayer();
    return player != nullptr && player->IsControlledLocally();
}

// Hero properties and readiness.

void PlayerData::UpdateHeroProperties() {
    if (!AuthorityOnly(*this, "System.Void Vorn.Gameplay.PlayerData::UpdateHeroProperties()")) {
        return;
    }
    PlayerBackendData* backend = Backend();
    // Nothing is computed before the fetch; SetDataManually calls again once the snapshot is
    // filled.
    if (backend == nullptr || !backend->IsFetched) {
        return;
    }
    const PlayerBackendData::InventoryHero* entry = backend->FindHero(m_heroId);
    if (entry == nullptr || entry->lvl < 0) {
        auto first = std::find_if(backend->Heroes.begin(), backend->Heroes.end(),
                                  [](const auto& hero) { return hero.lvl >= 0; });
        if (first == backend->Heroes.end()) {
            Engine::Debug::LogError("Player does not have a single Hero Unlocked. PlayerID:" + m_playerID +
                                    " HeroId:" + m_heroId);
            return;
        }
        // The setter runs this again with the unlocked hero.
        SetHeroId(first->id);
        return;
    }
    // Copied so that the setters below work on a stable value and not on a pointer into the
    // backend's list.
    const PlayerBackendData::InventoryHero hero = *entry;
    // Clamped before narrowing, because the cast alone would wrap: 70000 would become 4464 instead
    // of 65535, and a negative value would become a large one.
    SetHitpoints(static_cast<std::uint16_t>(
        std::clamp(Lumio::Shared::Models::SharedCatalog::GetHitpoints(hero), 0, 65535)));
    SetAttack(static_cast<std::uint16_t>(
        std::clamp(Lumio::Shared::Models::SharedCatalog::GetDamage(hero), 0, 65535)));
    SetData("hero_lvl", hero.lvl);
    SetData("hero_trophy", hero.trophy);
    SetHeroId(hero.id);
}

void PlayerData::CheckIfPlayerIsReady() {
    // Readiness is reached once: with m_isReady set, further calls return here and the event is
    // not repeated. An empty ticket is enough, a missing one is not. The checks can be met in
    // different orders, so the hero and ticket setters and the end of the fetch each call this.
    if (m_isReady || m_playerID.empty() || m_heroId.empty() || !ticket_) {
        return;
    }
    PlayerBackendData* backend = Backend();
    if (backend != nullptr && backend->IsFetched && m_controllerID != 0) {
        SetIsReady(true);
        ModeEventsBase::RaiseOnPlayerReady(this);
    }
}

void PlayerData::NetworkDestroy() {
    // The character goes first, while the record can still resolve it. Without a held link no
    // search is made.
    if (Networking::NetworkCharacter* character = HasCharacter_ ? Character() : nullptr) {
        character->NetworkDestroy();
    }
    NetworkObject::NetworkDestroy();
}

// Life cycle.

void PlayerData::RegisterCreated() {
    // Keeps Created free of duplicates and of ignored records, so it can be called repeatedly, as
    // Awake and SetIsIgnored do.
    const bool listed = std::find(Created.begin(), Created.end(), this) != Created.end();
    if (m_isIgnored) {
        std::erase(Created, this);
    } else if (!listed) {
        Created.push_back(this);
    }
}

void PlayerData::Awake() {
    RegisterCreated();
    NetworkObject::Awake();
}

void PlayerData::OnInitialized() {
    // Guards against subscribing twice; OnDestroy uses the same flag to remove the three handlers.
    if (listening_) {
        return;
    }
    listening_ = true;
    ModeEventsBase::OnPlayerIdAssigned.Add(
        Engine::Action<Networking::NetworkPlayer*>::Bind<&PlayerData::OnPlayerIdAssigned>(this));
    Networking::NetworkCharacter::OnDestroyed.Add(
        Engine::Action<Networking::NetworkCharacter*>::Bind<&PlayerData::OnCharacterDestroyed>(this));
    Networking::NetworkPlayer::OnDestroyed.Add(
        Engine::Action<Networking::NetworkPlayer*>::Bind<&PlayerData::OnNetPlayerDestroyed>(this));
}

void PlayerData::OnStartServer() {
    // The controller comes before the fetch below, because the readiness check at the end of a
    // fetch requires a non-zero controller id and SetControllerID does not run that check itself.
    if (Networking::ServerInputManager::IsInitialized() &&
        !Networking::ServerInputManager::IsControllerAssigned(this)) {
        Networking::ServerInputManager::AssignController(this);
    }
    // The field alone: no team-list work, no event.
    m_teamID = 0;
    ReportCreated();
    // A record named before it was spawned fetches now.
    PlayerBackendData* backend = Backend();
    if (!m_playerID.empty() && backend != nullptr && !backend->IsFetched) {
        backend->Fetch();
    }
}

void PlayerData::ReportCreated() {
    // The dedicated server tells the backend who came, once the record is spawned and named.
    if (!reportedToBackend_ && isServer() && !m_playerID.empty()) {
        reportedToBackend_ = true;
        SharedUtility::Tools::SafeInvoke(Networking::MatchPlayerEvents::OnPlayerCreated, m_playerID,
                                         m_ticketID);
    }
}

void PlayerData::RequestClientData(const std::vector<std::pair<std::string, std::string>>& data) {
    // A new request replaces a waiting one as a whole; the two are not merged.
    requestedData_ = data;
    hasRequestedData_ = true;
    ApplyClientData();
}

void PlayerData::ApplyClientData() {
    PlayerBackendData* backend = Backend();
    // Request and snapshot can arrive in either order. RequestClientData and SetDataManually both
    // call this, and whichever comes second gets past this test.
    if (!hasRequestedData_ || backend == nullptr || !backend->IsFetched) {
        return;
    }
    hasRequestedData_ = false;
    // Only the pairs that CheckedClientData returns are written, and a key that already holds the
    // same text is left alone. The request is cleared after the loop, since the check takes it as
    // input.
    for (const auto& [key, value] : CheckedClientData(requestedData_, *backend, m_playerID)) {
        if (Data.Get(key) != value) {
            Data.Set(key, value);
        }
    }
    requestedData_.clear();
}

void PlayerData::Start() {
    ModeEventsBase::RaiseOnPlayerCreated(this);
    ReportCreated();
    AttackMultipliers.OnValueChanged.Add(
        Engine::Action<float>::Bind<&PlayerData::OnMultipliersChanged>(this));
    // Computed once by hand, because multiplier changes made before the subscription above were
    // not seen.
    AttackValue = AttackMultipliers.Value() * static_cast<float>(m_attack);
}

void PlayerData::OnDestroy() {
    std::erase(Created, this);
    Controllers.erase(m_controllerID);
    // Also sweeps by value, so that no other number keeps a pointer to this record.
    std::erase_if(Controllers,
                  [this](const auto& entry) { return entry.second == this || entry.second == nullptr; });
    // Taken before the base class and UnassignPlayer run, so that RemoveController gets the number
    // the record held until now.
    const std::uint8_t controllerId = m_controllerID;
    NetworkObject::OnDestroy();
    if (Networking::ServerInputManager::IsInitialized() &&
        Networking::ServerInputManager::IsControllerAssigned(this)) {
        Networking::ServerInputManager::UnassignPlayer(this);
        Networking::ServerInputManager::RemoveController(controllerId);
    }
    Teams::Remove(m_teamID, this);
    if (listening_) {
        listening_ = false;
        ModeEventsBase::OnPlayerIdAssigned.Remove(
            Engine::Action<Networking::NetworkPlayer*>::Bind<&PlayerData::OnPlayerIdAssigned>(this));
        Networking::NetworkCharacter::OnDestroyed.Remove(
            Engine::Action<Networking::NetworkCharacter*>::Bind<&PlayerData::OnCharacterDestroyed>(this));
        Networking::NetworkPlayer::OnDestroyed.Remove(
            Engine::Action<Networking::NetworkPlayer*>::Bind<&PlayerData::OnNetPlayerDestroyed>(this));
    }
    AttackMultipliers.OnValueChanged.Remove(
        Engine::Action<float>::Bind<&PlayerData::OnMultipliersChanged>(this));
    ModeEventsBase::RaiseOnPlayerDestroy(this);
    if (reportedToBackend_) {
        reportedToBackend_ = false;
        SharedUtility::Tools::SafeInvoke(Networking::MatchPlayerEvents::OnPlayerDestroyed, m_playerID);
    }
}

void PlayerData::OnPlayerIdAssigned(Networking::NetworkPlayer* player) {
    if (player != nullptr && player->PlayerID() == m_playerID) {
        m_NetPlayer = player;
        HasNetPlayer_ = true;
        // The team is unchanged here; the event is repeated now that the record is linked to its
        // networked player.
        ModeEventsBase::RaiseOnPlayerTeamChanged(this, m_teamID);
    }
}

void PlayerData::OnCharacterDestroyed(Networking::NetworkCharacter* character) {
    // Every record hears of every destroyed character, so the link is dropped only if it is this
    // record's own.
    if (HasCharacter_ && m_Character.Get() == character) {
        m_Character = nullptr;
        HasCharacter_ = false;
    }
}

void PlayerData::OnNetPlayerDestroyed(Networking::NetworkPlayer* player) {
    if (HasNetPlayer_ && m_NetPlayer.Get() == player) {
        m_NetPlayer = nullptr;
        HasNetPlayer_ = false;
    }
}

// Client hooks: the authority's setters already did the work.

void PlayerData::OnIsIgnoredChange(bool value) {
    if (!isServer()) {
        SetIsIgnored(value);
    }
}
void PlayerData::OnPlayerIdChange(std::string value) {
    if (!isServer()) {
        SetPlayerID(value);
    }
}
void PlayerData::OnControllerIdChange(std::uint8_t value) {
    if (!isServer()) {
        SetControllerID(value);
    }
}
void PlayerData::OnTeamIdChange(std::uint8_t value) {
    if (!isServer()) {
        SetTeamID(value);
    }
}
void PlayerData::OnScoreChange(float value) {
    if (!isServer()) {
        SetScore(value);
    }
}

// Result is always assigned: the parsed value on success, otherwise the default with a return of
// false. That covers a missing key, text that is not JSON and JSON of the wrong type. Parsing is
// told not to throw, so bad text such as abc comes back as a discarded value.
template <class T>
bool PlayerData::TryGetData(const std::string& key, T& result, T defaultValue) const {
    if (const std::optional<std::string> text = Data.Get(key)) {
        const nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
        if (!value.is_discarded() && DataValue::Parse(value, result)) {
            return true;
        }
    }
    result = std::move(defaultValue);
    return false;
}

template <class T>
void PlayerData::SetData(const std::string& key, const T& value) {
    // A value that counts as none deletes the key, so a later TryGetData gives its caller's
    // default.
    if (DataValue::IsNone(value)) {
        Data.Remove(key);
        return;
    }
    const std::string text = DataValue::ToText(value);
    // Writing only on a difference spares the replicated collection needless changes; a missing
    // key differs from any text, so it is written.
    if (Data.Get(key) != text) {
        Data.Set(key, text);
    }
}

// The value types of the data keys; a new one is added here.
template bool PlayerData::TryGetData<int>(const std::string&, int&, int) const;
template bool PlayerData::TryGetData<float>(const std::string&, float&, float) const;
template bool PlayerData::TryGetData<std::vector<std::string>>(const std::string&, std::vector<std::string>&,
                                                               std::vector<std::string>) const;
template bool PlayerData::TryGetData<std::optional<std::vector<std::string>>>(
    const std::string&, std::optional<std::vector<std::string>>&,
    std::optional<std::vector<std::string>>) const;
// The template bodies are in this source file, so other files can link only against the types
// instantiated here, for SetData separately from TryGetData.
template void PlayerData::SetData<int>(const std::string&, const int&);
template void PlayerData::SetData<float>(const std::string&, const float&);
template void PlayerData::SetData<std::vector<std::string>>(const std::string&,
                                                            const std::vector<std::string>&);
template void
PlayerData::SetData<std::optional<std::vector<std::string>>>(const std::string&,
                                                             const std::optional<std::vector<std::string>>&);

// Empties the shared registries only; records that still exist keep their controller ids and
// subscriptions.
void PlayerData::ResetRegistries() {
    Created.clear();
    Controllers.clear();
}

} // namespace Vorn::Gameplay
