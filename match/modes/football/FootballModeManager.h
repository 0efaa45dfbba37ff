#pragma once
// The football's rules on top of the match state machine: the ball in a goal scores 1 for its last
// shooter or striker (within 4 s; else the nearest player off the goal's side), with an assist from a
// pass shortly before; 4 s later every hero and the ball go back to their spawn points. The goalkeeper
// and ball-owner ids are synchronised for the clients' presentation. Main thread.

#include "match/ModeManagerBase.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace Vorn::Gameplay {

class Goalpost;

class FootballModeManager : public ModeManagerBase {
    ENGINE_TYPE("Vorn.Gameplay.FootballModeManager")
public:
    static constexpr std::uint64_t BlueGoalkeeperBit = 0x20;
    static constexpr std::uint64_t RedGoalkeeperBit = 0x40;
    static constexpr std::uint64_t BallOwnerBit = 0x80;
    static constexpr float ROUND_RESET_DELAY = 4.0f;
    static constexpr float NoRoundReset = std::numeric_limits<float>::max();
    static constexpr float ScorerWindow = 4.0f;
    static constexpr float AssistWindow = 15.0f;

    /// Filled by the bots: makes the football bot behaviour.
    static inline std::function<std::shared_ptr<AI_BehaviourBase>()> BotBehaviourFactory;

    FootballModeManager() { m_GameplayMode = GameplayMode::Football; }
    FootballModeManager& operator=(const FootballModeManager& other);

    /// The running manager when it is a football one; null while another mode runs.
    static FootballModeManager* Instance();

    std::uint8_t BlueGoalkeeperControllerId() const { return m_blueGoalkeeperControllerId; }
    void SetBlueGoalkeeperControllerId(std::uint8_t value);
    std::uint8_t RedGoalkeeperControllerId() const { return m_redGoalkeeperControllerId; }
    void SetRedGoalkeeperControllerId(std::uint8_t value);
    std::uint8_t BallOwnerControllerId() const { return m_ballOwnerControllerId; }
    void SetBallOwnerControllerId(std::uint8_t value);

    float NextRoundStart() const { return nextRoundStart; }
    bool IsRoundResetPending() const;

    /// Authority: scores when the ball has just entered the goal.
    void OnGoalpostIsInsideValueChanged(Goalpost* goal);

    GameplayMode GetGameplayMode() const override { return GameplayMode::Football; }
    void OnActive() override;
    std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() override;
    Networking::NetworkCharacter* SpawnCharacter(PlayerData& player) override;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void OnStartServer() override;
    void OnDestroy() override;

private:
    void OnBlueGoalkeeperControllerIdChange(std::uint8_t value);
    void OnRedGoalkeeperControllerIdChange(std::uint8_t value);
    void OnBallOwnerControllerIdChange(std::uint8_t value);
    void ResetRound();
    /// Stores a changed id with its dirty bit; false when it is unchanged.
    bool StoreControllerId(std::uint8_t& field, std::uint8_t value, std::uint64_t bit);

    std::uint8_t m_blueGoalkeeperControllerId = 0;
    std::uint8_t m_redGoalkeeperControllerId = 0;
    std::uint8_t m_ballOwnerControllerId = 0;
    float nextRoundStart = NoRoundReset;
    bool listening_ = false;

    static inline Engine::Ref<FootballModeManager> instance;
};

} // namespace Vorn::Gameplay
