/*
 * Folds two streams into figures for analytics code: frame times, which Update() gathers into
 * roughly one sample a second, and match, fight and matchmaker events, which the handlers turn
 * into counters and durations. The samples belong to the instance, while the match figures are
 * static and can be read without it. OnAwake() connects the handlers and OnDestroy() disconnects
 * them, both through Subscribe(). When a match turns active, its counters are zeroed before the
 * start event is raised, so listeners of that event find fresh values.
 */
#include "telemetry/analytics/AnalyticsTracker.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "foundation/tools/ToolsNumbers.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "netplay/NetworkObject.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Vorn::Analytics {
namespace {

using Gameplay::GameplayMode;
using Gameplay::ModeEventsBase;
using Events = Game::GameEvents;
using SceneListener = Engine::Action<Engine::Scene, Engine::Scene>;
using StatusListener = Engine::Action<Gameplay::MatchStatus, Gameplay::MatchStatus>;
using FightListener =
    Engine::Action<Gameplay::PlayerData*, Gameplay::PlayerData*, std::uint8_t, std::uint8_t>;
using TicketListener = Lumio::Messaging::Listener<void(const Lumio::Shared::Queries::Ticket&)>;

// The sum runs in double so that a long history loses little precision. The early return keeps an
// empty history from dividing by zero, and first is not read in that case.
std::int32_t RoundedMean(const float* first, std::size_t count) {
    if (count == 0) {
        return 0;
    }
    const double sum = std::accumulate(first, first + count, 0.0);
    return static_cast<std::int32_t>(SharedUtility::Tools::Round(static_cast<float>(sum / count)));
}

bool IsLocal(Gameplay::PlayerData* player) {
    return player != nullptr && player->IsControlledLocally();
}

} // namespace

// Copies the designer's setting only. The subscription flags must stay, because they record which
// listeners are bound to this very object; taking over another's flags would make Subscribe() skip
// a needed add or remove.
AnalyticsTracker& AnalyticsTracker::operator=(const AnalyticsTracker& other) {
    Behaviour::operator=(other);
    trackFPS = other.trackFPS;
    return *this;
}

const Engine::FieldTable& AnalyticsTracker::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("trackFPS", &AnalyticsTracker::trackFPS);
    return table;
}

std::int32_t AnalyticsTracker::GetAvgFPS() const {
    return RoundedMean(FpsHistory.data(), FpsHistory.size());
}

// Sorts a copy, since FpsHistory must stay in time order for Sample() to drop the oldest entry.
// For 120 samples the count is (240 + 99) / 100 = 3, for a single one 101 / 100 = 1, and for none
// 99 / 100 = 0.
std::int32_t AnalyticsTracker::GetMinFPS() const {
    std::vector<float> sorted = FpsHistory;
    std::sort(sorted.begin(), sorted.end());
    // 2 % rounded up, in whole numbers so that 100 samples give exactly 2.
    const std::size_t lowest = (sorted.size() * 2 + 99) / 100;
    return RoundedMean(sorted.data(), std::min(lowest, sorted.size()));
}

// Counts frames until more than one second has gathered, then divides them by the window's real
// length. Starting from zero, the fourth frame of 0.25 s reaches exactly 1.0 s and does not close
// the window; the fifth does, giving 5 / 1.25 = 4.
void AnalyticsTracker::Sample(float frameSeconds) {
    frameCount += 1.0f;
    fpsDeltaTime += frameSeconds;
    if (fpsDeltaTime <= 1.0f) {
        return;
    }
    FPS = frameCount / fpsDeltaTime;
    frameCount = 0.0f;
    // The excess starts the next window, so a long frame is not counted twice nor lost.
    fpsDeltaTime -= 1.0f;
    FpsHistory.push_back(FPS);
    if (FpsHistory.size() > MaxFpsSamples) {
        FpsHistory.erase(FpsHistory.begin());
    }
}

void AnalyticsTracker::Update() {
    if (trackFPS) {
        Sample(Engine::Time::deltaTime());
    }
}

void AnalyticsTracker::StoreGameState() {
    LastGameState.SetValue(std::make_shared<GameState>(GameState::Cretae()));
    Engine::PlayerPrefs::Save();
}

void AnalyticsTracker::ResetMatchFigures() {
    MatchmakingDuration = 0.0f;
    MatchKOCount = 0;
    MatchKillCount = 0;
    MatchGotKOCount = 0;
    MatchGotKilledCount = 0;
    LastMatchUserIds.clear();
}

// Coming back to the foreground stores nothing, so the return itself does not overwrite the
// snapshot taken on leaving.
void AnalyticsTracker::OnApplicationPause(bool paused) {
    if (paused) {
        StoreGameState();
    }
}

void AnalyticsTracker::OnApplicationQuit() {
    StoreGameState();
}

void AnalyticsTracker::OnActiveSceneChanged(Engine::Scene, Engine::Scene) {
    FpsHistory.clear();
}

// Without a mode manager the mode is unknown, so the change is ignored altogether, counters
// included.
void AnalyticsTracker::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    Gameplay::ModeManagerBase* manager = Gameplay::ModeManagerBase::Inst();
    if (manager == nullptr) {
        return;
    }
    // MatchmakingDuration is left alone here, as it holds the wait measured before the match. The
    // counters are not cleared at the finish, so OnMatchFinished listeners can still read them.
    if (status == MatchStatus::Active) {
        MatchKOCount = 0;
        MatchKillCount = 0;
        MatchGotKOCount = 0;
        MatchGotKilledCount = 0;
        LastMatchUserIds.clear();
        for (PlayerData* player : Networking::NetworkObject<PlayerData>::Spawned) {
            Gameplay::PlayerBackendData* backend = player->Backend();
            // A player without backend data is listed too; only one known to be an AI is left out.
            if (backend == nullptr || !backend->IsAI()) {
                LastMatchUserIds.push_back(player->PlayerID());
            }
        }
    }
    const GameplayMode mode = manager->GetGameplayMode();
    if (mode != GameplayMode::Practice) {
        if (status == MatchStatus::Active) {
            SharedUtility::Tools::SafeInvoke(Events::OnMatchStarted, mode);
        } else if (status == MatchStatus::Finished) {
            SharedUtility::Tools::SafeInvoke(Events::OnMatchFinished, mode);
        }
        return;
    }
    // Practice raises a start event only, and needs the room manager for it. With no hero selected
    // the id goes out empty.
    if (status == MatchStatus::Active && Gameplay::PracticeRoomManager::Inst() != nullptr) {
        SharedUtility::Tools::SafeInvoke(Events::OnPracticeStarted,
                                         Gameplay::PracticeRoomManager::SelectedHeroId.value_or(""));
    }
}

// One event moves one counter at most, and a fight between other players moves none. A null
// aggressor falls through to the test of the victim.
void AnalyticsTracker::OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t,
                                          std::uint8_t) {
    if (IsLocal(aggressor)) {
        ++MatchKOCount;
    } else if (IsLocal(victim)) {
        ++MatchGotKOCount;
    }
}

void AnalyticsTracker::OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t, std::uint8_t) {
    if (IsLocal(aggressor)) {
        ++MatchKillCount;
    } else if (IsLocal(victim)) {
        ++MatchGotKilledCount;
    }
}

void AnalyticsTracker::SetMatchmakingDuration(const Ticket& ticket) {
    // The phone's own clock: the ticket's stamp came from this phone's point of view of the wait.
    const double seconds =
        static_cast<double>(Engine::Time::UtcNowMilliseconds() - ticket.timestamp) / 1000.0;
    // The cap is applied after rounding, so the stored value cannot exceed it: a wait of 1,200,000
    // ms is 1200 s and is stored as 999.
    MatchmakingDuration =
        std::min(SharedUtility::Tools::Round(static_cast<float>(seconds), 1), MaxMatchmakingSeconds);
}

void AnalyticsTracker::OnTicketUnassigned(const Ticket& ticket) {
    if (!ticket.assignedMatch) {
        SetMatchmakingDuration(ticket);
    }
}

void AnalyticsTracker::OnMatchCreated(const Ticket& ticket) {
    SetMatchmakingDuration(ticket);
}

void AnalyticsTracker::OnAwake() {
    Subscribe(true);
}

void AnalyticsTracker::OnDestroy() {
    MonoSingleton::OnDestroy();
    Subscribe(false);
}

// Asking for the state already reached does nothing, so no listener is added twice. Both
// directions bind the same methods to the same object, which lets Remove match what Add stored.
void AnalyticsTracker::Subscribe(bool add) {
    if (subscribed_ == add) {
        return;
    }
    subscribed_ = add;
    const auto scene = SceneListener::Bind<&AnalyticsTracker::OnActiveSceneChanged>(this);
    const auto status = StatusListener::Bind<&AnalyticsTracker::OnMatchStatusChange>(this);
    const auto knockedOut = FightListener::Bind<&AnalyticsTracker::OnPlayerKnockedOut>(this);
    const auto killed = FightListener::Bind<&AnalyticsTracker::OnPlayerKilled>(this);
    const auto unassigned = TicketListener::Bind<&AnalyticsTracker::OnTicketUnassigned>(this);
    const auto created = TicketListener::Bind<&AnalyticsTracker::OnMatchCreated>(this);
    if (add) {
        Engine::SceneManager::activeSceneChanged().Add(scene);
        ModeEventsBase::OnMatchStatusChange.Add(status);
        ModeEventsBase::OnPlayerKnockedOut.Add(knockedOut);
        ModeEventsBase::OnPlayerKilled.Add(killed);
        // The matchmaker is followed only if the backend manager exists at this moment:
        // subscribed_ is already set, so a second Subscribe(true) would return early.
        if (Networking::LumioManager* lumio = Networking::LumioManager::Inst()) {
            lumio->Client.Matchmaker.OnTicketUnassigned.Add(unassigned);
            lumio->Client.Matchmaker.OnMatchCreated.Add(created);
            matchmakerSubscribed_ = true;
        }
        return;
    }
    Engine::SceneManager::activeSceneChanged().Remove(scene);
    ModeEventsBase::OnMatchStatusChange.Remove(status);
    ModeEventsBase::OnPlayerKnockedOut.Remove(knockedOut);
    ModeEventsBase::OnPlayerKilled.Remove(killed);
    // The backend manager may already be gone at the end of the run.
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (matchmakerSubscribed_ && lumio != nullptr) {
        lumio->Client.Matchmaker.OnTicketUnassigned.Remove(unassigned);
        lumio->Client.Matchmaker.OnMatchCreated.Remove(created);
    }
    matchmakerSubscribed_ = false;
}

} // namespace Vorn::Analytics
