/*
 * Finds the scene's chicken spawner, registers its templates under network names, and finishes
 * every spawned batch by jointing body to ball. The lookup is cached in a static reference that
 * FindInstance refreshes.
 */
#include "match/modes/chicken/NetworkChickenSpawner.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ChickenController.h"
#include "hero/ChickenTarget.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/SpawnMethod.h"

namespace Vorn::Gameplay {

NetworkChickenSpawner* NetworkChickenSpawner::Inst() {
    return m_inst ? m_inst.Get() : FindInstance();
}

NetworkChickenSpawner* NetworkChickenSpawner::FindInstance() {
    // Cleared first, so a search that finds nothing gives null and not the previous spawner.
    m_inst = nullptr;
    // The spawner's object is hidden while it is switched off.
    for (NetworkChickenSpawner* spawner : Engine::FindObjectsOfType<NetworkChickenSpawner>(true)) {
        m_inst = spawner;
        break;
    }
    return m_inst.Get();
}

void NetworkChickenSpawner::Awake() {
    NetworkObjectSpawner<ChickenObject>::Awake();
    for (const Engine::Ref<ChickenObject>& chicken : templates) {
        // Empty template slots are skipped. The key is built from the object's name, so templates
        // need distinct names.
        if (chicken) {
            Netcode::SpawnRegistry::Register("Chicken/" + chicken->gameObject()->name(), chicken->gameObject());
        }
    }
}

std::vector<ChickenObject*> NetworkChickenSpawner::Spawn(int index, int maxCount) {
    std::vector<ChickenObject*> spawned = NetworkObjectSpawner<ChickenObject>::Spawn(index, maxCount);
    for (ChickenObject* chicken : spawned) {
        JoinBodyToSphere(*chicken);
    }
    return spawned;
}

void NetworkChickenSpawner::JoinBodyToSphere(ChickenObject& chicken) {
    auto* controller = chicken.gameObject()->GetComponentInChildren<Character::ChickenController>(true);
    Engine::Rigidbody* body = controller != nullptr ? controller->body.Get() : nullptr;
    Engine::Rigidbody* sphere = controller != nullptr ? controller->sphere.Get() : nullptr;
    // The joint check makes a repeated call harmless: a body that already has one is left alone.
    if (body == nullptr || sphere == nullptr || body->GetComponent<Engine::ConfigurableJoint>() != nullptr) {
        return;
    }
    // The body turns freely about the ball's centre and never leaves it.
    auto* joint = body->gameObject()->AddComponent<Engine::ConfigurableJoint>();
    joint->SetConnectedBody(sphere);
    // The anchor is the ball's centre in the body's local space, taken from their positions now.
    // Unrotated and unscaled, a body at height 1 and a ball at 0.4 give an anchor 0.6 below the
    // body.
    joint->SetAnchor(body->transform()->InverseTransformPoint(sphere->transform()->position()));
    // Freeing everything comes before the three locks; the other way round it would undo them.
    joint->SetAllMotions(Engine::ConfigurableJointMotion::Free);
    joint->SetXMotion(Engine::ConfigurableJointMotion::Locked);
    joint->SetYMotion(Engine::ConfigurableJointMotion::Locked);
    joint->SetZMotion(Engine::ConfigurableJointMotion::Locked);
}

const Engine::FieldTable& NetworkChickenSpawner::DesignerFields() {
    // Starts from the base spawner's fields, so those stay designer-editable too.
    static const auto table = Engine::FieldTable(&SpawnerFields())
                                  .Field("chickenFoodSpawner", &NetworkChickenSpawner::chickenFoodSpawner);
    return table;
}

} // namespace Vorn::Gameplay
