#pragma once
// The ice ball's work on one target hero: it lives under the target from its first freeze on, serves every
// later freeze of that hero whichever ice ball casts it, and dies with the hero. A freeze runs on every
// machine from its own start: the sphere flies from the attacker's hands to the target's head
// (Anticipating), crystals grow on the body (Attack), the body stays still without gravity (Sustain), then
// the ice breaks. Hits shorten the sustain phase and fire ends it. Rules (damage, stillness, gravity)
// apply where the target is simulated; sound, particles and colours wherever there are graphics. Its
// physics-step work runs only while enabled, i.e. during a freeze. Main thread.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "foundation/core/MonoSpawnable.h"
#include "hero/HeroRenderBones.h"
#include "hero/IMatchForHero.h"
#include "models/MinMaxFloat.h"
#include "supers/ICanBeTrapped.h"
#include "supers/targeted/IceBallProperties.h"
#include "ui/sound/SoundGroupReference.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class FieldTable;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Super {

class IceBall;

enum class FreezeState : std::uint8_t { None = 0, Anticipating = 1, Attack = 2, Sustain = 3 };

class IceBallTargetController : public SharedUtility::MonoSpawnable<IceBallTargetController>,
                                public ICanBeTrapped,
                                public Character::IMatchEventListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.IceBallTargetController")
public:
    /// How long the attacker's hands aim before the sphere leaves them.
    static constexpr float HAND_AIM_DURATION = 0.06f;
    /// The shortest flight, so a sphere thrown point-blank is still seen.
    static constexpr float MinFlight = 0.15f;
    /// The radius of the freeze announced at impact.
    static constexpr float FreezeEventRadius = 2.0f;

    /// One crystal clinging to the body.
    struct ClingedParticle {
        Engine::Ref<Engine::Transform> trans;
        Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
        Engine::Vector3 localPosition;
        /// Per-axis phase of its shake.
        Engine::Vector3 random01;
    };

    IceBallTargetController() = default;
    /// A copy takes the designer's fields; its target and freeze are its own.
    IceBallTargetController& operator=(const IceBallTargetController& other);

    static const Engine::FieldTable& DesignerFields();

    /// Binds the controller to its target once: parents it to the hero and, with graphics, makes the
    /// crystals and places the splash on the head.
    void SetUp(Character::Hero& target);
    /// Starts (or restarts) a freeze cast by `superpower` now.
    void Freeze(IceBall& superpower);
    /// Ends the freeze at once: the ice breaks. Nothing when not frozen.
    void Unfreeze();
    /// Moves the end of the sustain phase by `seconds`, never before the end of the attack phase.
    void ModifySustainTime(float seconds);

    bool IsFrozen() const { return isFrozen_; }
    bool IsTrapped() const override { return isFrozen_; }
    FreezeState State() const { return state_; }
    IceBall* Manager() const { return manager_.Get(); }
    // The current freeze's phase boundaries, in game time.
    float ProjectileCastTime() const { return projectileCastTime_; }
    float FreezeTime() const { return freezeTime_; }
    float AttackTime() const { return attackTime_; }
    float SustainTime() const { return sustainTime_; }
    const std::vector<ClingedParticle>& Crystals() const { return particles_; }

    /// The target.
    Engine::Ref<Character::Hero> Hero;

    // Designer-set.
    Engine::Ref<Engine::Transform> iceSphere;
    Engine::Ref<Engine::Renderer> iceSphereMesh;
    Engine::Ref<Engine::ParticleSystem> splashParticles;
    Engine::Ref<Engine::ParticleSystem> iceBrakeParticles;
    std::vector<Engine::Ref<Engine::Transform>> iceParticlePrefabs;
    UI::SoundIdentityReference iceBallCast;
    UI::SoundIdentityReference iceBallImpact;
    UI::SoundIdentityReference iceBallCrashAnticipation;
    UI::SoundIdentityReference iceBallCrash;
    Engine::Color frozenColor{0.0f, 1.0f, 1.0f, 1.0f};
    std::int32_t iceParticleCount = 15;
    Lumio::Shared::Models::MinMaxFloat iceParticleScaleRange{0.7f, 2.0f};

    void OnPlayerTookDamage(Networking::IPlayerData* aggressor, Networking::IPlayerData* victim,
                            std::uint16_t value, std::uint8_t type, std::uint8_t flags) override;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void ProjectileStep(float now);
    void AttackStep(float now);
    void SustainStep(float now);
    void EnterState(FreezeState state);
    void SetFreezeValue(float value);
    void SetGravity(bool on);
    void PlaceCrystals();
    void ShowCrystals(bool shown);
    void BreakIce();
    void DealDamage(float factor);
    void OnFire(const Engine::Vector3& position, float radius);
    void Subscribe();
    void Unsubscribe();
    /// 1 when the attacker or the target is controlled here, else quieter.
    float LocalVolume() const;
    Character::Hero* Attacker() const;
    std::optional<Engine::Vector3> TargetHead();

    Engine::Ref<IceBall> manager_;
    IceBallProperties props_;
    bool isFrozen_ = false;
    FreezeState state_ = FreezeState::None;
    bool iceBallCasting_ = false;
    Engine::Vector3 iceBallCastPosition_;
    float projectileCastTime_ = 0.0f;
    float freezeTime_ = 0.0f;
    float attackTime_ = 0.0f;
    float sustainTime_ = 0.0f;
    float nextIterativeDamageTime_ = 0.0f;
    float particleShakeTrauma_ = 0.0f;
    bool isCrashAnticipationPlaying_ = false;
    bool listening_ = false;
    bool listeningFire_ = false;
    std::vector<ClingedParticle> particles_;
    std::shared_ptr<Engine::Mesh> cachedMesh_;
    Character::HeroRenderBonesCache targetBones_;
};

} // namespace Vorn::Gameplay::Super
