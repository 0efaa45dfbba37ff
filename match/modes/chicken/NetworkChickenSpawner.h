#pragma once
// The arena's chicken spawner: chickens from its templates at its spawn points while the chicken mode has
// it switched on (only while the match is active). It also names the arena's optional chicken-food
// spawner, which the mode switches with it. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "hero/ChickenObject.h"
#include "netplay/NetworkObjectSpawner.h"

#include <vector>

namespace Vorn::Gameplay {

class NetworkSceneObjectSpawner;

class NetworkChickenSpawner : public Networking::NetworkObjectSpawner<ChickenObject> {
    ENGINE_TYPE("Vorn.Gameplay.NetworkChickenSpawner")
public:
    /// The arena's chicken food, if it has any (designer-set).
    Engine::Ref<NetworkSceneObjectSpawner> chickenFoodSpawner;

    /// The spawner of the loaded scene, searched on first access; null when there is none.
    static NetworkChickenSpawner* Inst();
    static bool HasInstance() { return Inst() != nullptr; }
    /// Searches again, forgetting the stored one.
    static NetworkChickenSpawner* FindInstance();

    static const Engine::FieldTable& DesignerFields();

    /// The base batch; each new chicken gets the joint holding its body on its ball, which a template
    /// cannot carry.
    std::vector<ChickenObject*> Spawn(int index, int maxCount) override;
    /// Joins a chicken's body to its ball when it has both and no joint yet.
    static void JoinBodyToSphere(ChickenObject& chicken);

protected:
    /// Registers its chicken templates for spawning ("Chicken/" + template name), so clients can make theirs.
    void Awake() override;

private:
    static inline Engine::Ref<NetworkChickenSpawner> m_inst;
};

} // namespace Vorn::Gameplay
