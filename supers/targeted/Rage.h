#pragma once
// The rage: a press Super for the hero's own side. A use spends the whole cost and puts the owner in rage
// for `duration`; while it lasts, teammates who come close catch it for the rest of the owner's rage. Rage
// controllers exist in advance, on every machine, for the owner and each teammate (made at start, when a
// hero spawns and when a player changes team); the rage reaches them through RpcApply. The authority
// decides the use and the infections; a dedicated server applies them itself, a host through its own
// client's call. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "hero/IMatchForHero.h"
#include "supers/SuperpowerBase.h"
#include "supers/targeted/RageProperties.h"

#include <cstdint>

namespace Vorn::Gameplay::Super {

class RageHeroController;
class RageTargetController;

class Rage : public SuperpowerBase, public Character::IMatchEventListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.Rage")
public:
    Rage() = default;
    Rage& operator=(const Rage& other);

    /// Whether the Super is a rage or derives from one (the practice room asks).
    static bool Is(const Character::Superpower& superpower);

    /// While the owner's controller is in rage, whether started or caught.
    bool IsInUse() const override;

    /// The effect on every machine: the controller of the networked identity `netId` takes the rage; the
    /// owner's own rage (not infected) also restarts the rage effect. An unknown id is logged.
    void Apply(std::uint32_t netId, bool infected, float duration);
    /// Gives the hero a controller when it is the owner or a teammate and has none yet.
    void TrySpawnTargetController(Character::Hero* hero);

    void OnPlayerTeamChanged(Networking::IPlayerData* player, std::uint8_t teamId) override;
    /// Stops the rage effect when the owner leaves Healthy (not headless).
    void OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState state) override;

    /// The owner's controller; null before the start-up has found it.
    RageTargetController* HeroRage() const;

    Engine::Ref<RageHeroController> controllerEtalon;
    Engine::Ref<Engine::ParticleSystem> rageFx;
    /// Shows the infection radius; part of rageFx.
    Engine::Ref<Engine::ParticleSystem> rageSphereFx;
    RageProperties Props;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    void RpcApply(std::uint32_t netId, bool infected, float duration);
    void OnHeroSpawned(Character::Hero* hero);
    /// The owner's use: when its button went down, it can pay and it is not raging already.
    void TryUse();
    /// Every 8th frame while more than a second of the owner's own rage is left.
    void Infect();
    void SendApply(std::uint32_t netId, bool infected, float duration);
    /// The owner's body scale (its physics body's where it is simulated, else its render skeleton's).
    float OwnerScale();

    Engine::Ref<RageTargetController> heroRage;
    bool listening_ = false;
    bool followingSpawns_ = false;
};

} // namespace Vorn::Gameplay::Super
