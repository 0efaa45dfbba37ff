/*
 * Finds speech boxes by id on a canvas that is spawned on demand. A lookup goes through the
 * singleton, has Init make sure the canvas exists, then scans the list Init collected from the
 * canvas's children. Init and Despawn change spawned_ and Monologs together, so a lookup after
 * Despawn rebuilds both.
 */
#include "missions/tutorial/TutorialMonologManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "missions/tutorial/TutorialMonolog.h"

namespace Vorn::Gameplay::Tutorial {

// Only the path is carried over; the spawned canvas and the box list stay with the object that
// built them.
TutorialMonologManager& TutorialMonologManager::operator=(const TutorialMonologManager& other) {
    MonoSingleton<TutorialMonologManager>::operator=(other);
    canvasPath = other.canvasPath;
    return *this;
}

const Engine::FieldTable& TutorialMonologManager::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("canvasPath", &TutorialMonologManager::canvasPath);
    return table;
}

TutorialMonolog* TutorialMonologManager::Get(std::string_view monologId) {
    TutorialMonologManager* manager = Inst();
    if (manager == nullptr) {
        Engine::Debug::LogError("TutorialMonologManager is null");
        return nullptr;
    }
    manager->Init();
    // With duplicate ids the earliest in the list wins, and refs that have gone null are skipped.
    for (const Engine::Ref<TutorialMonolog>& box : manager->Monologs) {
        if (TutorialMonolog* monolog = box.Get(); monolog != nullptr && monolog->Id == monologId) {
            return monolog;
        }
    }
    return nullptr;
}

void TutorialMonologManager::Init() {
    if (spawned_) {
        return;
    }
    const auto* canvas = Engine::Resources::Load<Engine::GameObject>(canvasPath);
    // A failed load leaves spawned_ unset, so the next Get tries the load again.
    if (canvas == nullptr) {
        Engine::Debug::LogError("Unable to load the dialog canvas " + canvasPath);
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(canvas, transform());
    copy->SetName(canvas->name());
    spawned_ = copy;
    Monologs.clear();
    for (TutorialMonolog* monolog : copy->GetComponentsInChildren<TutorialMonolog>(true)) {
        Monologs.emplace_back(monolog);
    }
}

void TutorialMonologManager::Despawn() {
    Engine::GameObject* canvas = spawned_.Get();
    if (canvas == nullptr) {
        return;
    }
    Engine::Object::Destroy(canvas);
    Monologs.clear();
    spawned_.Reset();
}

} // namespace Vorn::Gameplay::Tutorial
