#pragma once
// The scene's speech boxes: the dialog canvas is loaded from its template on first use, under this object,
// and its boxes are found by id. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vorn::Gameplay::Tutorial {

class TutorialMonolog;

class TutorialMonologManager : public SharedUtility::MonoSingleton<TutorialMonologManager> {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialMonologManager")
public:
    std::vector<Engine::Ref<TutorialMonolog>> Monologs;
    std::string canvasPath = "Prefabs/Other/TutorialDialogCanvas";

    /// The scene manager's first box with the id; null when there is no manager or no such box.
    static TutorialMonolog* Get(std::string_view monologId);
    /// Loads the canvas unless it exists.
    void Init();
    /// Takes the canvas away; the next Get loads it again.
    void Despawn();

    Engine::GameObject* Spawned() const { return spawned_.Get(); }

    TutorialMonologManager& operator=(const TutorialMonologManager& other);
    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Ref<Engine::GameObject> spawned_;
};

} // namespace Vorn::Gameplay::Tutorial
