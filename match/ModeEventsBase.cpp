/*
 * Serves as the match's event hub: RaiseOn methods pass what happened to the listeners of the
 * matching event. Knock-outs and kills start on the server and reach clients as remote calls that
 * carry net ids, which are turned back into player records on arrival; the other raises call
 * listeners in the same process. Team score changes take a longer path, where a player's score
 * change may note the team's earlier total and Update compares totals and raises the event. The
 * hub itself is looked up on demand and cached in m_instance.
 */
#include "match/ModeEventsBase.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/Log.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using SharedUtility::Tools::SafeInvoke;

/// The live hub, without logging.
ModeEventsBase* FindHub(Engine::Ref<ModeEventsBase>& stored) {
    // Searches just while the stored reference is empty, then takes the first hub found. Returns
    // null when there is none.
    if (!stored) {
        for (ModeEventsBase* hub : Engine::FindObjectsOfType<ModeEventsBase>()) {
            stored = hub;
            break;
        }
    }
    return stored.Get();
}

// Accepts null because RaiseReceived builds its log text exactly when a record could not be found.
std::string NameOf(const PlayerData* record) {
    return record != nullptr ? record->gameObject()->name() : "";
}

bool HasReviveAction(Networking::NetworkCharacter& character) {
    // The cast gives null both for a character without data and for data of another type, and
    // either counts as having no revive action.
    auto* record = dynamic_cast<PlayerData*>(character.Data());
    if (record == nullptr) {
        return false;
    }
    const auto actions = record->GetDataOrDefault<std::vector<std::string>>("ragdoll_actions", {});
    return std::find(actions.begin(), actions.end(), "revive_teammates") != actions.end();
}

// Leaves out the square root, so results must be compared with squared limits: points 1 apart on
// two axes give 2, not 1.41.
float SquaredDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float x = a.x - b.x;
    const float y = a.y - b.y;
    const float z = a.z - b.z;
    return x * x + y * y + z * z;
}

} // namespace

void ModeEventsBase::RaiseOnGameplayModeChanged(GameplayMode mode) {
    SafeInvoke(OnGameplayModeChanged, mode);
}
void ModeEventsBase::RaiseOnPlayerCreated(PlayerData* player) {
    SafeInvoke(OnPlayerCreated, player);
}
void ModeEventsBase::RaiseOnPlayerIdAssigned(Networking::NetworkPlayer* player) {
    SafeInvoke(OnPlayerIdAssigned, player);
}
void ModeEventsBase::RaiseOnPlayerReady(PlayerData* player) {
    SafeInvoke(OnPlayerReady, player);
}
void ModeEventsBase::RaiseOnPlayerDestroy(PlayerData* player) {
    SafeInvoke(OnPlayerDestroy, player);
}
void ModeEventsBase::RaiseOnPlayerConnectionChange(PlayerData* player) {
    SafeInvoke(OnPlayerConnectionChange, player);
}

// The player must not be null, since its team is read below.
void ModeEventsBase::RaiseOnPlayerScoreChange(PlayerData* player, float score, float oldScore) {
    // Without a mode manager the listeners are skipped, but the team's earlier total is still
    // noted.
    if (ModeManagerBase::Inst() != nullptr) {
        SafeInvoke(OnPlayerScoreChange, player, score, oldScore);
    }
    ModeEventsBase* hub = FindHub(m_instance);
    const std::uint8_t teamId = player->TeamID();
    // Relies on the new score already being counted. If a member went from 3 to 5 and the team now
    // has 12, the stored total is 12 - (5 - 3) = 10. An existing entry is kept, so a second change
    // before the next Update does not replace the older total. Team id 0 is never looked up.
    if (hub != nullptr && teamId != 0 && !hub->OldTeamScores.contains(teamId)) {
        // The total before this change, so the team's first event reports the right old score.
        hub->OldTeamScores[teamId] = Teams::GetTeam(teamId)->GetTotalScore() - (score - oldScore);
    }
}

void ModeEventsBase::RaiseOnPlayerTeamChanged(PlayerData* player, std::uint8_t teamId) {
    SafeInvoke(OnPlayerTeamChanged, player, teamId);
}
void ModeEventsBase::RaiseOnMatchStatusChange(MatchStatus oldStatus, MatchStatus status) {
    SafeInvoke(OnMatchStatusChange, oldStatus, status);
}
void ModeEventsBase::RaiseOnTargetScoreCountdownChange(double timestamp) {
    SafeInvoke(OnTargetScoreCountdownChange, timestamp);
}
void ModeEventsBase::RaiseOnMaxScoreChanged() {
    SafeInvoke(OnMaxScoreChanged);
}
// The value is unsigned but the delta is a signed int, so a loss can be passed as a negative
// number; stamina and health work alike.
void ModeEventsBase::RaiseOnEnergyChange(NetworkCharacter* character, std::uint8_t value, int delta) {
    SafeInvoke(OnEnergyChanged, character, value, delta);
}
void ModeEventsBase::RaiseOnStaminaChange(NetworkCharacter* character, std::uint8_t value, int delta) {
    SafeInvoke(OnStaminaChanged, character, value, delta);
}
void ModeEventsBase::RaiseOnHealthChange(NetworkCharacter* character, std::uint16_t value, int delta) {
    SafeInvoke(OnHealthChanged, character, value, delta);
}
void ModeEventsBase::RaiseOnHealthStateChange(NetworkCharacter* character, HealthState state) {
    SafeInvoke(OnHealthStateChange, character, state);
}
void ModeEventsBase::RaiseOnControllerAssigned(NetworkCharacter* character) {
    SafeInvoke(OnControllerAssigned, character);
}
void ModeEventsBase::RaiseOnLocalPlayerTookDamage(PlayerData* aggressor, PlayerData* victim,
                                                  std::uint16_t damage, std::uint8_t type,
                                                  std::uint8_t flags) {
    SafeInvoke(OnLocalPlayerTookDamage, aggressor, victim, damage, type, flags);
}
void ModeEventsBase::RaiseOnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                                             std::uint8_t type, std::uint8_t flags) {
    SafeInvoke(OnPlayerTookDamage, aggressor, victim, damage, type, flags);
}

// Reports the change first, then works out who did the reviving, since the caller does not say.
void ModeEventsBase::RaiseOnIsBeingRevivedChange(NetworkCharacter* character, bool isBeingRevived) {
    SafeInvoke(OnIsBeingRevivedChange, character, isBeingRevived);
    // Goes on just when a revive has ended with the character healthy, so one that was broken off
    // credits nobody. The listener test comes first and spares the search through all heroes when
    // nobody would hear the result.
    if (OnTeammateRevived.IsEmpty() || isBeingRevived || character == nullptr ||
        character->GetHealthState() != HealthState::Healthy) {
        return;
    }
    auto* revived = dynamic_cast<Character::Hero*>(character->Hero());
    const std::optional<Engine::Vector3> revivedBreast =
        revived != nullptr ? revived->BreastPosition() : std::nullopt;
    if (!revivedBreast) {
        return;
    }
    Character::Hero* reviver = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (Character::Hero* hero : Character::Hero::Spawned) {
        NetworkCharacter* other = hero->Character();
        // The null test has to stand before the calls on `other`. A candidate must be another
        // healthy hero of the same team with the revive action, which is checked last because it
        // fetches a list of strings.
        if (hero == revived || other == nullptr || other->TeamID() != character->TeamID() ||
            other->GetHealthState() != HealthState::Healthy || !HasReviveAction(*other)) {
            continue;
        }
        const std::optional<Engine::Vector3> breast = hero->BreastPosition();
        if (!breast) {
            continue;
        }
        // On equal distances the later hero wins.
        const float distance = SquaredDistance(*breast, *revivedBreast);
        if (distance <= nearest) {
            nearest = distance;
            reviver = hero;
        }
    }
    // The limit is 1.5 squared, so the reviver must be closer than 1.5 units. An offset of (1, 1,
    // 0) gives 2 and counts, while (1.5, 0, 0) gives exactly 2.25 and does not.
    if (reviver != nullptr && nearest < 2.25f) {
        SafeInvoke(OnTeammateRevived, reviver, revived);
    }
}

void ModeEventsBase::RaiseOnPlayerKnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                                           std::uint8_t damageFlags) {
    if (!isServer()) {
        Networking::Log::Error("RaiseOnPlayerKnockOut can be called on Server Only!");
        return;
    }
    // A process that is both server and client gets the event through the remote call below;
    // invoking it here as well would raise it twice.
    if (!isClient()) {
        SafeInvoke(OnPlayerKnockedOut, aggressor, victim, damageType, damageFlags);
    }
    SendCall("RpcOnPlayerKnockOut", aggressor, victim, damageType, damageFlags);
}

void ModeEventsBase::RaiseOnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                                         std::uint8_t damageFlags) {
    if (!isServer()) {
        Networking::Log::Error("RaiseOnPlayerKilled can be called on Server Only!");
        return;
    }
    // Dying by one's own hand counts as having no aggressor. It is settled before the local raise
    // and the send, so both report the same.
    if (aggressor == victim) {
        aggressor = nullptr;
    }
    if (!isClient()) {
        SafeInvoke(OnPlayerKilled, aggressor, victim, damageType, damageFlags);
    }
    SendCall("RpcOnPlayerKilled", aggressor, victim, damageType, damageFlags);
}

void ModeEventsBase::SendCall(const char* name, PlayerData* aggressor, PlayerData* victim,
                              std::uint8_t damageType, std::uint8_t damageFlags) {
    auto writer = Netcode::NetworkWriterPool::Get();
    // Pointers mean nothing in another process, so net ids travel instead, with 0 for null. The
    // order of the arguments has to match the parameters of the Rpc methods.
    Netcode::RemoteCalls::WriteArguments(*writer, aggressor != nullptr ? aggressor->netId() : 0u,
                                         victim != nullptr ? victim->netId() : 0u, damageType, damageFlags);
    // The name must be one that Awake registers.
    SendRpc(name, *writer, 0);
}

void ModeEventsBase::RpcOnPlayerKnockOut(std::uint32_t aggressorNetId, std::uint32_t victimNetId,
                                         std::uint8_t damageType, std::uint8_t damageFlags) {
    // Passes false, so a player who knocks himself out is still reported as the aggressor, unlike
    // with kills.
    RaiseReceived(OnPlayerKnockedOut, "RpcOnPlayerKnockOut", "Attacker", false, aggressorNetId, victimNetId,
                  damageType, damageFlags);
}

void ModeEventsBase::RpcOnPlayerKilled(std::uint32_t aggressorNetId, std::uint32_t victimNetId,
                                       std::uint8_t damageType, std::uint8_t damageFlags) {
    RaiseReceived(OnPlayerKilled, "RpcOnPlayerKilled", "Attracker", true, aggressorNetId, victimNetId,
                  damageType, damageFlags);
}

// Shared receiving end of both calls: resolves the ids, then raises the given event on this
// client.
void ModeEventsBase::RaiseReceived(
    const Engine::Event<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>& event, const char* call,
    const char* aggressorLabel, bool selfIsNoAggressor, std::uint32_t aggressorNetId,
    std::uint32_t victimNetId, std::uint8_t damageType, std::uint8_t damageFlags) {
    if (!isClient()) {
        Networking::Log::Error(std::string("RPC ") + call + " called on server.");
        return;
    }
    if (event.IsEmpty()) {
        return;
    }
    PlayerData* aggressor = FindRecord(aggressorNetId);
    PlayerData* victim = FindRecord(victimNetId);
    // An id of 0 is a valid "nobody" and is not logged. A nonzero id without a record is logged
    // but the event still goes out, so listeners must cope with null for either player.
    if ((aggressorNetId != 0 && aggressor == nullptr) || (victimNetId != 0 && victim == nullptr)) {
        Networking::Log::Error(std::string("Can't find PlayerData , ") + aggressorLabel + " " +
                               NameOf(aggressor) + ", Victim, " + NameOf(victim));
    }
    // Repeats the rule of RaiseOnPlayerKilled on the resolved records.
    if (selfIsNoAggressor && aggressor == victim) {
        aggressor = nullptr;
    }
    SafeInvoke(event, aggressor, victim, damageType, damageFlags);
}

PlayerData* ModeEventsBase::FindRecord(std::uint32_t netId) const {
    if (netId == 0) {
        return nullptr;
    }
    // This client's copy: a process may hold the authority's copies and other clients' too.
    Netcode::NetworkClient* client = netIdentity() != nullptr ? netIdentity()->client() : nullptr;
    // Without a client of its own the hub falls back to the lookup through PlayerData.
    if (client == nullptr) {
        return PlayerData::Find(netId);
    }
    Netcode::NetworkIdentity* identity = client->FindSpawned(netId);
    return identity != nullptr ? identity->GetComponent<PlayerData>() : nullptr;
}

// Logs an error when no hub exists; callers that merely want to know should ask HasInstance, which
// stays quiet.
ModeEventsBase* ModeEventsBase::Instance() {
    ModeEventsBase* hub = FindHub(m_instance);
    if (hub == nullptr) {
        Engine::Debug::LogError("ModeEventsBase instance is not found");
    }
    return hub;
}

bool ModeEventsBase::HasInstance() {
    return FindHub(m_instance) != nullptr;
}

// Has to run before the first knock-out or kill is sent or received, as SendCall refers to the
// methods by these names.
void ModeEventsBase::Awake() {
    Netcode::RemoteCalls::RegisterRpc<ModeEventsBase>("RpcOnPlayerKnockOut",
                                                      &ModeEventsBase::RpcOnPlayerKnockOut);
    Netcode::RemoteCalls::RegisterRpc<ModeEventsBase>("RpcOnPlayerKilled",
                                                      &ModeEventsBase::RpcOnPlayerKilled);
}

void ModeEventsBase::Update() {
    // Without listeners the stored totals are not advanced either, so a later listener's first
    // comparison uses whatever was stored last.
    if (OnTeamScoreChange.IsEmpty()) {
        return;
    }
    for (const auto& [id, team] : Teams::Dict()) {
        const float total = team->GetTotalScore();
        auto old = OldTeamScores.find(id);
        // A team without an entry is always reported, with its current total as the old one too.
        // Otherwise the total must move by more than 0.001, which hides float rounding: 10 to
        // 10.0005 raises nothing.
        if (old == OldTeamScores.end() || std::fabs(total - old->second) > 0.001f) {
            SafeInvoke(OnTeamScoreChange, team.get(), total,
                       old == OldTeamScores.end() ? total : old->second);
        }
        // Stored after the raise, because `old` still has to give the earlier total to the
        // listeners.
        OldTeamScores[id] = total;
    }
}

void ModeEventsBase::OnDestroy() {
    ModeManagerBase* manager = ModeManagerBase::HasInstanceNoCheck() ? ModeManagerBase::Inst() : nullptr;
    // Listeners learn that the match is gone by a change to None. With no mode manager left, the
    // old status is None as well. This comes before the cached reference is cleared, so they can
    // still reach the hub.
    RaiseOnMatchStatusChange(manager != nullptr ? manager->GetMatchStatus() : MatchStatus::None,
                             MatchStatus::None);
    // Leaves the reference alone if it already points to another hub.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
}

// Drops the listeners of each event but leaves OldTeamScores and m_instance as they are. The list
// is written by hand, so a new event needs a line here or its listeners survive the call.
void ModeEventsBase::ClearAll() {
    OnGameplayModeChanged.Clear();
    OnPlayerIdAssigned.Clear();
    OnPlayerCreated.Clear();
    OnPlayerReady.Clear();
    OnPlayerDestroy.Clear();
    OnPlayerConnectionChange.Clear();
    OnPlayerScoreChange.Clear();
    OnPlayerTeamChanged.Clear();
    OnTeamScoreChange.Clear();
    OnMatchStatusChange.Clear();
    OnTargetScoreCountdownChange.Clear();
    OnMaxScoreChanged.Clear();
    OnHealthChanged.Clear();
    OnEnergyChanged.Clear();
    OnStaminaChanged.Clear();
    OnHealthStateChange.Clear();
    OnIsBeingRevivedChange.Clear();
    OnTeammateRevived.Clear();
    OnControllerAssigned.Clear();
    OnLocalPlayerTookDamage.Clear();
    OnPlayerTookDamage.Clear();
    OnPlayerKnockedOut.Clear();
    OnPlayerKilled.Clear();
}

} // namespace Vorn::Gameplay
