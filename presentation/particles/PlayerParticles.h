#pragma once
// A hero's own particles on the phone: the feet dust while grounded, the take-off and landing puff, and
// the power-punch glow on the charging hand. Its ground reading comes from the hero's shadow projector's
// ray, so it casts none itself; from that ray it also tells when the hero jumps and lands, which sound
// and camera follow. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/HeroPresentation.h"
#include "hero/Side.h"

#include <cstdint>
#include <limits>
#include <vector>

class DynamicSpriteShadowProjector;

namespace Engine {
class GameObject;
class ParticleSystem;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Other {

class PlayerParticles : public Character::PlayerParticles {
    ENGINE_TYPE("Vorn.Gameplay.Other.PlayerParticles")
public:
    /// Between two jump tests (a take-off and the landing after it are at least this far apart).
    static constexpr float JumpCheckInterval = 0.4f;
    /// Only a ground this near counts for the jump test.
    static constexpr float JumpGroundRange = 2.0f;

    PlayerParticles() = default;
    PlayerParticles& operator=(const PlayerParticles& other);

    Engine::Ref<DynamicSpriteShadowProjector> projector;
    Engine::Ref<Engine::ParticleSystem> jumpGroundPuff;
    Engine::Ref<Engine::ParticleSystem> leftFeetStep;
    Engine::Ref<Engine::ParticleSystem> rightFeetStep;
    Engine::Ref<Engine::GameObject> leftPowerPunch;
    Engine::Ref<Engine::GameObject> rightPowerPunch;
    bool m_disabled = false;

    /// Every live instance, in creation order.
    static inline std::vector<Engine::Ref<PlayerParticles>> Spawned;
    /// Raised when the hero leaves the ground and when it lands again; handlers' exceptions are logged.
    static inline Engine::ClassEvent<PlayerParticles*> OnJumpedStart;
    static inline Engine::ClassEvent<PlayerParticles*> OnJumpEnd;

    /// The instance on the locally controlled hero, or null.
    static PlayerParticles* Local();

    bool Disabled() const { return m_disabled; }
    /// Switching on stops the feet dust and puts out both glows.
    void SetDisabled(bool value);
    Character::Hero* Hero() const { return hero_.Get(); }
    /// 0.6 times the hero's render scale.
    float JumpDistance() const;
    bool IsJumping() const { return isJumping_; }
    bool IsPowerPunching() const { return isPowerPunching_; }

    /// The authority's word that the hero's power punch started or ended, on the given hand.
    void OnPowerPunchChange(Character::Hero* hero, bool value, Character::Side side);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FeetStep(bool grounded);
    void DetectJump();
    void Puff(const Engine::Vector3& groundPoint);
    void SetGlows(bool left, bool right);
    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t damageType, std::uint8_t flags);

    Engine::Ref<Character::Hero> hero_;
    float jumpCheckTime_ = 0.0f;
    float prevGroundDistance_ = std::numeric_limits<float>::max();
    bool isJumping_ = false;
    bool isPowerPunching_ = false;
    bool subscribed_ = false;
    static inline Engine::Ref<PlayerParticles> m_local;
};

} // namespace Vorn::Gameplay::Other
