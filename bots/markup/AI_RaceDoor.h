#pragma once
// One door of a race door puzzle: a bot volume in the doorway. A locked door cannot be broken (its
// joints hold whatever pulls on them, its bodies may be made kinematic); an unlocked one breaks at the
// designer's limits. Bots learn a door's state only by reaching it: the first bot inside reveals it, and
// a locked door then closes its nav links so that bots plan through another doorway, until its
// re-enable timer hides the state again. The volume checks bots on the authority only.

#include "bots/AI_VolumeTrigger.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <limits>
#include <vector>

namespace Engine {
class FixedJoint;
class HingeJoint;
class OffMeshLink;
class Rigidbody;
} // namespace Engine

namespace Vorn::Gameplay {

class AI_RaceDoor : public AI_VolumeTrigger {
    ENGINE_TYPE("Vorn.Gameplay.AI_RaceDoor")
public:
    AI_RaceDoor() = default;
    /// A copy takes the designer's settings; it collects its own bodies when created.
    AI_RaceDoor& operator=(const AI_RaceDoor& other);
    static const Engine::FieldTable& DesignerFields();

    static constexpr float NoReEnable = std::numeric_limits<float>::max();

    std::vector<Engine::Ref<Engine::FixedJoint>> fixedJoints;
    std::vector<Engine::Ref<Engine::HingeJoint>> hingeJoints;
    std::vector<Engine::Ref<Engine::OffMeshLink>> navLinks;
    bool m_isLocked = false;
    bool setKinematicWhenLocked = false;
    bool setJointBreakForces = false;
    float unlockedBreakForce = 1000.0f;
    float unlockedBreakTorque = 1000.0f;
    bool reEnableNavMesh = false;
    /// Seconds after a locked door was revealed until its links come back.
    float reEnableNavMeshTimer = 20.0f;

    /// Raised with the door when a bot reveals it.
    Engine::Event<AI_RaceDoor*> OnStateRevealed;
    /// Game time at which the links come back; NoReEnable while none is pending.
    float enableNavMeshTimestamp = NoReEnable;
    /// The bodies on the joints' objects, collected once.
    std::vector<Engine::Ref<Engine::Rigidbody>> rigids;

    bool IsStateRevealed() const { return isStateRevealed_; }
    bool IsLocked() const { return m_isLocked; }
    /// A different value is stored and applied.
    void SetIsLocked(bool locked);

    /// Collects the bodies (unless it holds some) and applies the lock state.
    void Init();
    /// Applies the lock state to bodies and joints, opens the links and hides the state.
    void OnLockedUpdated();
    /// Shows the door's state once: a locked door closes its links (for a while with reEnableNavMesh).
    void Reveal(bool sendNotification);

    void OnVolumeEnter(AI_Controller* ai) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetLinksEnabled(bool enabled);

    bool isStateRevealed_ = false;
};

} // namespace Vorn::Gameplay
