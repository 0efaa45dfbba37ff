/*
 * Runs a match on the server as a state machine and mirrors its state to the clients. Update calls
 * the handler of the current phase and then the upkeep of characters, while player events from the
 * hub can push the same machine forward between updates. UpdateInitialState picks the phase before
 * play, and StartMatch and FinishMatch lead into Active and Finished. Their changes go through
 * SetStatus, which also applies the mode's rules for spawning, control and energy; SetMatchStatus
 * beneath it stores, syncs and announces the value. Clients come in through the field hooks, which
 * call the same setters and so raise the same hub events.
 */
#include "match/ModeManagerBase.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/core/TaskMaster.h"
#include "hero/Hero.h"
#include "hero/Superpower.h"
#include "match/AuthorityGuard.h"
#include "match/EnumExtensions.h"
#include "match/GameplayManager.h"
#include "match/MatchResultBuilder.h"
#include "match/MatchResultChannel.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/Teams.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netcode/Transport.h"
#include "netplay/ClusterManager.h"
#include "netplay/Log.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkSceneObject.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

/// A dedicated server's roster; empty elsewhere.
std::vector<std::string> AssignedUsers() {
    if (!Networking::ClusterManager::HasInstanceCheck()) {
        return {};
    }
    return Networking::ClusterManager::Inst()->AssignedUsers.Value;
}

// One bit per synced field. Fields() and the setters must name the same bit for the same field,
// and no two fields may share one.
constexpr std::uint64_t StatusBit = 0x01;
constexpr std::uint64_t TimestampBit = 0x02;
constexpr std::uint64_t CountdownBit = 0x04;
constexpr std::uint64_t PlayerScoreBit = 0x08;
constexpr std::uint64_t TeamScoreBit = 0x10;

using EnumExtensions::IsFlagSet;

// Builds the signature text for AuthorityOnly by joining string literals, so both arguments must
// be literals. It fits methods without parameters; SetStatus spells its text out.
#define MANAGER_SIGNATURE(ret, name) "System." ret " Vorn.Gameplay.ModeManagerBase::" name "()"

// With an active server the object goes through the server's Destroy, the networked way to remove
// it; otherwise it is destroyed locally.
void DestroyModeObject(Engine::GameObject* object) {
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Destroy(object);
    } else {
        Engine::Object::Destroy(object);
    }
}

} // namespace

// Built on the first call and shared by all managers. The timestamp has no hook: it raises no
// event and is simply read when an elapsed time is needed.
const Netcode::SyncClass& ModeManagerBase::Fields() {
    static const auto table =
        Netcode::SyncClass()
            .Field(&ModeManagerBase::m_MatchStatus, StatusBit, &ModeManagerBase::OnMatchStatusChange)
            .Field(&ModeManagerBase::m_StatusChangeTimestamp, TimestampBit)
            .Field(&ModeManagerBase::m_TargetScoreCountdown, CountdownBit,
                   &ModeManagerBase::OnTargetScoreCoundownChange)
            .Field(&ModeManagerBase::maxPlayerScore, PlayerScoreBit, &ModeManagerBase::OnMaxPlayerScoreChange)
            .Field(&ModeManagerBase::maxTeamScore, TeamScoreBit, &ModeManagerBase::OnMaxTeamScoreChange);
    return table;
}

// Copies the mode and the synced values by plain assignment, so no hook or hub event fires. The
// subscription flag and the starting flag stay as they were, since they describe this object: its
// handlers are bound to its own address.
ModeManagerBase& ModeManagerBase::operator=(const ModeManagerBase& other) {
    NetworkBehaviour::operator=(other);
    m_GameplayMode = other.m_GameplayMode;
    m_MatchStatus = other.m_MatchStatus;
    m_StatusChangeTimestamp = other.m_StatusChangeTimestamp;
    m_TargetScoreCountdown = other.m_TargetScoreCountdown;
    maxPlayerScore = other.maxPlayerScore;
    maxTeamScore = other.maxTeamScore;
    return *this;
}

// Gives the stored manager, or else searches the scene and keeps the first one found. The result
// is null when there is none.
ModeManagerBase* ModeManagerBase::Inst() {
    if (!m_inst) {
        for (ModeManagerBase* manager : Engine::FindObjectsOfType<ModeManagerBase>()) {
            m_inst = manager;
            break;
        }
    }
    return m_inst.Get();
}

// Properties.

void ModeManagerBase::SetMatchStatus(MatchStatus value) {
    // A status equal to the current one ends here: no event, and the phase clock is not restarted.
    // Setting Preparation again during Preparation therefore does not prolong it.
    const MatchStatus old = GetMatchStatus();
    if (value == old) {
        return;
    }
    // The server alone stamps the change, in network time. A client running this from its hook
    // must leave the field alone, because its value comes from the server.
    if (isServer()) {
        SetSyncVar<ModeManagerBase>(m_StatusChangeTimestamp, Netcode::NetworkTime::time(), TimestampBit);
    }
    PrevMatchStatus = old;
    SetSyncVar<ModeManagerBase>(m_MatchStatus, static_cast<std::uint8_t>(value), StatusBit,
                                &ModeManagerBase::OnMatchStatusChange);
    ModeEventsBase::RaiseOnMatchStatusChange(old, value);
}

// OnPlayerScoreChange may ask for NoCountdown again and again; the equality test keeps those
// repeats from raising events.
void ModeManagerBase::SetTargetScoreCountdown(double value) {
    if (value == m_TargetScoreCountdown) {
        return;
    }
    SetSyncVar<ModeManagerBase>(m_TargetScoreCountdown, value, CountdownBit,
                                &ModeManagerBase::OnTargetScoreCoundownChange);
    ModeEventsBase::RaiseOnTargetScoreCountdownChange(value);
}

// Unlike the status and the countdown there is no equality test, so the event is raised even for
// an unchanged target. UpdateTargetScoreValues sets both targets and thus raises it twice.
void ModeManagerBase::SetMaxPlayerScore(float value) {
    SetSyncVar<ModeManagerBase>(maxPlayerScore, value, PlayerScoreBit,
                                &ModeManagerBase::OnMaxPlayerScoreChange);
    ModeEventsBase::RaiseOnMaxScoreChanged();
}

void ModeManagerBase::SetMaxTeamScore(float value) {
    SetSyncVar<ModeManagerBase>(maxTeamScore, value, TeamScoreBit, &ModeManagerBase::OnMaxTeamScoreChange);
    ModeEventsBase::RaiseOnMaxScoreChanged();
}

// Never fails: without a scene, its settings or an entry for this mode, callers get a
// default-built object. If several entries carry the mode, the first one counts. The reference may
// point into the scene's settings, so use it at once and do not store it.
const GameModeSettings& ModeManagerBase::Settings() const {
    static const GameModeSettings defaults;
    SceneData* scene = SceneData::Inst();
    if (scene == nullptr || !scene->gameplaySettings) {
        return defaults;
    }
    for (const GameMode& mode : scene->gameplaySettings->allModes) {
        if (mode.m_Settings.mode == GetGameplayMode()) {
            return mode.m_Settings;
        }
    }
    return defaults;
}

const SceneSettings& ModeManagerBase::GetSceneSettings() const {
    static const SceneSettings defaults;
    SceneData* scene = SceneData::Inst();
    const SceneSettings* settings = scene != nullptr ? scene->Settings() : nullptr;
    return settings != nullptr ? *settings : defaults;
}

double ModeManagerBase::ElapsedSinceStatusChange() const {
    return std::max(0.0, Netcode::NetworkTime::time() - m_StatusChangeTimestamp);
}

// NoCountdown stands for "no time to show", also once the limit is reached. With a limit of 300,
// 120 seconds elapsed give 180, while 300 elapsed give NoCountdown, not 0.
double ModeManagerBase::MatchTimeLeft() const {
    if (GetMatchStatus() != MatchStatus::Active ||
        !IsFlagSet(Settings().causesToFinish, GameFinishCause::MaxDuration)) {
        return NoCountdown;
    }
    const double elapsed = ElapsedSinceStatusChange();
    return elapsed < MatchMaxDuration ? MatchMaxDuration - elapsed : NoCountdown;
}

// Counts.

int ModeManagerBase::RequiredAICount() const {
    // The result is the number of bots still to add. It can be negative when there are more
    // records than the target asks for, so callers must test for at least 1.
    const GameModeSettings& settings = Settings();
    int humans = 0;
    int bots = 0;
    std::map<std::string, int> tickets;
    for (PlayerData* record : PlayerData::Created) {
        if (record->IsIgnored()) {
            continue;
        }
        (record->IsBot() ? bots : humans) += 1;
    }
    // Records sharing a ticket are counted as one group, so that the other teams can be filled up
    // to the size of the largest group.
    for (PlayerData* record : PlayerData::Created) {
        if (const auto ticket = record->TicketID(); ticket && !ticket->empty()) {
            ++tickets[*ticket];
        }
    }
    // With a preferred count of 4, two teams, room for 6 and a ticket of 3 players, the group asks
    // for 3 * 2 = 6, and the target rises from 4 to 6.
    int target = std::min(GetSceneSettings().preferredTotalPlayerCount, settings.MaxPossiblePlayers());
    for (const auto& [ticket, size] : tickets) {
        target = std::max(target, std::min(settings.MaxPossiblePlayers(), size * settings.maxPossibleTeams));
    }
    const int n =
        std::min(target - static_cast<int>(PlayerData::Created.size()), settings.MaxPossibleAIPlayers - bots);
    // Keeps the total even by dropping one bot. With 3 humans, no bots and a target of 5, n is 2
    // and the total would be 5, so 1 is returned and 4 play.
    if ((humans + bots + n) % 2 != 0) {
        return std::max(0, n - 1);
    }
    return n;
}

int ModeManagerBase::CountTargetScoreReachedTeams() const {
    if (!IsFlagSet(Settings().causesToFinish, GameFinishCause::TeamReachedMaxScore)) {
        return 0;
    }
    int count = 0;
    for (const Team* team : Teams::List()) {
        // The small margin absorbs rounding in summed float scores: with a target of 100, a total
        // of 99.9995 counts as reached.
        if (team->GetTotalScore() + 0.001f >= maxTeamScore) {
            ++count;
        }
    }
    return count;
}

// Uses the same margin as the team count, and gives 0 when the mode does not end on a player's
// score.
int ModeManagerBase::CountTargetScoreReachedPlayers() const {
    if (!IsFlagSet(Settings().causesToFinish, GameFinishCause::PlayerReachedMaxScore)) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(PlayerData::Created.begin(), PlayerData::Created.end(),
                      [this](const PlayerData* p) { return p->Score() + 0.001f >= maxPlayerScore; }));
}

// Life cycle.

void ModeManagerBase::Awake() {
    // The first manager to wake is the one Inst() gives; a later one does not displace it.
    if (!m_inst) {
        m_inst = this;
    }
    // The flag keeps a second Awake from adding the handlers twice, which would run each of them
    // twice per event.
    if (!subscribed_) {
        subscribed_ = true;
        ModeEventsBase::OnPlayerReady.Add(
            Engine::Action<PlayerData*>::Bind<&ModeManagerBase::HandlePlayerReady>(this));
        ModeEventsBase::OnPlayerScoreChange.Add(
            Engine::Action<PlayerData*, float, float>::Bind<&ModeManagerBase::HandleScoreChange>(this));
        ModeEventsBase::OnPlayerConnectionChange.Add(
            Engine::Action<PlayerData*>::Bind<&ModeManagerBase::HandleConnectionChange>(this));
    }
    // MatchTimeLeft and OnActive measure against this copy, not against Settings().
    MatchMaxDuration = Settings().MaxDuration;
}

void ModeManagerBase::OnStartServer() {
    if (GetSceneSettings().bounds.empty()) {
        Engine::Debug::LogWarning("The arena has no bounds: every hero counts as outside it and is removed");
    }
    // Uses the plain setter, so nothing is spawned for Idle. UpdateInitialState then moves on if
    // records already exist.
    SetMatchStatus(MatchStatus::Idle);
    UpdateInitialState();
}

void ModeManagerBase::Start() {
    ModeEventsBase::RaiseOnGameplayModeChanged(GetGameplayMode());
}

// The hub's events are class-wide and outlive this object, so every binding added in Awake has to
// be removed here; a leftover one would call into a destroyed manager.
void ModeManagerBase::OnDestroy() {
    if (subscribed_) {
        subscribed_ = false;
        ModeEventsBase::OnPlayerReady.Remove(
            Engine::Action<PlayerData*>::Bind<&ModeManagerBase::HandlePlayerReady>(this));
        ModeEventsBase::OnPlayerScoreChange.Remove(
            Engine::Action<PlayerData*, float, float>::Bind<&ModeManagerBase::HandleScoreChange>(this));
        ModeEventsBase::OnPlayerConnectionChange.Remove(
            Engine::Action<PlayerData*>::Bind<&ModeManagerBase::HandleConnectionChange>(this));
    }
    // A manager that was never the stored one must not clear the entry of the one that is.
    if (m_inst.Get() == this) {
        m_inst = nullptr;
    }
}

// Works on even frames. The handlers that test for multiples of 20 depend on this: 20 is divisible
// by 2, so they do run every 20th frame. With a step of 3 here they would run only every 60th.
void ModeManagerBase::Update() {
    if (!isServer() || Engine::Time::frameCount() % 2 != 0) {
        return;
    }
    switch (GetMatchStatus()) {
    case MatchStatus::WaitingForPlayers:
        OnWaitingForPlayers();
        break;
    case MatchStatus::Preparation:
        OnPreparation();
        break;
    case MatchStatus::Active:
        OnActive();
        break;
    case MatchStatus::Finished:
        OnFinished();
        break;
    default:
        break;
    }
    // Runs after the phase handler and so sees the status that the handler may just have set.
    OnServerUpdate();
}

// Phases.

void ModeManagerBase::UpdateInitialState() {
    if (!AuthorityOnly(*this, MANAGER_SIGNATURE("Void", "UpdateInitialState"))) {
        return;
    }
    if (GetMatchStatus() == MatchStatus::Active) {
        Networking::Log::Error("Match Status is Active, can't UpdateInitalState");
        return;
    }
    // The first fitting branch wins. No records means Idle; then comes waiting; then Preparation,
    // if slots are free and at least one bot is needed; otherwise the match starts directly. If no
    // branch fits, the status stays.
    if (PlayerData::Created.empty()) {
        SetStatus(MatchStatus::Idle);
    } else if (ShouldWaitForPlayers()) {
        SetStatus(MatchStatus::WaitingForPlayers);
    } else if (static_cast<int>(PlayerData::Created.size()) < Settings().MaxPossiblePlayers() &&
               RequiredAICount() >= 1) {
        SetStatus(MatchStatus::Preparation);
    } else if (IsReadyToStartTheMatch()) {
        StartMatch();
    }
}

void ModeManagerBase::OnWaitingForPlayers() {
    if (!ShouldWaitForPlayers()) {
        switch (Settings().maxWaitTimeElapsedAction) {
        case InvalidMatchAction::SpawnAIsAndStartTheMatch:
            Engine::Debug::LogWarning("ShouldWaitForPlayers is false, SpawnAIs and Starting The Match");
            // The bots come first, so that UpdateInitialState counts them when it picks the next
            // phase.
            FillEmptyPlayerSlotsWithAI();
            UpdateInitialState();
            break;
        case InvalidMatchAction::KillServer:
            Networking::Log::Error("ShouldWaitForPlayers is false, KillServer().");
            if (GameplayManager* host = GameplayManager::Inst()) {
                host->KillServer();
            }
            break;
        }
        return;
    }
    // Everyone has left while the wait was still on: UpdateInitialState takes the match back to
    // Idle.
    if (PlayerData::Created.empty()) {
        UpdateInitialState();
    }
}

void ModeManagerBase::OnPreparation() {
    const double limit = Settings().maxPreperationDuration;
    // A limit of practically zero means no preparation time at all.
    if (limit < 0.0001 || ElapsedSinceStatusChange() > limit) {
        if (IsReadyToStartTheMatch()) {
            StartMatch();
        } else {
            UpdateInitialState();
        }
    }
    // An early start: a ready match begins after one second, even if the limit is longer. The
    // status is tested again because the block above may already have started the match.
    if (GetMatchStatus() == MatchStatus::Preparation && ElapsedSinceStatusChange() > 1.0 &&
        IsReadyToStartTheMatch()) {
        StartMatch();
    }
}

void ModeManagerBase::OnActive() {
    if (Engine::Time::frameCount() % 20 != 0) {
        return;
    }
    // NoCountdown lies above any real timestamp, so the first test means that a countdown is
    // running. The else keeps FinishMatch from being called twice, as the second call would log an
    // error.
    if (m_TargetScoreCountdown < NoCountdown && Netcode::NetworkTime::time() > m_TargetScoreCountdown) {
        FinishMatch();
    } else if (IsFlagSet(Settings().causesToFinish, GameFinishCause::MaxDuration) &&
               ElapsedSinceStatusChange() > MatchMaxDuration) {
        FinishMatch();
    }
}

void ModeManagerBase::OnFinished() {
    const SceneSettings& scene = GetSceneSettings();
    // Both delays run from the moment of Finished, not one after the other: with 5 and 15 the
    // characters go after 5 seconds and the action follows after 15, not 20.
    if (ElapsedSinceStatusChange() > scene.onFinishedDestroyCharactersDelay && !PlayerData::Spawned.empty()) {
        DestroyCharacters();
    }
    if (ElapsedSinceStatusChange() > scene.onFinishedActionDelay && isServer()) {
        if (GameplayManager* host = GameplayManager::Inst()) {
            host->MatchFinishedAction();
        }
    }
}

void ModeManagerBase::OnServerUpdate() {
    if (Engine::Time::frameCount() % 20 != 0) {
        return;
    }
    const SceneSettings& scene = GetSceneSettings();
    const GameModeSettings& settings = Settings();
    // Health and destroy timestamps are compared with the engine's local clock, whereas the phases
    // use network time. The two must not be mixed.
    const float now = Engine::Time::time();
    // A copy, because destroying a character can change the class-wide list during the loop.
    const std::vector<Networking::NetworkCharacter*> characters = Networking::NetworkCharacter::Spawned;
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        if ((*character)->GetHealthState() == Character::HealthState::Dead &&
            now - (*character)->HealthStateTimestamp > scene.onKilledDestroyCharactersDelay) {
            (*character)->NetworkDestroy();
        }
    }
    const MatchStatus status = GetMatchStatus();
    // Finished never respawns anyone, even if the mode's flags include it.
    if (status != MatchStatus::Finished && IsFlagSet(settings.whenToRespawnCharacters, status)) {
        for (PlayerData* record : std::vector<PlayerData*>(PlayerData::Created)) {
            if (record->Character() == nullptr &&
                now - record->characterDestroyTimestamp > settings.respawnDelay && record->IsReady()) {
                SpawnCharacter(*record);
            }
        }
    }
    // Copied after the respawns, so heroes just spawned are checked as well.
    const std::vector<Character::Hero*> heroes = Character::Hero::Spawned;
    for (auto hero = heroes.rbegin(); hero != heroes.rend(); ++hero) {
        const std::optional<Engine::Vector3> breast = (*hero)->BreastPosition();
        // A hero without a breast position counts as outside, and so does every hero when the
        // bounds are empty. Being inside any one box is enough.
        const bool inside =
            breast && std::any_of(scene.bounds.begin(), scene.bounds.end(),
                                  [&](const Engine::Bounds& box) { return box.Contains(*breast); });
        if (!inside) {
            if (Networking::NetworkCharacter* character = (*hero)->Character()) {
                character->NetworkDestroy();
            }
        }
    }
}

// The spawn, control and energy rules are applied even when the status does not change, as the
// early return in SetMatchStatus ends only that call.
void ModeManagerBase::SetStatus(MatchStatus status) {
    if (!AuthorityOnly(*this,
                       "System.Void Vorn.Gameplay.ModeManagerBase::SetStatus(Vorn.Gameplay.MatchStatus)")) {
        return;
    }
    SetMatchStatus(status);
    const GameModeSettings& settings = Settings();
    const MatchStatus current = GetMatchStatus();
    if (IsFlagSet(settings.whenToSpawnCharacters, current)) {
        SpawnCharacters();
    }
    const bool controlled = IsFlagSet(settings.whenCharactersCanBeControlled, current);
    // Comes after the spawning, so that new characters get the right control state too.
    for (Networking::NetworkCharacter* character : std::vector(Networking::NetworkCharacter::Spawned)) {
        character->SetControllerEnabled(controlled);
    }
    // The switch is class-wide and inverted: it is true while the mode does not allow collecting.
    Character::Superpower::DisableEnergyCollection = !IsFlagSet(settings.whenCollectSuperEnergy, current);
}

// Asks for nothing beyond authority, so on the server it is true.
bool ModeManagerBase::IsReadyToStartTheMatch() {
    return AuthorityOnly(*this, MANAGER_SIGNATURE("Boolean", "IsReadyToStartTheMatch"));
}

// The order matters. Bots join before the sorting so that they get teams, and sorting precedes
// spawning. Scores are reset before the status is Active, so OnPlayerScoreChange ignores those
// changes. The targets come after the sorting because they can depend on team sizes.
void ModeManagerBase::StartMatch() {
    if (!AuthorityOnly(*this, MANAGER_SIGNATURE("Void", "StartMatch"))) {
        return;
    }
    if (GetMatchStatus() == MatchStatus::Active) {
        Networking::Log::Error("Match Status is Active already!");
        return;
    }
    // Filling in bots raises ready events while this method is still running; the flag stops a
    // nested start, and OnPlayerReady tests it too.
    if (matchIsStarting) {
        return;
    }
    matchIsStarting = true;
    Networking::NetworkSceneObject::ResetAllStates();
    FillEmptyPlayerSlotsWithAI();
    SortPlayers();
    ResetAllPlayerScores();
    DestroyCharacters();
    SpawnCharacters();
    SetStatus(MatchStatus::Active);
    UpdateTargetScoreValues();
    matchIsStarting = false;
}

void ModeManagerBase::FinishMatch() {
    if (!AuthorityOnly(*this, MANAGER_SIGNATURE("Void", "FinishMatch"))) {
        return;
    }
    if (GetMatchStatus() != MatchStatus::Active) {
        Networking::Log::Error("Match Status should be Active in order to Finish the match!");
        return;
    }
    SetStatus(MatchStatus::Finished);
    // The result is built now but sent later. The task shares ownership of the message and does
    // not capture the manager, so it still works if the manager is gone by then.
    auto message = std::make_shared<MatchResultMessage>();
    message->result = BuildMatchResult(GetHighestScoredPlayer());
    // A frame later, so that clients hold the Finished status before the result arrives.
    SharedUtility::TaskMaster::AddFrameDelayed(
        [message] { MatchResultChannel::ServerSend(*message, Netcode::Transport::ReliableChannel); }, 1);
}

void ModeManagerBase::Terminate() {
    if (!AuthorityOnly(*this, MANAGER_SIGNATURE("Void", "Terminate"))) {
        return;
    }
    DestroyCharacters();
    ResetAllPlayerScores();
    // Destroys the manager's own object, so this has to stay the last step.
    DestroyModeObject(gameObject());
}

void ModeManagerBase::ExitMatch() {
    if (!AuthorityOnly(*this, MANAGER_SIGNATURE("Void", "ExitMatch"))) {
        return;
    }
    // Goes through a copy, since kicking a player can shrink the list.
    const std::vector<Networking::NetworkPlayer*> players = Networking::NetworkPlayer::Spawned;
    for (auto player = players.rbegin(); player != players.rend(); ++player) {
        (*player)->ServerKickOut();
    }
}

void ModeManagerBase::UpdateTargetScoreValues() {
    if (!AuthorityOnly(*this, MANAGER_SIGNATURE("Void", "UpdateTargetScoreValues"))) {
        return;
    }
    const GameModeSettings& settings = Settings();
    float teamTarget = settings.MaxTeamScore;
    // A scene can override the team target per mode. There is no break, so the last matching pair
    // wins, unlike in Settings().
    for (const GameModeFloatPair& pair : GetSceneSettings().overrideTeamMaxScore) {
        if (pair.gameplay == GetGameplayMode()) {
            teamTarget = pair.value;
        }
    }
    // Scales by the largest team, and by at least 1. With a target of 10, a required minimum of 1
    // and teams of 3 and 2, the target becomes 30. The player target is not scaled.
    if (IsFlagSet(settings.targetScoreOptions, TargetScoreOptions::MultiplyByTeamMemberCount)) {
        int members = std::max(1, settings.minRequiredPlayersPerTeam);
        for (const Team* team : Teams::List()) {
            members = std::max(members, static_cast<int>(team->Players.size()));
        }
        teamTarget *= static_cast<float>(members);
    }
    SetMaxPlayerScore(settings.MaxPlayerScore);
    SetMaxTeamScore(teamTarget);
}

// Handlers of the hub's events.

void ModeManagerBase::OnPlayerReady(PlayerData* player) {
    // Bots filled in by a starting match turn ready inside the start; their teams are not sorted yet, and
    // the start spawns every hero itself a moment later.
    if (!isServer() || GetMatchStatus() > MatchStatus::Preparation || matchIsStarting) {
        return;
    }
    UpdateInitialState();
    // The rest is for a dedicated server with a roster. The status is tested again because
    // UpdateInitialState may just have started the match.
    if (!Netcode::NetworkServer::IsHeadless() || player == nullptr || player->IsBot() ||
        GetMatchStatus() > MatchStatus::Preparation) {
        return;
    }
    const std::vector<std::string> assigned = AssignedUsers();
    if (assigned.empty()) {
        return;
    }
    // Each assigned user needs a created record that is ready; one who has not arrived yet has
    // none and holds the start back.
    const bool allReady = std::all_of(assigned.begin(), assigned.end(), [](const std::string& id) {
        const auto& created = PlayerData::Created;
        return std::any_of(created.begin(), created.end(), [&](PlayerData* record) {
            return record != nullptr && record->PlayerID() == id && record->IsReady();
        });
    });
    if (allReady) {
        StartMatch();
    }
}

void ModeManagerBase::OnPlayerConnectionChange(PlayerData* player) {
    // Only a lost connection matters here; a reconnect also raises the event and is ignored.
    if (player == nullptr || player->IsConnected() || !isServer()) {
        return;
    }
    // Before play the record is removed, which frees the slot. From Active on it stays. The test
    // relies on the declared order of the statuses.
    if (GetMatchStatus() < MatchStatus::Active) {
        player->NetworkDestroy();
        return;
    }
    if (GetMatchStatus() != MatchStatus::Active || !Netcode::NetworkServer::IsHeadless() || player->IsBot()) {
        return;
    }
    const std::vector<std::string> assigned = AssignedUsers();
    if (assigned.empty()) {
        return;
    }
    // One connected assigned user keeps the server running; bots do not count.
    const bool anyConnected = std::any_of(assigned.begin(), assigned.end(), [](const std::string& id) {
        const auto& created = PlayerData::Created;
        return std::any_of(created.begin(), created.end(), [&](PlayerData* record) {
            return record != nullptr && record->PlayerID() == id && record->IsConnected();
        });
    });
    if (!anyConnected) {
        Engine::Debug::Log("All users have disconnected, KillServer().");
        if (GameplayManager* host = GameplayManager::Inst()) {
            host->KillServer();
        }
    }
}

void ModeManagerBase::OnPlayerScoreChange(PlayerData* /*player*/, float /*score*/, float /*oldScore*/) {
    const GameModeSettings& settings = Settings();
    if (!isServer() || GetMatchStatus() != MatchStatus::Active ||
        !(IsFlagSet(settings.causesToFinish, GameFinishCause::PlayerReachedMaxScore) ||
          IsFlagSet(settings.causesToFinish, GameFinishCause::TeamReachedMaxScore))) {
        return;
    }
    const int reached = CountTargetScoreReachedTeams();
    if (IsFlagSet(settings.targetScoreOptions, TargetScoreOptions::CountdownWhenTargetScoreIsReached)) {
        // The countdown runs only while exactly one team is at the target. If it is reached at 500
        // with a setting of 30, the end is set to 530. Further points leave that unchanged, but a
        // second team arriving at 510 cancels it. OnActive finishes the match once 530 has passed.
        if (reached != 1) {
            SetTargetScoreCountdown(NoCountdown);
        } else if (m_TargetScoreCountdown == NoCountdown) {
            SetTargetScoreCountdown(Netcode::NetworkTime::time() + settings.TargetScoreCountdown);
        }
    } else if (reached > 0) {
        FinishMatch();
    }
}

// On equal scores the earlier record stays ahead. Null when there are no records, a case that
// FinishMatch passes on to BuildMatchResult.
PlayerData* ModeManagerBase::GetHighestScoredPlayer() {
    PlayerData* best = nullptr;
    for (PlayerData* record : PlayerData::Created) {
        if (best == nullptr || record->Score() > best->Score()) {
            best = record;
        }
    }
    return best;
}

Team* ModeManagerBase::GetHighestScoredTeam() {
    // The call needs a variable for the score; its value is not used here.
    float score = 0.0f;
    return Teams::GetHighestScoredTeam(score);
}

// Client hooks: the authority's setters already did the work.

void ModeManagerBase::OnMatchStatusChange(std::uint8_t value) {
    // Going through the setter gives a client the previous status and the hub event as well.
    if (!isServer()) {
        SetMatchStatus(static_cast<MatchStatus>(value));
    }
}
void ModeManagerBase::OnTargetScoreCoundownChange(double value) {
    if (!isServer()) {
        SetTargetScoreCountdown(value);
    }
}
void ModeManagerBase::OnMaxPlayerScoreChange(float value) {
    if (!isServer()) {
        SetMaxPlayerScore(value);
    }
}
void ModeManagerBase::OnMaxTeamScoreChange(float value) {
    if (!isServer()) {
        SetMaxTeamScore(value);
    }
}

} // namespace Vorn::Gameplay
