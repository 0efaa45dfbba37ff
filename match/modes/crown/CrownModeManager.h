#pragma once
// The crown mode's state machine: the base match rules, plus (on the authority) the crown spawner
// running only while the match is active, every worn crown scoring for its wearer on one clock, and
// the wearers' walk speed and damage grace following each owner change. Main thread.

#include "engine/core/FieldTable.h"
#include "match/ModeManagerBase.h"

#include <memory>

namespace Vorn::Gameplay {

class AI_BehaviourBase;
class CrownObject;

class CrownModeManager : public ModeManagerBase {
    ENGINE_TYPE("Vorn.Gameplay.CrownModeManager")
public:
    /// The walk-speed factor the crown sets on every hero.
    static constexpr const char* SpeedKey = "crown";
    /// Seconds a human who takes a crown ignores damage.
    static constexpr float TakeGraceSeconds = 1.0f;

    CrownModeManager() { m_GameplayMode = GameplayMode::Crown; }
    CrownModeManager& operator=(const CrownModeManager& other);

    /// Seconds between two scoring ticks.
    float scoreUpdateFreaquency = 1.0f;
    /// Score per tick for each crown worn.
    float scorePointsPerUpdate = 1.0f;
    float crownOwnerSpeedMultiplier = 0.8f;
    float crownOwnerAISpeedMultiplier = 0.8f;
    /// Game time of the last scoring tick (authority).
    float lastScoreUpdateTimestamp = 0.0f;

    GameplayMode GetGameplayMode() const override { return GameplayMode::Crown; }
    void OnActive() override;
    void SetStatus(MatchStatus status) override;
    /// A new crown bot behaviour from the bots' maker; null while there is none.
    std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() override;
    /// Authority: walk-speed factors of every hero, and the new human wearer's damage grace.
    void OnCrownOwnerChanged(PlayerData* owner, PlayerData* prevOwner, CrownObject* crown);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopSpawner();
    bool listening_ = false;
};

} // namespace Vorn::Gameplay
