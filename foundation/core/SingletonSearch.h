#pragma once
// The binding search shared by the scene singletons: when nothing live is bound, or the bound instance
// is being destroyed, the first live instance of T among the loaded objects is bound; each further live
// one met while an instance is still held is reported. T has IsBeingDestroyed().

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace SharedUtility {

template <class T>
void BindFirstLiveInstance(Engine::Ref<T>& bound) {
    T* current = bound.Get();
    if (current != nullptr && !current->IsBeingDestroyed()) {
        return;
    }
    for (T* candidate : Engine::FindObjectsOfType<T>()) {
        if (candidate->IsBeingDestroyed()) {
            continue;
        }
        if (!bound) {
            bound = candidate;
            break;
        }
        Engine::Debug::LogError("More than one Singleton instance is found " + Engine::ShortTypeName<T>() +
                                " : " + candidate->gameObject()->name());
    }
}

} // namespace SharedUtility
