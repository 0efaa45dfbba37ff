#pragma once
// One per hero that a rage can reach: the owner and its teammates get one in advance, on every machine.
// The rage itself is a time stamp (rageUntilTime) that Apply can only push later; each frame every machine
// turns it into the same in-rage flag and tells the subclass when the flag changes. The end sound is
// started so that it finishes as the rage ends. Lives under its hero; main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"
#include "supers/targeted/RageProperties.h"
#include "ui/sound/SoundGroupReference.h"

#include <cstdint>
#include <limits>

namespace Netcode {
class NetworkIdentity;
}

namespace Vorn::Gameplay::Super {

class Rage;

class RageTargetController : public SharedUtility::MonoSpawnable<RageTargetController> {
    ENGINE_TYPE("Vorn.Gameplay.Super.RageTargetController")
public:
    RageTargetController() = default;
    RageTargetController& operator=(const RageTargetController& other);

    /// Where the rage is measured from and its sounds play.
    virtual Engine::Vector3 Position() const = 0;
    virtual std::uint8_t TeamId() const = 0;
    /// Not in rage already; subclasses add their own conditions.
    virtual bool CanBeInfected() const { return !inRage; }
    /// Takes the rage's tuning and pushes the rage's end to at least now + duration (every machine).
    virtual void Apply(Rage& rage, bool infected, float duration);
    virtual bool IsControlledLocally() const = 0;

    /// The net id of the networked identity above the controller (0 without one).
    std::uint32_t NetId() const;
    /// How many rages reached this controller on this machine.
    int AppliedCount() const { return appliedCount_; }

    UI::SoundIdentityReference rageStartSfx;
    UI::SoundIdentityReference rageEndSfx;
    UI::SoundIdentityReference rageInfectSfx;
    Engine::Ref<Netcode::NetworkIdentity> networkIdentity;
    /// Game time the rage ends at.
    float rageUntilTime = 0.0f;
    bool inRage = false;
    /// The current rage was caught from a teammate, not started.
    bool isInfected = false;
    /// The tuning of the rage that applied last.
    RageProperties Props;
    float rageEndSfxDuration = 0.0f;
    float nextRageEndSfxPlayTime = std::numeric_limits<float>::max();

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Finds the networked identity and the end sound's length; the registry is joined by the subclass's
    /// set-up (Initialize).
    void Awake() override;
    void Update() override;
    /// Runs whenever inRage changes.
    virtual void OnInRangeChanged() = 0;

    /// The rage that applied last (its owner's sounds play louder).
    Engine::Ref<Rage> lastRage;

private:
    int appliedCount_ = 0;
};

} // namespace Vorn::Gameplay::Super
