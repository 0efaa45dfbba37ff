#pragma once
// The active scene's cache of components found by object name, per component type. Its object is made on
// first access and goes with the scene, so each scene starts with an empty cache. Misses are not cached.

#include "engine/core/Ref.h"
#include "foundation/core/MonoSingletonCreatable.h"
#include "foundation/tools/ToolsSearch.h"

#include <map>
#include <string>
#include <typeindex>

namespace SharedUtility {

class SceneCachedReferences : public MonoSingletonCreatable<SceneCachedReferences> {
    ENGINE_TYPE("SharedUtility.SceneCachedReferences")
public:
    /// Component type, then object name, to the component found.
    std::map<std::type_index, std::map<std::string, Engine::Ref<Engine::Component>>> Cache;

    /// The cached component of that name while it lives.
    template <class T>
    bool TryGetCached(const std::string& targetName, T*& result) {
        result = nullptr;
        auto byType = Cache.find(typeid(T));
        if (byType == Cache.end()) {
            return false;
        }
        auto entry = byType->second.find(targetName);
        if (entry == byType->second.end()) {
            return false;
        }
        result = dynamic_cast<T*>(entry->second.Get());
        return result != nullptr;
    }

    /// The cached component, or the first of that name in the active scene (inactive ones included),
    /// which is then cached.
    template <class T>
    bool TryGet(const std::string& targetName, T*& result) {
        if (TryGetCached(targetName, result)) {
            return true;
        }
        result = Tools::FindInScene<T>(std::string_view(targetName), true);
        if (result == nullptr) {
            return false;
        }
        Cache[typeid(T)][targetName] = Engine::Ref<Engine::Component>(result);
        return true;
    }
};

} // namespace SharedUtility
