#pragma once
// A designer-placed set of candidate positions on which the authority keeps a number of power-ups alive:
// it makes them from weighted templates, puts each on a random free position and, once a claimed one has
// been away for the group's respawn interval, brings it back on a free position at the next check (once a
// second). Nothing is made without a running mode. Clients get the power-ups as networked objects.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/ITaskListener.h"
#include "match/arena/PowerUpObject.h"
#include "models/MinMaxFloat.h"
#include "models/MinMaxInt.h"
#include "models/utility/RandomDrop.h"

#include <vector>

namespace Vorn::Gameplay {

/// Which power-up template to make, by weight.
using RandomPowerUp = Lumio::Utility::RandomDrop<Engine::Ref<PowerUpObject>>;

class PowerUpGroup : public Engine::Behaviour, public SharedUtility::ITaskListener {
    ENGINE_TYPE("Vorn.Gameplay.PowerUpGroup")
public:
    /// The most power-ups a group keeps, whatever its range and positions say.
    static constexpr int MaxPowerUps = 30;
    static constexpr float CheckInterval = 1.0f;

    PowerUpGroup() = default;
    /// A copy takes the designer's settings; what a live group drew and made stays with it.
    PowerUpGroup& operator=(const PowerUpGroup& other);

    Lumio::Shared::Models::MinMaxFloat targetRespawnInterval{10.0f, 20.0f};
    Lumio::Shared::Models::MinMaxInt targetMaxCount{1, 1};
    RandomPowerUp powerUpPrefabs;
    /// In the group's local space.
    std::vector<Engine::Vector3> positions;

    /// Drawn when created.
    int maxCount = 0;
    float respawnInterval = 0.0f;
    /// In creation order.
    std::vector<Engine::Ref<PowerUpObject>> spawned;
    /// One per position: the power-up lying there, or none.
    std::vector<Engine::Ref<PowerUpObject>> positionSlots;

    /// Authority with a running mode: tops the group up, then brings back those away long enough.
    void Check();
    /// Puts the power-up on a random position that is free or its own.
    void SetPosition(PowerUpObject& powerUp);
    /// A power-up that went off frees its position for the others while it is away.
    void OnActiveStateChanged(PowerUpObject* powerUp);

    void TaskInvoke() override { Check(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The indices a position is chosen from; shared by every group, only used inside SetPosition.
    static inline std::vector<int> freeSlots_;
};

const Engine::ValueType& DescribeValue(const RandomPowerUp*);

} // namespace Vorn::Gameplay
