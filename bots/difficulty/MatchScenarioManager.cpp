/*
 * Turns match progress and team scores into a difficulty for each spawned bot. TrySetUp, run from
 * Start and again each frame, waits for the server, subscribes to the mode's events and picks a
 * scenario, at once or when the match history is ready. From then on two paths lead to
 * UpdateAIDifficulty: the periodic timeline check in Update stores a new Objective when the entry
 * moves, while a score change applies the Objective already stored. The match turning Active
 * re-reads the target win rate for the human players, which can replace the scenario. The events
 * hold handlers bound to this object, so OnDestroy must unsubscribe.
 */
#include "bots/difficulty/MatchScenarioManager.h"

#include "bots/AI_Controller.h"
#include "bots/difficulty/FTUEProgress.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "bots/difficulty/MatchScenarioProvider.h"
#include "bots/difficulty/RunningMode.h"
#include "bots/difficulty/TargetRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "match/EnumExtensions.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using StatusHandler = Engine::Action<MatchStatus, MatchStatus>;
using ScoreHandler = Engine::Action<Team*, float, float>;

bool IsActive() {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    return manager != nullptr && manager->GetMatchStatus() == MatchStatus::Active;
}

/// value ÷ limit within [0, 1]; 0 for no limit or a negative share.
double Share(double value, double limit) {
    if (limit == 0.0) {
        return 0.0;
    }
    const double share = value / limit;
    // A value past its limit counts as the whole: 130 of 120 gives 1.08, cut to 1, while 30 of 120
    // stays 0.25.
    return share < 0.0 ? 0.0 : std::min(share, 1.0);
}

// A team id without an entry counts as 0, so the caller can subtract totals without checking.
float TotalOf(std::uint8_t teamId) {
    const auto& teams = Teams::Dict();
    const auto it = teams.find(teamId);
    return it != teams.end() ? it->second->GetTotalScore() : 0.0f;
}

} // namespace

const Engine::FieldTable& MatchScenarioManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("scenarioProvider", &MatchScenarioManager::scenarioProvider);
    return table;
}

// A phone starts hosting only after the arena's objects have woken, so the set-up waits for the frame in
// which this machine hosts.
void MatchScenarioManager::Start() {
    TrySetUp();
}

// Runs its body once: `setUp_` stays false while nothing networks, so the next frame asks again,
// and is set as soon as this machine turns out to be a host or a mere client.
void MatchScenarioManager::TrySetUp() {
    if (setUp_ || IsBeingDestroyed()) {
        return;
    }
    if (!Netcode::NetworkServer::active()) {
        if (Netcode::NetworkClient::active()) {
            setUp_ = true;
            Engine::Object::Destroy(gameObject());
        }
        return;
    }
    setUp_ = true;
    if (std::optional<Lumio::Shared::Models::MinMaxFloat> target = TargetRange(TargetTable::WinRates)) {
        TargetWinRate = *target;
    }
    // Subscribed before the waits below, so status and score changes are heard even while no
    // scenario is picked.
    Subscribe(true);
    if (!Netcode::NetworkServer::IsHeadless()) {
        if (!MatchEventsHistory::HasInstanceCheck()) {
            return;
        }
        if (!MatchEventsHistory::IsReady) {
            MatchEventsHistory::OnReady.Add(
                Engine::Action<>::Bind<&MatchScenarioManager::PickMatchScenario>(this));
            // Remembered so that Subscribe(false) takes the handler back if the manager goes
            // before the history is ready.
            waitingForHistory_ = true;
            return;
        }
    }
    PickMatchScenario();
}

void MatchScenarioManager::OnDestroy() {
    Subscribe(false);
    MonoSingleton::OnDestroy();
}

void MatchScenarioManager::Subscribe(bool on) {
    // Rebuilt on each call; Remove finds the added handler by an equal binding, the same method on
    // the same object.
    const auto status = StatusHandler::Bind<&MatchScenarioManager::OnMatchStatusChange>(this);
    const auto score = ScoreHandler::Bind<&MatchScenarioManager::OnTeamScoreChange>(this);
    if (on && !subscribed_) {
        ModeEventsBase::OnMatchStatusChange.Add(status);
        ModeEventsBase::OnTeamScoreChange.Add(score);
    } else if (!on && subscribed_) {
        ModeEventsBase::OnMatchStatusChange.Remove(status);
        ModeEventsBase::OnTeamScoreChange.Remove(score);
        if (waitingForHistory_) {
            MatchEventsHistory::OnReady.Remove(
                Engine::Action<>::Bind<&MatchScenarioManager::PickMatchScenario>(this));
            waitingForHistory_ = false;
        }
    }
    subscribed_ = on;
}

// At 60 frames a second the timeline is looked at about every 3 seconds, so an entry can take
// force that much later than its time.
void MatchScenarioManager::Update() {
    TrySetUp();
    if (Engine::Time::frameCount() % TimelineCheckFrames == 0 && scenario_ && IsActive()) {
        UpdateScenarioObjective(true);
    }
}

void MatchScenarioManager::SetScenario(std::optional<MatchScenario> scenario) {
    if (scenario && scenario->timeline.empty()) {
        scenario.reset();
    }
    // The comparison covers Index too: the same script picked again after its timeline has moved
    // counts as different and starts over, while one still at entry 0 is left alone.
    if (scenario == scenario_) {
        return;
    }
    scenario_ = std::move(scenario);
    if (scenario_) {
        scenario_->Index = 0;
        if (IsActive()) {
            UpdateScenarioObjective(false);
        }
    }
}

// Chooses a list, then a random scenario from it; an empty list clears the scenario. WinRate is
// measured only for a player past the first-time matches. With a target of 0.4 to 0.6, a rate of
// 0.33 takes `win` and 0.7 takes `lose`; 0.4 and 0.6 themselves count as inside.
void MatchScenarioManager::PickMatchScenario() {
    if (!scenarioProvider) {
        return;
    }
    const MatchScenarioProvider& provider = *scenarioProvider;
    const std::vector<MatchScenario>* list = &provider.equalPlay;
    if (Netcode::NetworkServer::IsHeadless()) {
        WinRate = 1.0f;
    } else if (!FTUEProgress::IsFinished()) {
        list = &provider.win;
    } else {
        WinRate = MatchEventsHistory::GetWinRate(15, RunningMode());
        if (WinRate < TargetWinRate.min) {
            list = &provider.win;
        } else if (WinRate > TargetWinRate.max) {
            list = &provider.lose;
        } else {
            const float v = Engine::Random::Value();
            // Inside the target the lists are mixed: about 30% win, 30% lose and 40% equal play.
            list = v > 0.7f ? &provider.win : v < 0.3f ? &provider.lose : &provider.equalPlay;
        }
    }
    if (list->empty()) {
        SetScenario(std::nullopt);
        return;
    }
    SetScenario(
        (*list)[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(list->size())))]);
}

// Score shares count only if the mode can finish by them. With 60 of 120 seconds gone and the best
// team at 8 of 10 points, the progress is 0.8, or 0.5 where team score ends nothing.
float MatchScenarioManager::MatchProgress() {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr || manager->GetMatchStatus() != MatchStatus::Active) {
        return 0.0f;
    }
    double progress = Share(manager->ElapsedSinceStatusChange(), manager->MatchMaxDuration);
    const GameFinishCause causes = manager->Settings().causesToFinish;
    if (EnumExtensions::IsFlagSet(causes, GameFinishCause::PlayerReachedMaxScore)) {
        const PlayerData* best = manager->GetHighestScoredPlayer();
        progress =
            std::max(progress, best != nullptr ? Share(best->Score(), manager->MaxPlayerScore()) : 0.0);
    }
    if (EnumExtensions::IsFlagSet(causes, GameFinishCause::TeamReachedMaxScore)) {
        const Team* best = manager->GetHighestScoredTeam();
        progress =
            std::max(progress, best != nullptr ? Share(best->GetTotalScore(), manager->MaxTeamScore()) : 0.0);
    }
    return static_cast<float>(progress);
}

void MatchScenarioManager::UpdateScenarioObjective(bool onlyIfChanged) {
    if (!scenario_) {
        return;
    }
    // Called before the early return because it is what moves Index. In the default timeline a
    // progress of 0 already moves it to the second entry, as 0 is not below the first entry's time
    // of 0.
    const bool moved = scenario_->IncrementObjective(MatchProgress());
    if (onlyIfChanged && !moved) {
        return;
    }
    const auto index = static_cast<std::size_t>(scenario_->Index);
    if (index >= scenario_->timeline.size() || !scenarioProvider) {
        return;
    }
    const MatchObjectiveInfo* info = scenarioProvider->Find(scenario_->timeline[index].objective);
    // An objective without an info leaves the previous Objective and the bots' difficulties in
    // force.
    if (info == nullptr) {
        return;
    }
    Objective = *info;
    UpdateAIDifficulty();
}

// The lead is taken from each bot's own side. With both ranges at -1 to 1 and blue trailing 3 to
// 5, a blue bot has a lead of -2 and plays Hard, a red one has 2 and plays Easy; a lead equal to
// either bound gives Medium.
void MatchScenarioManager::UpdateAIDifficulty() {
    if (Teams::Dict().size() < 2) {
        Engine::Debug::LogError("Teams.Dict not initialized yet.");
        return;
    }
    const std::uint8_t localTeam = Teams::LocalTeam();
    const float blue = TotalOf(1);
    const float red = TotalOf(2);
    // A copy, so a bot added or removed while difficulties are set cannot upset the loop.
    const std::vector<AI_Controller*> bots = AI_Controller::Spawned;
    for (AI_Controller* bot : bots) {
        const std::uint8_t team = bot->player ? bot->player->TeamID() : 0;
        const float lead = team == 1 ? blue - red : red - blue;
        // While the local team is 0, every bot is measured by the enemy range.
        const Lumio::Shared::Models::MinMaxFloat& range =
            localTeam != 0 && team == localTeam ? Objective.teammateScoreDelta : Objective.enemyScoreDelta;
        bot->SetDifficulty(lead < range.min   ? Difficulty::Hard
                           : lead > range.max ? Difficulty::Easy
                                              : Difficulty::Medium);
    }
}

void MatchScenarioManager::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    if (status != MatchStatus::Active) {
        return;
    }
    // The set-up read the table's first row, with no average to go by. Now the humans' average
    // selects the row, and the old range is kept to tell whether that made a difference.
    const Lumio::Shared::Models::MinMaxFloat remembered = TargetWinRate;
    const std::optional<int> average = AverageHumanTrophies();
    if (!average) {
        return;
    }
    if (std::optional<Lumio::Shared::Models::MinMaxFloat> target =
            TargetRange(TargetTable::WinRates, *average)) {
        TargetWinRate = *target;
    }
    if (MatchEventsHistory::IsReady && !TargetWinRate.Approximately(remembered)) {
        PickMatchScenario();
    }
    // Needed even after a fresh pick was skipped: a scenario chosen before the match was Active
    // has not been applied yet.
    if (scenario_) {
        UpdateScenarioObjective(false);
    }
}

// Ignores its arguments and reads both totals again, since the lead needs the two teams.
void MatchScenarioManager::OnTeamScoreChange(Team*, float, float) {
    UpdateAIDifficulty();
}

} // namespace Vorn::Gameplay
