/*
 * Places objects at a designer-set pose, either by instantiating a template or by moving an object
 * that already exists. For a part whose flag is off, Spawn starts from the template's transform,
 * while ApplyTo leaves the object's own value alone.
 */
#include "netplay/SpawnPoint.h"

namespace Vorn::Networking {

Engine::GameObject* SpawnPoint::Spawn(const Engine::GameObject* original) const {
    if (original == nullptr) {
        return nullptr;
    }
    const Engine::Transform& from = *original->transform();
    const Engine::Vector3 at = setPosition ? position : from.position();
    const Engine::Quaternion turn = setRotation ? Engine::Quaternion::Euler(rotation) : from.rotation();
    Engine::GameObject* copy = Engine::Instantiate(original, at, turn);
    // Instantiate is given only position and rotation, so the scale has to follow on the finished
    // copy, if there is one.
    if (copy != nullptr && setScale) {
        copy->transform()->SetLocalScale(scale);
    }
    return copy;
}

void SpawnPoint::ApplyTo(Engine::GameObject& spawned) const {
    Engine::Transform& target = *spawned.transform();
    if (setPosition) {
        target.SetPosition(position);
    }
    if (setRotation) {
        target.SetRotation(Engine::Quaternion::Euler(rotation));
    }
    if (setScale) {
        target.SetLocalScale(scale);
    }
}

const Engine::FieldTable& SpawnPoint::DesignerFields() {
    // Built once, on the first call; later calls return the same table.
    static const auto table = Engine::FieldTable()
                                  .Field("setPosition", &SpawnPoint::setPosition)
                                  .Field("setRotation", &SpawnPoint::setRotation)
                                  .Field("setScale", &SpawnPoint::setScale)
                                  .Field("position", &SpawnPoint::position)
                                  .Field("rotation", &SpawnPoint::rotation)
                                  .Field("scale", &SpawnPoint::scale);
    return table;
}

} // namespace Vorn::Networking
