#pragma once
// One hero's side of the electric strike: it lives under the target hero (from the moment a strike could
// reach it, whichever electric strike made it) and runs each strike's beam and stun in the physics step.
// Where the target is simulated it holds the hero still, schedules the damage slices and passes the
// strike on to the nearest teammate in reach that has not been stunned for half a second. Main thread.

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "foundation/core/MonoSpawnable.h"
#include "hero/InteractableObject.h"
#include "supers/targeted/ElectricStrikeProperties.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Super {

class ElectricStrike;
class ElectricStrikeSkeletonEffect;

enum class ElectricState : std::uint8_t { None = 0, ProjectileCasting = 1, Stunt = 2 };

class ElectricStrikeTargetController : public SharedUtility::MonoSpawnable<ElectricStrikeTargetController> {
    ENGINE_TYPE("Vorn.Gameplay.Super.ElectricStrikeTargetController")
public:
    /// Seconds the beam takes to reach the target.
    static constexpr float BeamDuration = 0.2f;
    /// Seconds after its last stun before a hero can be infected again.
    static constexpr float InfectionCooldown = 0.5f;

    ElectricStrikeTargetController() = default;
    /// A copy takes the designer's values; the target and the strike in progress are its own.
    ElectricStrikeTargetController& operator=(const ElectricStrikeTargetController& other);

    static const Engine::FieldTable& DesignerFields();

    /// Binds the controller to its target and parents it there; idle until struck.
    void SetUp(Character::Hero& target);
    /// A strike from the hands (two origins) or an infection (one origin, a body part of the infecting
    /// hero); the target may pass it on to `maxInfectionCount` more heroes.
    void Strike(ElectricStrike& superpower, int maxInfectionCount,
                const std::vector<Engine::Ref<Engine::Transform>>& originTrans);
    /// Strikes `target` from this hero's nearest body part, then passes nothing more on.
    void Infect(ElectricStrikeTargetController& target);
    /// Ends the strike at once.
    void Stop();
    /// The target's render part among head, pelvis, hands and knees nearest to the point.
    Engine::Transform* GetNearestOrgan(const Engine::Vector3& worldPos) const;

    ElectricState State() const { return state; }
    float EndTime() const { return endTime; }
    /// How many strikes this controller has taken (one per machine per strike).
    int Strikes() const { return strikes_; }

    // Designer.
    Engine::Ref<Engine::LineRenderer> electricBeam;
    Engine::Ref<Engine::AudioSource> electricStrikeContinuous;
    Engine::Ref<ElectricStrikeSkeletonEffect> skeletonEffectPrefab;
    UI::SoundIdentityReferenceArray electricStrikeShort;

    Engine::Ref<ElectricStrikeSkeletonEffect> skeletonEffect;
    Engine::Ref<Character::Hero> Hero;
    Engine::Ref<ElectricStrike> Manager;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void SetState(ElectricState next);
    void OnStateChanged(ElectricState previous);
    void BeamStep(float now);
    void StunStep(float now);
    void InfectionCheck();
    void ScheduleDamage();
    void PlayZap(float volumeMultiplier);
    Engine::Vector3 OriginPoint() const;
    bool FromHands() const { return originTransforms.size() == 2; }
    bool TargetSimulated() const;

    ElectricState state = ElectricState::None;
    ElectricStrikeProperties props;
    float infectionRadius = 0.0f;
    int maxInfections = 0;
    float projectileCastTime = 0.0f;
    float startTime = 0.0f;
    float endTime = 0.0f;
    std::vector<Engine::Ref<Engine::Transform>> originTransforms;
    Engine::Ref<Engine::Transform> strikeOrgan;
    std::array<Engine::Vector3, 2> beamPositions{};
    std::array<PhysicsUtility::BodyOrgan, 6> possibleStrikeOrgans{
        PhysicsUtility::BodyOrgan::Head,     PhysicsUtility::BodyOrgan::Pelvis,
        PhysicsUtility::BodyOrgan::LeftHand, PhysicsUtility::BodyOrgan::RightHand,
        PhysicsUtility::BodyOrgan::LeftKnee, PhysicsUtility::BodyOrgan::RightKnee};
    float defaultContineousVolume = 1.0f;
    int strikes_ = 0;
};

} // namespace Vorn::Gameplay::Super
