#pragma once
// The flying saucer: a held Super. While the owner holds the Super button and can pay, the hero rides a
// saucer: its ragdoll is switched off and its pelvis follows the saucer, which flies on the move input and
// climbs or sinks on Jump and Dive. Holding Lift pulls props, chickens and other heroes inside a cylinder
// under the saucer up towards a point below it. Any damage but a punch, kick or headbutt ends the ride,
// and every landing locks the Super for 2 s. The authority flies it; clients learn of it through the two
// flags (whose hooks run the same setters) and the saucer's replicated pose. Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/gameplay/CylinderVolume.h"
#include "supers/SuperpowerBase.h"
#include "supers/saucer/UFOProperties.h"

#include <cstdint>

namespace Engine {
class Rigidbody;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class RigPreset;
}

namespace Vorn::Networking {
class NetworkTransform;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Super {

class UFODamageListener;
class UFORenderer;

class UFO : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.UFO")
public:
    static constexpr std::uint64_t IsActiveBit = 0x8;
    static constexpr std::uint64_t IsLiftingBit = 0x10;
    /// Where a saucer waits while nobody rides it.
    static constexpr Engine::Vector3 ParkingPosition{0.0f, -215.0f, 0.0f};
    /// Length of the ground probe.
    static constexpr float GroundRayLength = 30.0f;
    /// How far (per axis) the saucer may fly beyond the last ground point.
    static constexpr float BorderReach = 5.0f;
    /// The lock after every landing, seconds.
    static constexpr float LandingLock = 2.0f;

    UFO() = default;
    UFO& operator=(const UFO& other);

    bool IsInUse() const override { return m_isActive; }
    bool IsActive() const { return m_isActive; }
    /// Changes the flag only on a difference, then runs the activity change.
    void SetIsActive(bool value);
    bool IsLifting() const { return m_isLifting; }
    /// Changes the flag only on a difference, then raises OnLiftingChanged.
    void SetIsLifting(bool value);

    /// A ray straight down from `position` for 30 units against "Environment".
    static bool GroundRaycast(const Engine::Vector3& position, Engine::RaycastHit& hit);

    /// On the authority: hits on the rider other than punches, kicks and headbutts end the ride.
    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t type, std::uint8_t flags);

    /// Raised on every machine when IsActive changes.
    Engine::Event<> OnActiveChanged;
    /// Raised on every machine when IsLifting changes.
    Engine::Event<> OnLiftingChanged;

    /// The presentation template (designer-set).
    Engine::Ref<UFORenderer> rendererPrefab;
    /// The lift volume, in the saucer's local space (designer-set).
    CylinderVolume volume;
    UFOProperties Props;

    Engine::Ref<Engine::Transform> trans;
    /// The presentation copy; none on a headless machine.
    Engine::Ref<UFORenderer> rend;
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Ref<UFODamageListener> damageListener;
    Engine::Ref<Networking::NetworkTransform> netTrans;
    /// The rider's standing pose; taken on the authority at start-up.
    const Character::RigPreset* rigPreset = nullptr;
    Engine::Vector3 targetPosition;
    /// Game time before which the Super cannot be used.
    float disableUntilTime = 0.0f;
    float moveSpeed = 0.0f;
    float altitudeSpeed = 0.0f;
    Engine::Vector3 lastRaycastPos;
    /// The last ground point found below the saucer; all zero until the first hit.
    Engine::RaycastHit lastHit;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    void OnIsActiveSync(bool value);
    void OnIsLiftingSync(bool value);
    void ActivityChanged();
    void UpdateSteeringAssist();
    void FlightStart();
    void FlightStep();
    void FlightStop();
    void Lift(bool held, bool released);
    void Park();
    bool Inside(const Engine::Vector3& position) const;

    bool m_isActive = false;
    bool m_isLifting = false;
    bool listeningDamage_ = false;
};

} // namespace Vorn::Gameplay::Super
