/*
 * Records each match result for the local player and answers win rates and past arenas from that
 * record. The list is static and outlives the arena objects: the first one creates the storage, a
 * worker fills it, and OnReady tells listeners when it can be read. Counters are raised at once,
 * while list changes go through HistoryStore and may wait for a running load.
 */
#include "bots/difficulty/MatchEventsHistory.h"

#include "bots/difficulty/EventRates.h"
#include "bots/difficulty/RunningMode.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/MatchResultMessage.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Gameplay {
namespace {

using ResultHandler = Engine::Action<const MatchResultMessage&>;
using TeamStatus = Lumio::Shared::Models::MatchStatus;

void Raise(const SharedUtility::PersistentInt& counter) {
    counter.SetValue(counter.Value() + 1);
}

PlayerData* LocalPlayer() {
    for (PlayerData* record : PlayerData::Spawned) {
        if (record->IsControlledLocally()) {
            return record;
        }
    }
    return nullptr;
}

} // namespace

void MatchEventsHistory::OnAwake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    started_ = true;
    FinishedTeamMatches.Create(FileName, Matches{});
    // A load still running from an earlier arena ends with its own completion.
    if (!FinishedTeamMatches.IsLoading()) {
        // Entries in memory mean an earlier arena already loaded them, so the file is not read
        // again. The load callback is a static method, so it does not depend on this object still
        // existing when the worker ends.
        if (!FinishedTeamMatches.Value().empty()) {
            OnLoaded();
        } else {
            FinishedTeamMatches.LoadAsync(&MatchEventsHistory::OnFileLoaded);
        }
    }
    Game::GameEvents::OnMatchResultReceived.Add(
        ResultHandler::Bind<&MatchEventsHistory::OnMatchResultReceived>(this));
    // A mode that is not known yet also counts as started, since an empty optional compares
    // unequal to Practice.
    if (RunningMode() != GameplayMode::Practice) {
        Raise(MatchesStarted);
    }
}

void MatchEventsHistory::OnDestroy() {
    // Without this flag an object that OnAwake removed on a headless server would also unsubscribe
    // and save.
    if (started_) {
        started_ = false;
        Game::GameEvents::OnMatchResultReceived.Remove(
            ResultHandler::Bind<&MatchEventsHistory::OnMatchResultReceived>(this));
        // Saved at quit as well, written at once: the last matches would be lost otherwise.
        FinishedTeamMatches.Save(Engine::Application::isQuitting());
    }
    MonoSingleton::OnDestroy();
}

void MatchEventsHistory::OnFileLoaded() {
    OnLoaded();
}

void MatchEventsHistory::OnLoaded() {
    if (IsReady) {
        return;
    }
    // Set before the listeners run, because they may check the flag themselves, as
    // DifficultyManager::UpdateCoefficients does.
    IsReady = true;
    SharedUtility::Tools::SafeInvoke(OnReady);
}

// The player's own team decides the result. Without a local player or a matching team, neither the
// counters nor the list change.
void MatchEventsHistory::OnMatchResultReceived(const MatchResultMessage& message) {
    PlayerData* local = LocalPlayer();
    const Lumio::Shared::Queries::MatchResult::Team* team = nullptr;
    if (local != nullptr) {
        for (const auto& candidate : message.result.teams) {
            if (candidate.id == local->TeamID()) {
                team = &candidate;
                break;
            }
        }
    }
    if (team == nullptr) {
        Engine::Debug::LogError("MatchResultMessage: Unable to find the local team result");
        return;
    }
    FinishedTeamMatchEvent record;
    // Any status other than won or drawn is stored as lost.
    record.result = team->status == TeamStatus::Won    ? MatchResult::Won
                    : team->status == TeamStatus::Draw ? MatchResult::Draw
                                                       : MatchResult::Lost;
    record.mode = RunningMode().value_or(GameplayMode::Brawl);
    record.sceneId = Engine::SceneManager::GetActiveScene().name();
    // A draw raises only this counter, so finished matches can exceed the sum of won and lost.
    Raise(MatchesFinished);
    if (record.result == MatchResult::Won) {
        Raise(MatchesWon);
    } else if (record.result == MatchResult::Lost) {
        Raise(MatchesLost);
    }
    // The record is captured by value because the change may run after this method has returned.
    // With a limit of 150, trimming starts above 165 entries: 166 lose the oldest 15, and the
    // append makes 152.
    FinishedTeamMatches.Modify([record](Matches& list) {
        EventRates::TrimBeforeAppend(list, MAX_TEAM_EVENTS_HISTORY);
        list.push_back(record);
    });
}

float MatchEventsHistory::GetWinRate(std::int32_t eventCount, std::optional<GameplayMode> mode) {
    // The list must not be read while the worker fills it; zero wins on both sides give the
    // neutral rate 1.
    if (!FinishedTeamMatches.Exists() || FinishedTeamMatches.IsLoading()) {
        return EventRates::Rate(static_cast<float>(eventCount), 0.0f, 0.0f);
    }
    return EventRates::RateOfNewest(
        FinishedTeamMatches.Value(), eventCount,
        [mode](const FinishedTeamMatchEvent& match) { return !mode || match.mode == *mode; },
        [](const FinishedTeamMatchEvent& match) {
            // With an eventCount of 10 and a list of three wins, one loss and one draw, 5 stays as
            // the rest, the player has 4 and the others 2, so the rate is 9 / 7, about 1.29.
            return EventRates::Outcome{match.result != MatchResult::Lost, match.result != MatchResult::Won};
        });
}

std::vector<std::string> MatchEventsHistory::SceneHistory() {
    std::vector<std::string> scenes;
    if (!FinishedTeamMatches.Exists() || FinishedTeamMatches.IsLoading()) {
        return scenes;
    }
    const Matches& list = FinishedTeamMatches.Value();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        scenes.push_back(it->sceneId);
    }
    return scenes;
}

// The stored match counters are not touched.
void MatchEventsHistory::Reset() {
    FinishedTeamMatches.Reset();
    IsReady = false;
    OnReady.Clear();
}

} // namespace Vorn::Gameplay
