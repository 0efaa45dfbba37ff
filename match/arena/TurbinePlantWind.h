#pragma once
// The turbine plant's wind: a strength from 0 (still) to 1 (full) that the authority drives and every
// peer follows. While it blows, the blades turn everywhere, and on the authority it pushes the healthy
// heroes in its wind volumes (outside its ignore volumes) and the loose wind objects, with a height curve
// and a noise of its own.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"
#include "match/MatchTypes.h"
#include "models/MinMaxFloat.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Joint;
class NavMeshObstacle;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::PhysicsUtility {
class InteractableObject;
}

namespace Vorn::Gameplay {

class Hero_VolumeTrigger;

/// A prop the wind pushes while it has no joint holding it.
class TurbinePlantWindObject : public SharedUtility::MonoSpawnable<TurbinePlantWindObject> {
    ENGINE_TYPE("Vorn.Gameplay.TurbinePlantWindObject")
public:
    Engine::Ref<PhysicsUtility::InteractableObject> io;
    Engine::Ref<Engine::Joint> joint;
    float forceMultiplier = 10.0f;

    static const Engine::FieldTable& DesignerFields();
};

class TurbinePlantWind : public Networking::NetworkObject<TurbinePlantWind> {
    ENGINE_TYPE("Vorn.Gameplay.TurbinePlantWind")
public:
    using MinMaxFloat = Lumio::Shared::Models::MinMaxFloat;
    static constexpr std::uint64_t StrengthBit = 0x1;
    /// Strengths at or below this count as still.
    static constexpr float Epsilon = 1e-4f;

    std::vector<Engine::Ref<Hero_VolumeTrigger>> ignoreVolumes;
    std::vector<Engine::Ref<Hero_VolumeTrigger>> windVolumes;
    Engine::Ref<Engine::Transform> bladesTransform;
    /// The force at full strength.
    Engine::Vector3 windForce;
    /// Degrees per second at full strength.
    Engine::Vector3 bladesRotation{0.0f, -720.0f, 0.0f};
    float heroFlyForce = 1.0f;
    Engine::AnimationCurve forceYMultiplier = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve noiseYMultiplier = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    /// Heights mapped onto the curves' 0..1.
    MinMaxFloat positionRangeY{2.0f, 10.0f};
    Engine::Vector3 noiseForceAmplitude{1.0f, 1.0f, 1.0f};
    float noiseFrequency = 0.5f;

    float Strength() const { return m_Strength; }
    /// Authority: a different value is synchronised and switches the volumes on exactly while it blows.
    void SetStrength(float strength);

    bool IgnoreHero(const Character::Hero& hero) const;
    bool IgnoreObject(const Engine::Vector3& position) const;
    void ApplyWindForce(Character::Hero& hero);
    void ApplyWindForce(TurbinePlantWindObject& object);
    void ApplyWindNoise(Character::Hero& hero);

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnStrengthChange(float strength);
    void SwitchVolumes(bool on);
    bool InWind(const Character::Hero& hero) const;
    bool ObjectInWind(const Engine::Vector3& position) const;
    float HeightFactor(float height) const;

    float m_Strength = 0.0f;
};

/// Authority: calm for the initial delay, then spin-ups, full wind, spin-downs and calm in turn while the
/// match is active; still otherwise.
class TurbinePlantWindController : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.TurbinePlantWindController")
public:
    using MinMaxFloat = Lumio::Shared::Models::MinMaxFloat;

    MinMaxFloat idleDuration{15.0f, 20.0f};
    MinMaxFloat spinDuration{10.0f, 25.0f};
    Engine::AnimationCurve attackCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve decayCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float attackDuration = 3.0f;
    float decayDuration = 7.0f;
    float initialDelay = 0.0f;

    Engine::Ref<TurbinePlantWind> wind;
    float nextStateTime = 0.0f;
    MinMaxFloat accelTime;
    MinMaxFloat targetStrength;
    Engine::AnimationCurve accelCurve;

    void OnMatchStatusChange(MatchStatus old, MatchStatus status);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool active_ = false;
};

/// A vent's prop stays out of the wind, and its navigation obstacle off, until it has moved away.
class TurbinePlantWindVentObject : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.TurbinePlantWindVentObject")
public:
    Engine::Ref<Engine::NavMeshObstacle> toEnable;
    Engine::Ref<TurbinePlantWindObject> windObject;
    float targetDistance = 1.0f;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Transform> targetTrans;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vorn::Gameplay
