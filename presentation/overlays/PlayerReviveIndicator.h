#pragma once
// The revive ring over a knocked-out hero: it fades in while no healthy enemy stands within 1.5 m, grows
// while a teammate revives the hero and fills with the hero's health. It is removed from heroes it can
// never concern (opponents, teams that cannot revive) 30 frames after the hero is ready. The status
// overlay on the same object tells it of the hero's readiness and states. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "netplay/HealthState.h"
#include "ui/sound/SoundGroupReference.h"

namespace Engine {
class FieldTable;
namespace UI {
class CanvasGroup;
class Image;
} // namespace UI
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class PlayerReviveIndicator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PlayerReviveIndicator")
public:
    /// An enemy's breast bone closer than this (m) hides the ring.
    static constexpr float EnemyDistance = 1.5f;
    static constexpr float EnemyCheckInterval = 0.25f;
    static constexpr float FirstEnemyCheck = 2.0f;
    /// Share of the way to its target the ring moves each frame.
    static constexpr float Approach = 0.35f;
    static constexpr int DecisionFrames = 30;
    /// Least time between two pops while a revive is under way (s).
    static constexpr float PopInterval = 0.16f;

    Engine::Ref<Engine::UI::CanvasGroup> unhealthyCanvasGroup;
    Engine::Ref<Engine::UI::Image> reviveSlider;
    UI::SoundIdentityReference revivePopSfx;
    Engine::Ref<Character::Hero> hero;
    float nextCheckTime = 0.0f;
    float nextRevivePopSfxTime = 0.0f;
    bool isThereAnEnemyNearby = false;
    Engine::Vector3 onBeingRevivedScale{1.6f, 1.6f, 1.6f};

    PlayerReviveIndicator() = default;
    PlayerReviveIndicator& operator=(const PlayerReviveIndicator& other);

    void OnHeroReady();
    void OnHealthStateChanged(Character::HealthState state);
    /// Removes the indicator and its group.
    void Destroy();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DecideIfWanted();
    /// Off when neither the decision nor the ring has work left.
    void IdleIfDone();
    bool EnemyNearby() const;
    /// Whether this phone plays the hero or the teammate nearest to it, who revives it.
    bool PopHeardHere() const;

    /// Frames left until the decision (0: none pending); counted here, not on the task scheduler, which
    /// this indicator would otherwise bring into being beside a host's authority.
    int decisionIn_ = 0;
    bool ringActive_ = false;
    bool removed_ = false;
};

} // namespace Vorn::Gameplay
