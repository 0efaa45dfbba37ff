#pragma once
// A settings asset: a plain engine object outside every scene, made by CreateInstance (or loaded from
// assets) and found by type. Lives until destroyed or until the engine shuts down.

#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace Engine {

class ScriptableObject : public Object {
public:
    template <class T>
    static T* CreateInstance() {
        static_assert(std::is_base_of_v<ScriptableObject, T>);
        return static_cast<T*>(Register(std::make_unique<T>()));
    }

    /// Every live asset of type T, in creation order.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> result;
        for (ScriptableObject* asset : Live()) {
            if (auto* match = dynamic_cast<T*>(asset)) {
                result.push_back(match);
            }
        }
        return result;
    }

    static void DestroyAll();

    /// Runs once the asset's fields were read from its settings file (designer checks of the values).
    virtual void OnLoaded() {}

protected:
    ScriptableObject() = default;

private:
    void DestroyNow() override;
    static ScriptableObject* Register(std::unique_ptr<ScriptableObject> asset);
    static std::vector<ScriptableObject*> Live();
};

} // namespace Engine
