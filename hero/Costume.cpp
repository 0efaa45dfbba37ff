/*
 * Dresses the hero's body from the costume object placed under the hero's root. Init is reached
 * from Awake or by a direct call, and only the first one does the work. It clears away rival
 * costumes first, then finds the body renderer and hands over whatever the two set flags ask for.
 */
#include "hero/Costume.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/HeroPresentation.h"

namespace Vorn::Character {

void Costume::Init() {
    if (inited) {
        return;
    }
    // Set before the work, so an early return is final too: a body that appears later is not
    // dressed by another call.
    inited = true;
    Engine::Transform* parent = transform()->parent();
    if (parent == nullptr) {
        Engine::Debug::Log(
            "Costume should be instantiated as a child of a heroRoot transform, destroying the GO");
        Engine::Object::Destroy(gameObject());
        return;
    }
    // The search takes in the costume itself, so it has to be skipped or it would destroy its own
    // object.
    for (Costume* other : parent->gameObject()->GetComponentsInChildren<Costume>(true)) {
        if (other != this) {
            Engine::Object::Destroy(other->gameObject());
        }
    }
    if (!setSkinnedMesh && !setMaterials) {
        return; // the body keeps its look, so it need not be there
    }
    // The renderer beside the PlayerSkinnedMesh is preferred. Without that component the first
    // skinned renderer found under the parent is used.
    PlayerSkinnedMesh* playerMesh = parent->gameObject()->GetComponentInChildren<PlayerSkinnedMesh>(true);
    Engine::SkinnedMeshRenderer* body =
        playerMesh != nullptr
            ? playerMesh->GetComponent<Engine::SkinnedMeshRenderer>()
            : parent->gameObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    if (body == nullptr) {
        Engine::Debug::LogError("No skinned mesh renderer was found for the costume " + gameObject()->name());
        return;
    }
    // The flag decides, not the pointer: with it on and no mesh given, the body's mesh is set to
    // null.
    if (setSkinnedMesh) {
        body->SetSharedMesh(skinnedMesh);
    }
    if (setMaterials) {
        body->SetMaterials(materials);
        if (playerMesh != nullptr) {
            playerMesh->OnMaterialsChanged();
        }
    }
}

const Engine::FieldTable& Costume::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("setSkinnedMesh", &Costume::setSkinnedMesh)
                                  .Field("setMaterials", &Costume::setMaterials);
    return table;
}

} // namespace Vorn::Character
