#pragma once
// The turret gun: a press Super. Where its hero is simulated (the authority), a press with enough energy
// places a turret on the ground beside the hero: the player's idle turret when it has one, else a new
// networked one owned through the player's record. A placement that finds no free ground spends nothing.
// Main thread.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "supers/SuperpowerBase.h"
#include "supers/turret/TurretGunProperties.h"

#include <array>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay::Super {

class TurretGunController;

class TurretGun : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.TurretGun")
public:
    /// Candidate offsets in the hero's render breast space, in the order they are tried.
    static constexpr std::array<Engine::Vector3, 8> TrySpawnPoints{
        {{0, 0, 1}, {1, 0, 1}, {-1, 0, 1}, {0, 0, -1}, {1, 0, -1}, {-1, 0, -1}, {1, 0, 0}, {-1, 0, 0}}};

    TurretGun() = default;
    /// A copy takes the synchronised values and the turret template.
    TurretGun& operator=(const TurretGun& other);

    static const Engine::FieldTable& DesignerFields();

    /// The placement (authority): false, spending nothing, when too many of the player's turrets run or
    /// no offset is free.
    bool TrySpawn();
    /// The player's record net id (0 without one).
    std::uint32_t OwnerRecordNetId();

    Engine::Ref<TurretGunController> controllerPrefab;
    TurretGunProperties Props;

protected:
    void Update() override;
    Engine::Routine StartUp() override;
};

} // namespace Vorn::Gameplay::Super
