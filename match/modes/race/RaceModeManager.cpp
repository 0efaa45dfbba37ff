/*
 * Keeps race scores in step with two static events that the server's manager subscribes to: a
 * progress list update and a checkpoint pass. Both lead to ScoreRunners, which reads
 * PlayerProgress::List, while a pass of the finish also fixes the finisher's own score and may end
 * the match. The list order decides the points, so it must be sorted best first before either
 * handler runs.
 */
#include "match/modes/race/RaceModeManager.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "match/PlayerData.h"
#include "match/arena/PlayerProgress.h"
#include "match/arena/RespawnCheckpoint.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"

#include <optional>

namespace Vorn::Gameplay {

RaceModeManager::RaceModeManager() {
    m_GameplayMode = GameplayMode::Race;
}

RaceModeManager& RaceModeManager::operator=(const RaceModeManager& other) {
    ModeManagerBase::operator=(other);
    // The subscription and warning flags are left out: a copy has not subscribed, and must do so
    // in its own OnStartServer.
    scoreMultiplier = other.scoreMultiplier;
    return *this;
}

const Engine::FieldTable& RaceModeManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("scoreMultiplier", &RaceModeManager::scoreMultiplier);
    return table;
}

void RaceModeManager::OnStartServer() {
    ModeManagerBase::OnStartServer();
    // The flag keeps a repeated start from adding the handlers twice.
    if (!subscribed_) {
        subscribed_ = true;
        PlayerProgress::OnListUpdated.Add(Engine::Action<>::Bind<&RaceModeManager::OnListUpdated>(this));
        RaceModeEvents::OnPlayerReachedCheckpoint.Add(
            Engine::Action<PlayerData*, RaceCheckpoint*,
                           int>::Bind<&RaceModeManager::OnPlayerReachedCheckpoint>(this));
    }
}

void RaceModeManager::OnDestroy() {
    if (subscribed_) {
        subscribed_ = false;
        // The events are static and outlive this manager, so a handler left behind would be called
        // on a destroyed object.
        PlayerProgress::OnListUpdated.Remove(Engine::Action<>::Bind<&RaceModeManager::OnListUpdated>(this));
        RaceModeEvents::OnPlayerReachedCheckpoint.Remove(
            Engine::Action<PlayerData*, RaceCheckpoint*,
                           int>::Bind<&RaceModeManager::OnPlayerReachedCheckpoint>(this));
    }
    ModeManagerBase::OnDestroy();
}

std::shared_ptr<AI_BehaviourBase> RaceModeManager::CreateAIBehaviour() {
    return BotBehaviourFactory ? BotBehaviourFactory() : nullptr;
}

void RaceModeManager::ScoreRunners() {
    const RaceCheckpoint* finish = RaceCheckpoint::FindFinal();
    if (finish == nullptr && !reportedNoFinish_) {
        // Without a finish line nobody can finish: everyone is ranked as a runner.
        reportedNoFinish_ = true;
        Engine::Debug::LogWarning(
            "The race course has no final checkpoint: every player is scored as a runner");
    }
    int place = 0;
    // Runs from last place to first. Finishers and records without a player take no place: with
    // the list A, B, C, D, a multiplier of 2 and A finished, D gets 0, C 2 and B 4, while A keeps
    // its score.
    for (auto record = PlayerProgress::List.rbegin(); record != PlayerProgress::List.rend(); ++record) {
        PlayerData* player = record->player.Get();
        if (player == nullptr || (finish != nullptr && finish->HasPassed(*player))) {
            continue;
        }
        player->SetScore(static_cast<float>(place * scoreMultiplier));
        ++place;
    }
}

void RaceModeManager::OnPlayerReachedCheckpoint(PlayerData* player, RaceCheckpoint* checkpoint, int) {
    if (player == nullptr || checkpoint == nullptr || !checkpoint->isFinalCheckpoint) {
        return;
    }
    const int count = static_cast<int>(PlayerProgress::List.size());
    const int index = PlayerProgress::IndexOf(player);
    // With four records and a multiplier of 1, index 0 earns 4 and index 3 earns 1.
    player->SetScore(static_cast<float>(scoreMultiplier * (count - index)));
    // The pass must already be recorded here, or this would overwrite the score just set.
    ScoreRunners();
    if (!AnyHumanRunnerLeft(*checkpoint)) {
        FinishMatch();
    }
    if (player->IsBot() && DisableBotController) {
        DisableBotController(*player);
    }
}

bool RaceModeManager::AnyHumanRunnerLeft(const RaceCheckpoint& finish) const {
    // Bots and ignored players do not hold the match open; with no other player left the answer is
    // false.
    for (PlayerData* record : Networking::NetworkObject<PlayerData>::Spawned) {
        if (!record->IsBot() && !record->IsIgnored() && !finish.HasPassed(*record)) {
            return true;
        }
    }
    return false;
}

std::pair<Engine::Vector3, Engine::Quaternion> RaceModeManager::GetSpawnPoint(PlayerData& player) {
    if (const PlayerProgress* record = PlayerProgress::Get(&player)) {
        RespawnCheckpoint* furthest = nullptr;
        for (RespawnCheckpoint* point : RespawnCheckpoint::Spawned) {
            // The last match in list order wins, so this is the furthest point only while Spawned
            // runs in rising progress. The comparison is strict: with points at 0.2 and 0.5, a
            // progress of 0.5 gives 0.2.
            if (point->progressPoint < record->progress) {
                furthest = point;
            }
        }
        if (furthest != nullptr) {
            return furthest->GetSpawnPoint();
        }
    }
    return ModeManagerBase::GetSpawnPoint(player);
}

} // namespace Vorn::Gameplay
