#pragma once
// A floating platform that sinks under a load and comes back: a touch by a body on one of the target
// layers starts the sink routine, which waits, lowers the platform by drownedPosition over drownDuration,
// switches its collider off so that whatever stood on it falls, and after disabledDuration puts it back
// with its collider on. Touches while the routine runs change nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace Engine {
class Collider;
class Rigidbody;
struct Collision;
} // namespace Engine

namespace Vorn::Gameplay {

class WaterCollider : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.WaterCollider")
public:
    WaterCollider() = default;
    WaterCollider& operator=(const WaterCollider& other);

    Engine::LayerMask targetLayers{-1};
    /// Offset from the resting position when fully sunk.
    Engine::Vector3 drownedPosition{0.0f, -1.0f, 0.0f};
    float delay = 0.5f;
    float drownDuration = 2.0f;
    float disabledDuration = 1.0f;
    /// The resting position, taken when created.
    Engine::Vector3 defaultPosition;
    float startTimestamp = 0.0f;
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Ref<Engine::Collider> coll;

    bool IsDrowning() const { return drowning_; }
    /// Starts the sink routine unless one runs.
    void StartDrowning();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Routine Drown();
    void MoveTo(const Engine::Vector3& position);

    Engine::Coroutine routine_;
    bool drowning_ = false;
};

} // namespace Vorn::Gameplay
