#pragma once
// Where a networked object is placed when it is made or moved: a designer-set position, Euler rotation
// and scale, each applied only where its flag is set.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Vorn::Networking {

struct SpawnPoint {
    bool setPosition = true;
    bool setRotation = true;
    bool setScale = false;
    Engine::Vector3 position;
    /// Euler angles in degrees.
    Engine::Vector3 rotation;
    Engine::Vector3 scale = Engine::Vector3::one;

    /// A copy of the template at this place (the template's own position or rotation where a flag is
    /// off); the local scale is set only with setScale.
    Engine::GameObject* Spawn(const Engine::GameObject* original) const;
    template <class T>
    T* Spawn(const T* original) const {
        Engine::GameObject* copy = Spawn(original->gameObject());
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }
    /// Moves an existing object, each part only where its flag is set.
    void ApplyTo(Engine::GameObject& spawned) const;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Networking
