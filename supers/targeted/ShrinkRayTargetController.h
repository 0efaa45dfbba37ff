#pragma once
// One hero's side of the shrink ray, made in advance under every hero a shrink ray may strike and kept
// for every later strike. A strike runs, in physics steps on every machine: the cast (the attacker aims
// both hands, a wavy ray with travelling circles reaches the target), the attack (the body parts pop
// smaller in pairs, then the whole render body shrinks), the sustain (the physics body is swapped for a
// small one where the hero is simulated, the hero deals less damage), the decay (the render body grows
// back), and, once the scaler finds room to grow, None again. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"
#include "hero/InteractableObject.h"
#include "supers/ICanBeTrapped.h"
#include "supers/targeted/ShrinkRayProperties.h"
#include "ui/sound/SoundGroupReference.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class LineRenderer;
class Transform;
class MeshRenderer;
} // namespace Engine

namespace Vorn::Character {
class Hero;
class HeroPhysicsScaler;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Super {

class ShrinkRay;

enum class ShrinkState : std::uint8_t { None = 0, ProjectileCasting = 1, Attack = 2, Sustain = 3, Decay = 4 };

class ShrinkRayTargetController : public SharedUtility::MonoSpawnable<ShrinkRayTargetController>,
                                  public ICanBeTrapped {
    ENGINE_TYPE("Vorn.Gameplay.Super.ShrinkRayTargetController")
public:
    static constexpr float PROJECTILE_CAST_DURATION = 1.5f;
    static constexpr float ATTACK_DURATION = 2.0f;
    static constexpr float DECAY_DURATION = 2.0f;

    ShrinkRayTargetController();
    /// Copies take the designer values; the target, the strike and the ray's points are their own.
    ShrinkRayTargetController& operator=(const ShrinkRayTargetController& other);
    static const Engine::FieldTable& DesignerFields();

    /// Puts the controller under its target, idle, in the registry; colours the ray for the local team
    /// and follows the target's slow motion.
    void SetUp(Character::Hero& target);
    /// Starts a strike of that shrink ray now.
    void Strike(ShrinkRay& superpower);
    /// Ends a running strike at once (None, with its state change).
    void Stop();

    ShrinkState State() const { return state; }
    bool IsTrapped() const override { return state != ShrinkState::None; }
    /// When the current strike's growth may begin (game time).
    float EndTime() const { return endTime; }

    // Designer.
    std::vector<Engine::Ref<Engine::MeshRenderer>> shrinkEffectCircles;
    Engine::Ref<Engine::LineRenderer> rayLineRenderer;
    UI::SoundIdentityReference raySfx;
    UI::SoundIdentityReferenceArray popSfx;
    Engine::AnimationCurve startCircleCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve endCircleCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve rayLineCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float shrinkCircleSpeed = 15.0f;
    Engine::Color blueCircleColor{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color redCircleColor{1.0f, 0.0f, 0.0f, 1.0f};

    Engine::Ref<Character::Hero> Hero;
    /// The shrink ray that struck last.
    Engine::Ref<ShrinkRay> Manager;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    using Organ = PhysicsUtility::BodyOrgan;

    static float Fraction(float value);
    static Engine::Transform* RenderBone(Character::Hero* hero, Organ organ);
    static std::optional<Engine::Vector3> RenderBreast(Character::Hero* hero);
    /// The state the clock (and, after the end, the room to grow) asks for.
    ShrinkState NextState(float now);
    void SetState(ShrinkState next);
    void OnStateChanged();
    void CastStep(float now);
    void RayStep(float now);
    /// Parts pop from `from` to `to` in pairs, then spring back as the whole body takes the new size.
    void AnimateParts(float t, float from, float to);
    void ResetParts();
    void ShuffleParts();
    void ShowRay(bool shown);
    void SetAttackMultiplier(float value);
    void PlayPop();
    /// Restarts the target's damage flash after `delay` seconds, if both still exist then.
    void FlashLater(float delay);
    void PopLater(float delay);
    bool TargetSimulated() const;

    /// Where the target is simulated; it goes with the hero.
    Engine::Ref<Character::HeroPhysicsScaler> heroScaler;
    ShrinkState state = ShrinkState::None;
    float projectileCastTime = 0.0f;
    float attackTime = 0.0f;
    float sustainTime = 0.0f;
    float decayTime = 0.0f;
    float endTime = 0.0f;
    ShrinkRayProperties props;
    std::vector<PhysicsUtility::BodyOrgan> scaleAnimationOrgans;
    std::vector<Engine::Vector3> rayLinePositions;
    bool followsSlowMotion_ = false;
};

} // namespace Vorn::Gameplay::Super
