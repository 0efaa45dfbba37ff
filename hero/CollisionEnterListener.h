#pragma once
// Passes every contact that begins on its object to the handlers subscribed to it, so a component on a
// body part can listen to contacts without being a behaviour of that object.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision.h"

namespace Vorn::PhysicsUtility {

class CollisionEnterListener : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.PhysicsUtility.CollisionEnterListener")
public:
    using Handler = Engine::Event<const Engine::Collision&>::Handler;

    Engine::Event<const Engine::Collision&> onCollisionEnter;

    /// The object's listener (added when missing) with the handler subscribed.
    static CollisionEnterListener* AddListener(Engine::GameObject* object, const Handler& handler);
    /// Null when the object has no listener; else unsubscribes, destroying the listener once no handler is
    /// left.
    static CollisionEnterListener* RemoveListener(Engine::GameObject* object, const Handler& handler);

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

} // namespace Vorn::PhysicsUtility
