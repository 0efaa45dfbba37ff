#include "foundation/core/DontDestroyOnLoad.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"

namespace SharedUtility {

void DontDestroyOnLoad::Awake() {
    MonoSingleton<DontDestroyOnLoad>::Awake();
    if (Inst() != this) {
        // When another root was bound at creation, the base handler has already scheduled the whole object.
        Engine::Object::DestroyImmediate(this);
        isBeingDestroyed = true;
        return;
    }
    transform()->SetParent(nullptr);
    Engine::Object::DontDestroyOnLoad(gameObject());
    for (const auto& prefab : prefabs) {
        if (!prefab) {
            continue;
        }
        Engine::GameObject* copy = Engine::Instantiate(prefab.Get(), transform());
        if (copy != nullptr) {
            copy->SetName(prefab->name());
        }
    }
}

void DontDestroyOnLoad::DestroyAll() {
    for (auto* root : Engine::FindObjectsOfType<DontDestroyOnLoad>()) {
        Engine::Object::Destroy(root->gameObject());
    }
}

void DontDestroyOnLoad::RemoveAll() {
    const Engine::Scene active = Engine::SceneManager::GetActiveScene();
    for (auto* root : Engine::FindObjectsOfType<DontDestroyOnLoad>()) {
        Engine::SceneManager::MoveGameObjectToScene(root->gameObject(), active);
    }
}

} // namespace SharedUtility
