#pragma once
// The chicken mode's rules on top of the match state machine: a chicken brought into a side's base scores
// for whoever carried it there (spread over the base's side when that is not the carrier's), taking it out
// loses the points again, and each side's total then settles to the number of chickens in its base,
// split in proportion to what its players had. Chickens exist only while the match is active. Main thread.

#include "engine/core/FieldTable.h"
#include "match/ModeManagerBase.h"

#include <functional>
#include <memory>

namespace Vorn::Gameplay {

class ChickenArenaBase;
class ChickenObject;
class Team;

class ChickenModeManager : public ModeManagerBase {
    ENGINE_TYPE("Vorn.Gameplay.ChickenModeManager")
public:
    /// Seconds without damage for a human carrier after a delivery.
    static constexpr float DeliveryImmunity = 0.5f;

    /// Filled by the bots: makes the chicken bot behaviour.
    static inline std::function<std::shared_ptr<AI_BehaviourBase>()> BotBehaviourFactory;

    ChickenModeManager() { m_GameplayMode = GameplayMode::Chicken; }
    ChickenModeManager& operator=(const ChickenModeManager& other);

    float scorePointsPerChicken = 1.0f;

    GameplayMode GetGameplayMode() const override { return GameplayMode::Chicken; }
    std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() override;
    Networking::NetworkCharacter* SpawnCharacter(PlayerData& player) override;
    void SetStatus(MatchStatus status) override;

    virtual void OnChickenEnteredBase(PlayerData* player, ChickenObject* chicken, ChickenArenaBase* chickenBase);
    virtual void OnChickenLeftBase(PlayerData* player, ChickenObject* chicken, ChickenArenaBase* chickenBase);

    /// Clears negative scores, then rescales the side's players so its total is its chicken count.
    static void VerifyTeamScore(Team& team);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnStartServer() override;
    void OnDestroy() override;

private:
    static void SwitchSpawners(bool on);
    void HandleEntered(PlayerData* player, ChickenObject* chicken, ChickenArenaBase* chickenBase) {
        OnChickenEnteredBase(player, chicken, chickenBase);
    }
    void HandleLeft(PlayerData* player, ChickenObject* chicken, ChickenArenaBase* chickenBase) {
        OnChickenLeftBase(player, chicken, chickenBase);
    }

    bool listening_ = false;
};

} // namespace Vorn::Gameplay
