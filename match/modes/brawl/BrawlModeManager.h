#pragma once
// The brawl's rules on top of the match state machine: a knock-out scores 1 and a kill 2 for the
// aggressor, and a killed hero (a knocked-out one only while the target-score countdown runs) loses its
// whole score and drops it as pickups around its body, at most eight, so the lead can change hands.
// Pickups expire after a while and return to the pool. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "match/ModeManagerBase.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vorn::Gameplay {

class BrawlPointObject;

class BrawlModeManager : public ModeManagerBase {
    ENGINE_TYPE("Vorn.Gameplay.BrawlModeManager")
public:
    /// Filled by the bots: makes the brawl bot behaviour.
    static inline std::function<std::shared_ptr<AI_BehaviourBase>()> BotBehaviourFactory;

    BrawlModeManager() { m_GameplayMode = GameplayMode::Brawl; }
    BrawlModeManager& operator=(const BrawlModeManager& other);

    Engine::Ref<BrawlPointObject> pointTemplate;
    float knockOutScorePoints = 1.0f;
    float killScorePoints = 2.0f;
    int maxPointSpawnCountPerPlayer = 8;
    float maxPointLifetime = 25.0f;

    GameplayMode GetGameplayMode() const override { return GameplayMode::Brawl; }
    void OnActive() override;
    std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() override;

    virtual void OnPlayerKnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                                  std::uint8_t flags);
    virtual void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                                std::uint8_t flags);

    /// Authority: the player's score is lost and dropped as pickups around its chest.
    void SpawnPoints(PlayerData& player);
    /// After the highlight cinematic: each pickup shows exactly when it is active.
    void OnSuperCoolCompeted();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnStartServer() override;
    /// Unless headless, follows the highlight's end (SuperCoolEffect::OnStop).
    void Start() override;
    void OnDestroy() override;

private:
    void Reward(PlayerData* aggressor, float points, float immunity);
    void HandleKnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags) {
        OnPlayerKnockOut(aggressor, victim, type, flags);
    }
    void HandleKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags) {
        OnPlayerKilled(aggressor, victim, type, flags);
    }

    bool listening_ = false;
    bool followingHighlight_ = false;
};

} // namespace Vorn::Gameplay
