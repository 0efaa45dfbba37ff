#pragma once
// Steers a match against bots along a scenario: a script of objectives over the match's progress, each
// saying by how much each team's bots should lead or trail. Whenever a team's score changes, every bot's
// difficulty is set so that the score difference follows the objective in force. The scenario comes from
// the arena's provider, chosen by the local player's recent win rate: a player who loses too often gets
// one from the winning list, one who wins too often one from the losing list. A scene singleton of the
// arena that works only where the match server runs; a headless server plays an equal-play scenario.
// Main thread.

#include "bots/difficulty/MatchScenario.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "match/MatchTypes.h"
#include "models/MinMaxFloat.h"

#include <optional>

namespace Vorn::Gameplay {

class MatchScenarioProvider;
class Team;

class MatchScenarioManager : public SharedUtility::MonoSingleton<MatchScenarioManager> {
    ENGINE_TYPE("Vorn.Gameplay.MatchScenarioManager")
public:
    /// Frames between two checks of the timeline during the match.
    static constexpr std::int32_t TimelineCheckFrames = 180;

    Engine::Ref<MatchScenarioProvider> scenarioProvider;

    /// The win-rate range the player should stay in.
    Lumio::Shared::Models::MinMaxFloat TargetWinRate;
    /// The player's recent win rate as last measured.
    float WinRate = 1.0f;
    /// The objective in force with its ranges.
    MatchObjectiveInfo Objective;

    const std::optional<MatchScenario>& Scenario() const { return scenario_; }
    /// A different scenario is stored (none included; an empty timeline counts as none); a new one
    /// starts at its first entry, applied at once while the match is Active.
    void SetScenario(std::optional<MatchScenario> scenario);

    void PickMatchScenario();
    /// Moves along the timeline by the match progress and applies the objective in force; with
    /// `onlyIfChanged`, only when the entry moved.
    void UpdateScenarioObjective(bool onlyIfChanged);
    /// Sets every bot's difficulty from the team scores and the objective.
    void UpdateAIDifficulty();
    /// The match progress from 0 to 1: the largest share of time, player score and team score that
    /// can end the running mode.
    static float MatchProgress();

    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    void OnTeamScoreChange(Team* team, float score, float oldScore);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Sets up once this machine hosts; a client, which never hosts here, removes the manager.
    void TrySetUp();
    void Subscribe(bool on);

    std::optional<MatchScenario> scenario_;
    bool setUp_ = false;
    bool subscribed_ = false;
    bool waitingForHistory_ = false;
};

} // namespace Vorn::Gameplay
