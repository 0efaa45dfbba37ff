#pragma once
// A component of the active scene named by its object's name, found on first use through the scene's
// SceneCachedReferences and found again once it is destroyed. In designer files: {"targetName": "Ragdoll"}.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/assets/SceneCachedReferences.h"

#include <string>

namespace SharedUtility {

template <class T>
class SceneObjectReference {
public:
    std::string targetName;

    /// The component, or none when no object of that name carries one (nothing is logged).
    T* Target() {
        Check();
        return mTarget.Get();
    }

    void Check() {
        if (mTarget) {
            return;
        }
        T* found = nullptr;
        SceneCachedReferences::Inst()->TryGet(targetName, found);
        mTarget = found;
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("targetName", &SceneObjectReference::targetName);
        return table;
    }

private:
    Engine::Ref<T> mTarget;
};

} // namespace SharedUtility
