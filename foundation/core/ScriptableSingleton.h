#pragma once
// A settings asset reached as a singleton: the first loaded asset of type T.

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace SharedUtility {

template <class T>
class ScriptableSingleton : public Engine::ScriptableObject {
public:
    /// The first loaded asset of type T, remembered; null with an error while none is loaded.
    static T* Inst() {
        if (!m_Inst) {
            auto assets = Engine::ScriptableObject::FindAll<T>();
            if (assets.empty()) {
                Engine::Debug::LogError("No settings asset is loaded : " + Engine::FullTypeName<T>());
                return nullptr;
            }
            m_Inst = assets.front();
        }
        return m_Inst.Get();
    }

protected:
    static inline Engine::Ref<T> m_Inst;
};

} // namespace SharedUtility
