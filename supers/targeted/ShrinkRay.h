#pragma once
// The shrink ray: a press Super. The authority picks the nearest eligible enemy, pays the whole cost and
// tells every machine to strike it; the target's controller (made in advance, on every machine, for every
// hero of another team) then runs the ray, the shrink, the small time and the growth back. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "hero/IMatchForHero.h"
#include "supers/SuperpowerBase.h"
#include "supers/targeted/ShrinkRayProperties.h"

#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Vorn::Gameplay::Super {

class ShrinkRay : public SuperpowerBase, public Character::IMatchEventListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.ShrinkRay")
public:
    ShrinkRay() = default;
    ShrinkRay& operator=(const ShrinkRay& other);
    static const Engine::FieldTable& DesignerFields();

    /// Client call: strikes the character's hero. Logged and dropped where no client runs.
    void RpcStrike(std::uint32_t characterNetId);
    /// The effect on this machine: the hero's controller starts a strike; an error without one.
    void Strike(std::uint32_t characterNetId);
    /// A controller for the hero unless it is on the owner's team or already has one (whichever shrink
    /// ray made it). An owner of team 0 has no team: every other hero gets one.
    void TrySpawnTargetController(Character::Hero* target);
    void OnPlayerTeamChanged(Networking::IPlayerData* player, std::uint8_t teamId) override;

    /// Whether the hero's own Super resizes its body: such a hero is never a target.
    static bool CarriesResizeBodySuper(const Character::Hero& target);

    /// The per-target controller's template (designer).
    Engine::Ref<Engine::GameObject> controllerEtalon;
    ShrinkRayProperties Props;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Routine StartUp() override;

private:
    /// The use step, where the owner is simulated.
    void TryUse();
    void Listen(bool on);

    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Super
