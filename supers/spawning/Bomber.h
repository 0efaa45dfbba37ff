#pragma once
// The bomber: a press Super that drops a bomb of the shared pool at its hero. Where the hero is simulated
// (the authority) a press pays the whole cost first, then drops; the owner's armed and burning bombs are
// recounted at every bomb's change, and at maxSpawnedCount the Super cannot be used (its button shows
// it). The plant reaches every client through RpcPlant, which grows the backpack. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/InteractableObject.h"
#include "supers/SuperpowerBase.h"
#include "supers/spawning/BomberProperties.h"

#include <cstdint>

namespace Vorn::Gameplay::Super {

class BomberBomb;
class BomberFX;

class Bomber : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.Bomber")
public:
    /// The skin area the backpack covers.
    static constexpr std::uint32_t BackArea = 32;

    Bomber() = default;
    /// A copy takes the synchronised values and the designer's fields.
    Bomber& operator=(const Bomber& other);

    static const Engine::FieldTable& DesignerFields();

    /// Authority: drops a bomb at the spawn organ and tells every client of the plant.
    void Spawn();
    /// The client call: refused (and logged) where no client runs.
    void RpcPlant();
    /// The plant on every machine: the backpack grows where there is one.
    void Plant();
    /// Authority: recounts the owner's armed and burning bombs.
    void OnStateChanged(BomberBomb* bomb);
    /// The owner's bombs that are not Idle.
    int CountOwnBombs();
    std::uint32_t OverrideSkinVisibility(std::uint32_t visible) override;
    int PlantRuns() const { return plantRuns_; }

    BomberProperties Props;
    Engine::Ref<BomberBomb> bombEtalon;
    Engine::Ref<BomberFX> fxEtalon;
    PhysicsUtility::BodyOrgan spawnOrgan = PhysicsUtility::BodyOrgan::Breast;
    Engine::Vector3 spawnPosition;
    Engine::Vector3 spawnForce;
    /// The backpack copy under this Super; none on a headless server.
    Engine::Ref<BomberFX> fx;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Routine StartUp() override;

private:
    int plantRuns_ = 0;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Super
