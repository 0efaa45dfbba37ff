#pragma once
// A hero's own particles on the phone: footprints and feet dust while grounded, the take-off and landing
// puff, dust on a sharp turn, smoke after a knock-out or kill, stars while unconscious, sparkles on the
// local hero's healing, and the power-punch glow on the charging hand. Its ground reading comes from the
// hero's shadow projector's ray, so it casts none itself; from that ray it also tells when the hero jumps and
// lands, which sound and camera follow. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/HeroPresentation.h"
#include "hero/Side.h"
#include "netplay/HealthState.h"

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

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay::Other {

class PlayerParticles : public Character::PlayerParticles {
    ENGINE_TYPE("Vorn.Gameplay.Other.PlayerParticles")
public:
    /// Between two jump tests (a take-off and the landing after it are at least this far apart).
    static constexpr float JumpCheckInterval = 0.4f;
    /// Only a ground this near counts for the jump test.
    static constexpr float JumpGroundRange = 2.0f;
    /// Between two turn tests.
    static constexpr float RunCheckInterval = 0.2f;
    /// A footprint every this squared distance of ground.
    static constexpr float FootprintSpacingSqr = 0.15f;

    PlayerParticles() = default;
    PlayerParticles& operator=(const PlayerParticles& other);

    Engine::Ref<DynamicSpriteShadowProjector> projector;
    Engine::Ref<Engine::ParticleSystem> jumpGroundPuff;
    Engine::Ref<Engine::ParticleSystem> runChangeDirection;
    Engine::Ref<Engine::ParticleSystem> smokeContinuous;
    Engine::Ref<Engine::ParticleSystem> footprint;
    Engine::Ref<Engine::ParticleSystem> regenerationParticles;
    Engine::Ref<Engine::ParticleSystem> starsParticles;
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
    /// The turning dust and both feet's steps.
    void SetMovementParticlesShown(bool shown) override;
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
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FeetStep(bool grounded);
    void Footprint(const Engine::Vector3& groundPoint, const Engine::Vector3& groundNormal);
    void DetectJump();
    void TurnDust();
    /// Makes the right-hand copies of the left-hand systems the template gives and hangs both on the bones.
    void PlaceOnBones();
    void OnKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType, std::uint8_t flags);
    void OnHealthChanged(Networking::NetworkCharacter* character, std::uint16_t health, int delta);
    void OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState state);
    bool IsOwn(const Networking::NetworkCharacter* character) const;
    void Puff(const Engine::Vector3& groundPoint);
    void SetGlows(bool left, bool right);
    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t damageType, std::uint8_t flags);

    Engine::Ref<Character::Hero> hero_;
    float jumpCheckTime_ = 0.0f;
    float prevGroundDistance_ = std::numeric_limits<float>::max();
    bool isJumping_ = false;
    bool isPowerPunching_ = false;
    float runCheckTime_ = 0.0f;
    Engine::Vector3 prevPosition_;
    Engine::Vector3 prevMovementDirectionNormalized_;
    Engine::Vector3 prevFootprintPos_;
    bool footprintSide_ = false;
    bool subscribed_ = false;
    static inline Engine::Ref<PlayerParticles> m_local;
};

} // namespace Vorn::Gameplay::Other
