#pragma once
// The electric strike: a press Super that stuns the nearest eligible enemy with a beam from the owner's
// hands and deals its damage in slices over the stun; a stunned hero passes the strike on to a nearby
// teammate of its own, up to a chain length. Per-target controllers are made in advance on every machine,
// one for each hero of another team (for every other hero when the owner's team is 0, which has no
// teammates), at the Super's start, at each hero's spawn and at each team change. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "hero/IMatchForHero.h"
#include "supers/SuperpowerBase.h"
#include "supers/targeted/ElectricStrikeProperties.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Super {

class ElectricStrikeTargetController;

class ElectricStrike : public SuperpowerBase, public Character::IMatchEventListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.ElectricStrike")
public:
    ElectricStrike() = default;
    /// A copy takes the designer's values; its subscriptions and hands are its own.
    ElectricStrike& operator=(const ElectricStrike& other);

    static const Engine::FieldTable& DesignerFields();

    /// The effect operation, on every machine: strikes the character's hero through its controller.
    void Strike(std::uint32_t characterNetId);
    /// Client calls (reliable): the strike, and one stunned hero passing it on to another.
    void RpcStrike(std::uint32_t characterNetId);
    void RpcInfect(std::uint32_t fromNetId, std::uint32_t toNetId);
    /// Sends RpcInfect, and infects here too where no client runs.
    void SendInfect(ElectricStrikeTargetController& from, ElectricStrikeTargetController& to);

    /// Makes the hero's controller unless it is the owner, a teammate or already has one.
    void TrySpawnTargetController(Character::Hero* target);
    void OnPlayerTeamChanged(Networking::IPlayerData* player, std::uint8_t teamId) override;

    /// Designer: the per-target controller's template.
    Engine::Ref<ElectricStrikeTargetController> controllerEtalon;
    ElectricStrikeProperties Props;
    /// The owner's render hands, left then right; set by the start routine.
    std::vector<Engine::Ref<Engine::Transform>> handTransforms;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Routine StartUp() override;

private:
    void OnHeroSpawned(Character::Hero* spawned);
    void Unsubscribe();

    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Super
