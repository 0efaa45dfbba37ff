#pragma once
// The ice ball: a press Super. Where its hero is simulated (the authority), a press with enough energy
// and free hands freezes the nearest eligible enemy: the whole cost is paid, the client call names the
// target's character to every client, and a dedicated server runs the freeze itself. Every machine runs
// the freeze on the target's own controller (IceBallTargetController), made on the target's first freeze.
// Main thread.

#include "engine/core/Ref.h"
#include "supers/SuperpowerBase.h"
#include "supers/targeted/IceBallProperties.h"

#include <cstdint>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay::Super {

class IceBallTargetController;

class IceBall : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.IceBall")
public:
    IceBall() = default;
    /// A copy takes the synchronised values and the controller template.
    IceBall& operator=(const IceBall& other);

    static const Engine::FieldTable& DesignerFields();

    /// The client call: every client freezes the character with that net id. Refused (and logged) where
    /// no client runs.
    void RpcFreeze(std::uint32_t characterNetId);
    /// The effect, on every machine: the character's controller (made under this Super on first use)
    /// starts its freeze. Nothing for a net id no character has.
    void Freeze(std::uint32_t characterNetId);
    /// How many effects this machine ran.
    int FreezeRuns() const { return freezeRuns_; }

    /// The per-target controller's template.
    Engine::Ref<IceBallTargetController> controllerEtalon;
    IceBallProperties Props;

protected:
    void Awake() override;
    /// The use step.
    void Update() override;
    Engine::Routine StartUp() override;

private:
    int freezeRuns_ = 0;
};

} // namespace Vorn::Gameplay::Super
