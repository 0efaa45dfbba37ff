#pragma once
// The persistence root: the first copy to wake becomes a persistent root object and makes its templates
// under itself; every later copy (arriving with another scene) removes itself.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"

#include <vector>

namespace SharedUtility {

class DontDestroyOnLoad : public MonoSingleton<DontDestroyOnLoad> {
    ENGINE_TYPE("SharedUtility.DontDestroyOnLoad")
public:
    /// Templates made under the root at its creation, in order, each named exactly as its template.
    std::vector<Engine::Ref<Engine::GameObject>> prefabs;

    /// Destroys, at the end of the frame, the object of every active root.
    static void DestroyAll();
    /// Moves the object of every active root into the active scene, so the next load unloads it.
    static void RemoveAll();

protected:
    void Awake() override;
};

} // namespace SharedUtility
